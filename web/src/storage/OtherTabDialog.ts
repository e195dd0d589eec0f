// What a tab that does not play the game says: the game is open in another
// tab, or went on in another tab after this one. It offers to play here, in
// the game's language, and stays until this tab plays again: everything
// behind it is inert.

import { cycleFocus } from '../input/focusCycle';
import { InertOutside } from '../input/InertOutside';

export type OtherTabCase = 'elsewhere' | 'taken-over';

const TITLE_KEYS: Record<OtherTabCase, string> = {
  elsewhere: 'Localization.tabs_elsewhere_title',
  'taken-over': 'Localization.tabs_taken_over_title',
};
const TEXT_KEYS: Record<OtherTabCase, string> = {
  elsewhere: 'Localization.tabs_elsewhere_text',
  'taken-over': 'Localization.tabs_taken_over_text',
};

export class OtherTabDialog {
  private backdrop: HTMLElement | null = null;
  private readonly inert = new InertOutside();

  constructor(
    private readonly host: HTMLElement,
    private readonly localise: (key: string) => string,
  ) {}

  /** Shows the dialog for `which`, replacing any shown; the button runs `playHere`. */
  show(which: OtherTabCase, playHere: () => void): void {
    this.hide();
    const panel = document.createElement('section');
    panel.className = 'other-tab page-window';
    panel.dataset.name = 'OtherTab';
    panel.dataset.case = which;
    panel.setAttribute('role', 'alertdialog');
    panel.setAttribute('aria-modal', 'true');
    panel.setAttribute('aria-labelledby', 'other-tab-title');
    panel.setAttribute('aria-describedby', 'other-tab-text');
    const title = document.createElement('h2');
    title.id = 'other-tab-title';
    title.textContent = this.localise(TITLE_KEYS[which]);
    const text = document.createElement('p');
    text.id = 'other-tab-text';
    text.textContent = this.localise(TEXT_KEYS[which]);
    const status = document.createElement('p');
    status.className = 'other-tab-status';
    status.setAttribute('role', 'status');
    const button = document.createElement('button');
    button.type = 'button';
    button.className = 'page-button';
    button.textContent = this.localise('Localization.tabs_play_here');
    button.addEventListener('click', () => {
      status.textContent = this.localise('Localization.tabs_waiting');
      playHere();
    });
    panel.append(title, text, status, button);
    panel.addEventListener('keydown', (event) => cycleFocus(event, [panel], button));
    const backdrop = document.createElement('div');
    backdrop.className = 'page-backdrop other-tab-backdrop';
    backdrop.append(panel);
    this.host.append(backdrop);
    // Nothing may change a game this tab does not save: the game on the page
    // and the page's other windows take no focus, key or tap.
    this.inert.apply(document.body, [backdrop]);
    this.backdrop = backdrop;
    button.focus({ preventScroll: true });
  }

  hide(): void {
    this.backdrop?.remove();
    this.backdrop = null;
    this.inert.clear();
  }
}
