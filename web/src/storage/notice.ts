// What the page tells the player about their saved game when it cannot be
// played or kept as usual: words on the page, not only a console line.

export type SavedGameTrouble = 'newer-version' | 'damaged-not-kept';

const WORDS: Record<SavedGameTrouble, string> = {
  'newer-version':
    'Your saved game was made by a newer version of Tuber Tycoon than this page has, so this page cannot open it. ' +
    'It is kept as it is and nothing is written over it. Reload the page to get the newer version.',
  'damaged-not-kept':
    'Your saved game could not be read, and this browser has no room left to keep a copy of it. ' +
    'So that nothing is written over it, this game is not being saved. Free some storage for this site to save again.',
};

/** Shows the notice (once per kind) above the game; returns its element. */
export function showSavedGameNotice(parent: HTMLElement, trouble: SavedGameTrouble): HTMLElement {
  const existing = parent.querySelector<HTMLElement>(`.saved-game-notice[data-trouble="${trouble}"]`);
  if (existing) return existing;
  const notice = document.createElement('div');
  notice.className = 'saved-game-notice';
  notice.dataset.trouble = trouble;
  notice.setAttribute('role', 'alert');
  const text = document.createElement('p');
  text.textContent = WORDS[trouble];
  notice.append(text);
  if (trouble === 'damaged-not-kept') {
    // The game plays on below it: let the player put it away.
    const close = document.createElement('button');
    close.type = 'button';
    close.textContent = 'OK';
    close.addEventListener('click', () => notice.remove());
    notice.append(close);
  }
  parent.append(notice);
  return notice;
}

export function hideSavedGameNotice(parent: HTMLElement, trouble: SavedGameTrouble): void {
  parent.querySelector(`.saved-game-notice[data-trouble="${trouble}"]`)?.remove();
}
