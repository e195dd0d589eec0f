// Escape and the browser's Back close the window on top, as its close button
// would: each open window, the game's and the page's own (a video among
// them), holds one history entry, so Back closes windows and never leaves the
// game while one is open. The game decides what closes; this only presses
// the window's own close button.

import { closeTopPageWindow, onPageWindowsChanged, pageWindowCount } from '../services/pageWindows';

/** Presses a scene button as a tap would (the renderer's input path). */
export type PressButton = (button: HTMLButtonElement) => void;

// The first frames of a scene close the windows the tree starts with; only
// windows open after that get a history entry.
const SETTLE_MS = 400;
// A close that did not close its window within this long is given up on.
const CLOSING_MS = 1500;

export class WindowNavigation {
  /** Open windows, the most recently opened last. */
  private readonly open: HTMLElement[] = [];
  private readonly closing = new Map<HTMLElement, number>();
  /** History entries this page has pushed for open windows and not yet gone back over. */
  private depth = 0;
  /** Back steps this page has asked for itself, whose popstate it skips. */
  private ownPops = 0;
  private settled = false;
  private settleTimer = 0;

  constructor(private readonly press: PressButton) {
    window.addEventListener('popstate', () => this.onPopState());
    onPageWindowsChanged(() => this.sync());
    window.addEventListener('keydown', (event) => {
      if (event.key !== 'Escape' || event.defaultPrevented) return;
      // A page window goes first, wherever the focus is: the game window under it is covered.
      if (closeTopPageWindow() || this.closeTop()) event.preventDefault();
    });
  }

  /** A new scene: its windows start untracked until its first frames have run. */
  reset(): void {
    this.open.length = 0;
    this.closing.clear();
    this.settled = false;
    clearTimeout(this.settleTimer);
    this.settleTimer = window.setTimeout(() => {
      this.settled = true;
      this.sync();
    }, SETTLE_MS);
  }

  opened(win: HTMLElement): void {
    this.forget(win);
    this.open.push(win);
  }

  closed(win: HTMLElement): void {
    this.forget(win);
  }

  /** Brings the history entries in line with the open windows (after each change list). */
  sync(): void {
    if (!this.settled) return;
    const wanted = this.open.filter((w) => !this.closing.has(w)).length + pageWindowCount();
    while (this.depth < wanted) {
      history.pushState({ tuberWindow: this.depth + 1 }, '');
      this.depth++;
    }
    if (this.depth > wanted) {
      const steps = this.depth - wanted;
      this.depth = wanted;
      this.ownPops++;
      history.go(-steps);
    }
  }

  /** Presses the close button of the top window that is not already closing; false if there is none to press. */
  closeTop(): boolean {
    for (let i = this.open.length - 1; i >= 0; i--) {
      const win = this.open[i];
      if (this.closing.has(win)) continue;
      const button = closeButtonOf(win);
      if (!button) return false;
      this.closing.set(
        win,
        window.setTimeout(() => {
          this.closing.delete(win);
          this.sync();
        }, CLOSING_MS),
      );
      this.press(button);
      this.sync();
      return true;
    }
    return false;
  }

  private onPopState(): void {
    if (this.ownPops > 0) {
      this.ownPops--;
      return;
    }
    if (this.depth === 0) return; // a step back past the game's own entries
    this.depth--;
    // A page window sits over the game's windows and goes first. Nothing to
    // close (a window without a close button): stay, with the entry back.
    if (!closeTopPageWindow() && !this.closeTop()) this.sync();
  }

  private forget(win: HTMLElement): void {
    const at = this.open.indexOf(win);
    if (at >= 0) this.open.splice(at, 1);
    const timer = this.closing.get(win);
    if (timer !== undefined) {
      clearTimeout(timer);
      this.closing.delete(win);
    }
  }
}

/** The window's own close button, when it is shown and takes taps. */
function closeButtonOf(win: HTMLElement): HTMLButtonElement | null {
  for (const button of win.querySelectorAll<HTMLButtonElement>('button[data-style~="close-button"]')) {
    if (button.closest('[data-style~="window-sliding"], [data-style~="window-plain"]') !== win) continue;
    if (button.disabled || button.getClientRects().length === 0) continue;
    return button;
  }
  return null;
}
