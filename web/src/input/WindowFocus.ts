// The game's windows as dialogs: the one on top alone takes input. Everything
// else on the stage is inert while it is open, Tab goes round inside it, the
// focus moves into it as it opens and back to the control that opened it as
// it closes. Windows stack: the top one wins, and closing it hands the game
// back to the one below. What the game draws over every window (the guide's
// notes, the ringing call) is not covered and stays live. A page window over
// the game covers all of it (see pageWindows).

import { cycleFocus } from './focusCycle';
import { InertOutside } from './InertOutside';
import { onPageWindowsClosed, overEveryWindow, pageWindowOpen } from '../services/pageWindows';

const WINDOW = '[data-style~="window-sliding"], [data-style~="window-plain"]';
const OVER_WINDOWS = '[data-style~="npc-window"], [data-style~="call"]';
// A chain of openers inside windows that closed meanwhile is followed this far.
const OPENER_HOPS = 8;

export class WindowFocus {
  /** Open windows, the most recently opened last. */
  private readonly open: HTMLElement[] = [];
  /** What had the focus as each window opened. */
  private readonly openers = new WeakMap<HTMLElement, HTMLElement>();
  private readonly inert = new InertOutside();
  /** The top window the page was last set for, and what is drawn over it. */
  private shownTop: HTMLElement | null = null;
  private over: HTMLElement[] = [];
  /** Windows opened since the page was last set. */
  private readonly fresh = new Set<HTMLElement>();

  constructor(private readonly root: HTMLElement) {
    document.addEventListener('keydown', (event) => {
      const top = this.shownTop;
      if (event.key !== 'Tab' || !top || pageWindowOpen()) return;
      cycleFocus(event, [top, ...this.over, ...overEveryWindow()], top);
    });
    onPageWindowsClosed(() => {
      if (this.shownTop && focusLost()) this.shownTop.focus({ preventScroll: true });
    });
  }

  /** A new scene: nothing of the old one is open or inert. */
  reset(): void {
    this.open.length = 0;
    this.fresh.clear();
    this.over = [];
    this.shownTop = null;
    this.inert.clear();
  }

  opened(win: HTMLElement): void {
    this.forget(win);
    this.open.push(win);
    this.fresh.add(win);
    const active = document.activeElement;
    if (active instanceof HTMLElement && active !== document.body && !win.contains(active)) this.openers.set(win, active);
    else this.openers.delete(win);
  }

  closed(win: HTMLElement): void {
    this.forget(win);
  }

  /**
   * Whether a press on `el` may reach the game: only inside the top window
   * or what is drawn over it, never under a page window. It holds from the
   * moment a window opens, before the page is marked inert.
   */
  admits(el: Element): boolean {
    if (pageWindowOpen()) return false;
    const top = this.open[this.open.length - 1];
    return !top || top.contains(el) || el.closest(OVER_WINDOWS) !== null;
  }

  /** Sets the page for the top window, only when it changed (after each change list). */
  sync(): void {
    const top = this.open[this.open.length - 1] ?? null;
    const previous = this.shownTop;
    if (top === previous) {
      this.fresh.clear();
      return;
    }
    const opening = top !== null && this.fresh.has(top);
    this.fresh.clear();
    this.shownTop = top;
    this.over = top ? Array.from(this.root.querySelectorAll<HTMLElement>(OVER_WINDOWS)) : [];
    this.inert.apply(this.root, top ? [top, ...this.over] : []);
    if (top) nameDialog(top);
    if (pageWindowOpen()) return;
    if (opening) {
      if (!top.contains(document.activeElement)) top.focus({ preventScroll: true });
      return;
    }
    // A window closed: the focus goes back where it came from, unless the
    // player has already put it somewhere that is still live.
    if (!focusLost() && !(previous && previous.contains(document.activeElement))) return;
    const back = previous ? this.returnTo(previous) : null;
    if (back) back.focus({ preventScroll: true });
    else if (top) top.focus({ preventScroll: true });
    else (document.activeElement as HTMLElement | null)?.blur?.();
  }

  /** The opener of `win`, or, where that lies in a window closed since, that window's opener, and so on. */
  private returnTo(win: HTMLElement): HTMLElement | null {
    let target = this.openers.get(win);
    for (let hop = 0; target && hop < OPENER_HOPS; hop++) {
      if (this.live(target)) return target;
      const host = target.closest<HTMLElement>(WINDOW);
      target = host ? this.openers.get(host) : undefined;
    }
    return null;
  }

  private live(el: HTMLElement): boolean {
    if (!el.isConnected || (el as HTMLButtonElement).disabled || el.closest('[inert], [hidden], [data-closed]')) return false;
    const top = this.shownTop;
    return !top || top.contains(el) || this.over.some((o) => o.contains(el));
  }

  private forget(win: HTMLElement): void {
    const at = this.open.indexOf(win);
    if (at >= 0) this.open.splice(at, 1);
    this.fresh.delete(win);
  }
}

/** A window is a modal dialog named by its title, and can take the focus itself. */
function nameDialog(win: HTMLElement): void {
  if (win.getAttribute('role') !== 'dialog') {
    win.setAttribute('role', 'dialog');
    win.setAttribute('aria-modal', 'true');
    win.tabIndex = -1;
  }
  for (const title of win.querySelectorAll<HTMLElement>('[data-style~="title"]')) {
    if (title.closest(WINDOW) !== win) continue;
    title.id ||= `window-title-${title.dataset.id ?? ''}`;
    if (win.getAttribute('aria-labelledby') !== title.id) win.setAttribute('aria-labelledby', title.id);
    return;
  }
}

/** The focus is nowhere a player could have put it: on the page itself, or on what went away or is covered. */
function focusLost(): boolean {
  const active = document.activeElement;
  return !active || active === document.body || !active.isConnected || active.closest('[inert], [data-closed], [hidden]') !== null;
}
