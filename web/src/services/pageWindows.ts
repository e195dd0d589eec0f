// The page's own windows (the achievement list, the saved-game window): they
// speak the game's language with the game's texts, asked of the game when
// shown, and sit over a dimmed game that takes no taps while they are open.

export interface GameTexts {
  localise(key: string): string;
  /** "English" or "Russian": the game's current language. */
  language(): string;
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
  const close = () => backdrop.remove();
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
