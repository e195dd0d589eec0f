// The page's own windows (the achievement list, the saved-game window, the
// stand-in video player): they
// speak the game's language with the game's texts, asked of the game when
// shown, and sit over a dimmed game that takes no input while they are open:
// everything outside the top one is inert, Tab goes round inside it, and as
// it closes the focus goes back to what had it before.

import { cycleFocus } from '../input/focusCycle';
import { InertOutside } from '../input/InertOutside';

export interface GameTexts {
  localise(key: string): string;
  /** "English" or "Russian": the game's current language. */
  language(): string;
}

interface PageWindow {
  backdrop: HTMLElement;
  close: () => void;
}

/** Open page windows, the most recent last. */
const open: PageWindow[] = [];
const inert = new InertOutside();
const closedListeners: Array<() => void> = [];
const changeListeners: Array<() => void> = [];

// What tells the player about their saved game is drawn over every window and stays live.
const OVER_PAGE_WINDOWS = '[role="alert"]';

/** Closes the page window on top; false when none is open. */
export function closeTopPageWindow(): boolean {
  const top = open[open.length - 1];
  if (!top) return false;
  top.close();
  return true;
}

export function pageWindowOpen(): boolean {
  return open.length > 0;
}

export function pageWindowCount(): number {
  return open.length;
}

/** Runs `listener` after every page window that opens or closes. */
export function onPageWindowsChanged(listener: () => void): void {
  changeListeners.push(listener);
}

/** Runs `listener` whenever the last page window has closed. */
export function onPageWindowsClosed(listener: () => void): void {
  closedListeners.push(listener);
}

export function dateLocale(language: string): string {
  return language === 'Russian' ? 'ru-RU' : 'en-GB';
}

/** What the page draws over every window, game or page: it stays live and in reach of Tab. */
export function overEveryWindow(): HTMLElement[] {
  return Array.from(document.querySelectorAll<HTMLElement>(OVER_PAGE_WINDOWS));
}

function coverAllButTop(): void {
  const top = open[open.length - 1];
  if (!top) {
    inert.clear();
    return;
  }
  inert.apply(document.body, [top.backdrop, ...overEveryWindow()]);
}

/**
 * Shows `panel` over the game with the focus on `focus`; returns what closes
 * it. Escape closes it too, before the game's own windows hear the key.
 */
export function openPageWindow(host: HTMLElement, panel: HTMLElement, focus: HTMLElement): () => void {
  const backdrop = document.createElement('div');
  backdrop.className = 'page-backdrop';
  backdrop.append(panel);
  const close: () => void = showPageWindow(host, backdrop, focus, () => close());
  return close;
}

/**
 * Puts `el` in `host` as the page window on top, covering everything else,
 * with the focus on `focus`; returns what takes it away again. Escape runs
 * `dismiss`, as the window's own close would.
 */
export function showPageWindow(host: HTMLElement, el: HTMLElement, focus: HTMLElement, dismiss: () => void): () => void {
  const active = document.activeElement;
  const opener = active instanceof HTMLElement && active !== document.body ? active : null;
  const entry: PageWindow = { backdrop: el, close: dismiss };
  const remove = () => {
    const at = open.indexOf(entry);
    if (at < 0) return;
    const hadFocus = el.contains(document.activeElement);
    open.splice(at, 1);
    el.remove();
    coverAllButTop();
    if (!hadFocus && document.activeElement && document.activeElement !== document.body) return;
    if (open.length > 0) {
      focusFirst(open[open.length - 1].backdrop);
      return;
    }
    if (opener?.isConnected && !opener.closest('[inert]')) opener.focus({ preventScroll: true });
    if (document.activeElement !== opener) for (const listener of closedListeners) listener();
  };
  const removeAndTell = () => {
    const wasOpen = open.includes(entry);
    remove();
    if (wasOpen) for (const listener of changeListeners) listener();
  };
  open.push(entry);
  el.addEventListener('keydown', (event) => {
    if (event.key === 'Escape') {
      event.stopPropagation();
      dismiss();
    } else if (event.key === 'Tab') {
      cycleFocus(event, [el, ...overEveryWindow()], el);
    }
  });
  host.append(el);
  coverAllButTop();
  // The window opens at its top, whatever has the focus.
  focus.focus({ preventScroll: true });
  for (const listener of changeListeners) listener();
  return removeAndTell;
}

function focusFirst(backdrop: HTMLElement): void {
  const target = backdrop.querySelector<HTMLElement>('button, textarea, input, [tabindex]') ?? backdrop;
  target.focus({ preventScroll: true });
}
