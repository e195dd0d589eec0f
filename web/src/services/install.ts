// The offer to install the game on the home screen: made once, on a visit
// after the first one (a newcomer's first session is for playing), when the
// browser says the game can be installed. The browser's own prompt can only
// follow a tap, so the game shows its panel and prompts from "Install".

import { showOfferPanel } from './offerPanel';

const VISITS_KEY = 'tuber.visits';
const OFFERED_KEY = 'tuber.installOffered';

/** What the browser hands over in its `beforeinstallprompt` event. */
interface InstallPromptEvent extends Event {
  prompt(): Promise<unknown>;
}

export class InstallOffer {
  private deferred: InstallPromptEvent | null = null;
  private readonly laterVisit: boolean;
  private gameShown = false;

  constructor(
    private readonly overlays: HTMLElement,
    private readonly text: (key: string) => string,
    private readonly storage: Storage,
  ) {
    const visits = Number(read(storage, VISITS_KEY) ?? 0) || 0;
    write(storage, VISITS_KEY, String(visits + 1));
    this.laterVisit = visits >= 1;
    window.addEventListener('beforeinstallprompt', (event) => {
      // Not the browser's bar at a moment of its choosing: the game offers it once.
      event.preventDefault();
      this.deferred = event as InstallPromptEvent;
      this.offer();
    });
    window.addEventListener('appinstalled', () => write(storage, OFFERED_KEY, '1'));
  }

  /** The game scene is up (the texts can be read and the panel is not under the loading screen). */
  gameStarted(): void {
    this.gameShown = true;
    this.offer();
  }

  private offer(): void {
    if (!this.deferred || !this.gameShown || !this.laterVisit || read(this.storage, OFFERED_KEY) === '1') return;
    write(this.storage, OFFERED_KEY, '1');
    const prompt = this.deferred;
    this.deferred = null;
    showOfferPanel(this.overlays, {
      kind: 'install-offer',
      title: this.text('Localization.install_title'),
      text: this.text('Localization.install_why'),
      accept: this.text('Localization.install_accept'),
      later: this.text('Localization.not_now'),
      onAccept: () => void prompt.prompt().catch((error) => console.warn('The install prompt failed:', error)),
    });
  }
}

function read(storage: Storage, key: string): string | null {
  try {
    return storage.getItem(key);
  } catch {
    return null;
  }
}

function write(storage: Storage, key: string, value: string): void {
  try {
    storage.setItem(key, value);
  } catch {
    // Without storage the offer may come again on a later visit.
  }
}
