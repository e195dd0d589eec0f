// The page's own windows (the achievement list, the saved-game window): they
// speak the game's language with the game's texts, asked of the game when
// shown, and sit over a dimmed game that takes no taps while they are open.

export interface GameTexts {
  localise(key: string): string;
  /** "English" or "Russian": the game's current language. */
  language(): string;
}

/** What closes each open page window, the most recent last. */
const openCloses: Array<() => void> = [];

/** Closes the page window on top; false when none is open. */
export function closeTopPageWindow(): boolean {
  const close = openCloses[openCloses.length - 1];
  if (!close) return false;
  close();
  return true;
}

export function dateLocale(language: string): string {
  return language === 'Russian' ? 'ru-RU' : 'en-GB';
}

/**
 * Shows `panel` over the game; returns what closes it. Escape closes it too,
 * before the game's own windows hear the key.
 */
export function openPageWindow(host: HTMLElement, panel: HTMLElement, focus: HTMLElement): () => void {
  const backdrop = document.createElement('div');
  backdrop.className = 'page-backdrop';
  backdrop.append(panel);
  const close = () => {
    backdrop.remove();
    const at = openCloses.indexOf(close);
    if (at >= 0) openCloses.splice(at, 1);
  };
  openCloses.push(close);
  panel.addEventListener('keydown', (event) => {
    if (event.key !== 'Escape') return;
    event.stopPropagation();
    close();
  });
  host.append(backdrop);
  // The window opens at its top, whatever has the focus.
  focus.focus({ preventScroll: true });
  return close;
}
