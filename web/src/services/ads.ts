// Rewarded videos on the page. The game asks through the bridge (start with
// the application identifier, load, show) and hears back the events of
// AdSink; any provider that speaks this interface can serve. The provider is a
// setting: the build's VITE_ADS_PROVIDER, or localStorage['tuber.adsProvider']
// for a test; the stand-in is the default and the only one shipped.
//
// The stand-in is an in-page player of a few seconds that fires the events a
// real advertising service would. Tests make it fail with the URL parameter
// `ads=fail` or localStorage['tuber.adsFail'] = '1'.

import type { AdEvent } from '../bridge/protocol';
import { showPageWindow } from './pageWindows';

export type AdEventName = 'loaded' | 'failedToLoad' | 'opening' | 'started' | 'rewarded' | 'closed' | 'leftApplication';

export interface AdSink {
  (name: AdEventName, args: Record<string, unknown>): void;
}

const LOAD_DELAY_MS = 400;
const VIDEO_SECONDS = 3;

export function adsShouldFail(): boolean {
  try {
    if (new URLSearchParams(location.search).get('ads') === 'fail') return true;
    return localStorage.getItem('tuber.adsFail') === '1';
  } catch {
    return false;
  }
}

/** What the page's services need of an advertising provider. */
export interface AdsProvider {
  handle(event: AdEvent): void;
}

/** A text of the game's tables in the language the player reads (the key itself when there is none). */
export type Texts = (key: string) => string;

type ProviderFactory = (host: HTMLElement, emit: AdSink, texts: Texts) => AdsProvider;

const PROVIDERS: Record<string, ProviderFactory> = {
  'stand-in': (host, emit, texts) => new StandInAds(host, emit, texts),
};

function providerSetting(): string {
  try {
    const chosen = localStorage.getItem('tuber.adsProvider');
    if (chosen) return chosen;
  } catch {
    // Storage may be off; the build's setting stands.
  }
  return (import.meta.env.VITE_ADS_PROVIDER as string | undefined) ?? 'stand-in';
}

/** The provider the settings name; an unknown name is reported and the stand-in serves. */
export function createAds(host: HTMLElement, emit: AdSink, texts: Texts = (key) => key, setting = providerSetting()): AdsProvider {
  const factory = PROVIDERS[setting];
  if (!factory) console.warn(`No advertising provider named "${setting}"; the stand-in video serves`);
  return (factory ?? PROVIDERS['stand-in'])(host, emit, texts);
}

export class StandInAds implements AdsProvider {
  private loaded = false;
  private loading = false;
  private overlay: HTMLElement | null = null;
  /** Takes the shown player away. */
  private hide: () => void = () => {};
  private timers: number[] = [];

  constructor(
    private readonly host: HTMLElement,
    private readonly emit: AdSink,
    private readonly texts: Texts = (key) => key,
    private readonly shouldFail: () => boolean = adsShouldFail,
  ) {}

  handle(event: AdEvent): void {
    if (event.op === 'start') return;
    if (event.op === 'load') this.load();
    else if (event.op === 'show') this.show();
  }

  private load(): void {
    if (this.loaded || this.loading) return;
    this.loading = true;
    this.later(LOAD_DELAY_MS, () => {
      this.loading = false;
      if (this.shouldFail()) {
        this.emit('failedToLoad', { message: 'No fill' });
        return;
      }
      this.loaded = true;
      this.emit('loaded', {});
    });
  }

  private show(): void {
    if (!this.loaded || this.overlay) return;
    this.loaded = false;
    const overlay = document.createElement('div');
    overlay.className = 'ad-player';
    overlay.dataset.name = 'AdPlayer';
    overlay.setAttribute('role', 'dialog');
    overlay.setAttribute('aria-label', this.texts('Localization.ad_video'));
    const screen = document.createElement('div');
    screen.className = 'ad-screen';
    const title = document.createElement('p');
    title.className = 'ad-title';
    title.textContent = this.texts('Localization.ad_title');
    const countdown = document.createElement('p');
    countdown.className = 'ad-countdown';
    countdown.dataset.name = 'AdCountdown';
    const close = document.createElement('button');
    close.type = 'button';
    close.className = 'ad-close';
    close.dataset.name = 'AdClose';
    close.textContent = '✕';
    close.setAttribute('aria-label', this.texts('Localization.ad_close'));
    screen.append(title, countdown);
    overlay.append(screen, close);
    overlay.setAttribute('aria-modal', 'true');
    // It covers the game and the window that offered it: keys and focus stay in it.
    this.hide = showPageWindow(this.host, overlay, close, () => this.finish());
    this.overlay = overlay;

    let remaining = VIDEO_SECONDS;
    countdown.textContent = String(remaining);
    // Closing early forfeits the reward, as a real player's skip does.
    close.addEventListener('click', () => this.finish());
    this.emit('opening', {});
    this.emit('started', {});
    const tick = () => {
      remaining -= 1;
      if (remaining > 0) {
        countdown.textContent = String(remaining);
        this.later(1000, tick);
        return;
      }
      countdown.textContent = this.texts('Localization.ad_rewarded');
      this.emit('rewarded', { type: 'Reward', amount: 1 });
      overlay.classList.add('ad-done');
    };
    this.later(1000, tick);
  }

  private finish(): void {
    if (!this.overlay) return;
    for (const t of this.timers) clearTimeout(t);
    this.timers = [];
    this.hide();
    this.overlay = null;
    this.emit('closed', {});
  }

  private later(ms: number, fn: () => void): void {
    this.timers.push(window.setTimeout(fn, ms));
  }
}
