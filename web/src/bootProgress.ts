// The page's loading cover (drawn from index.html before any script runs)
// fills its bar as the steps before the game's own loading scene go by.

/** Moves the cover's bar to `fraction` (0 to 1) of the way; nothing once the game has replaced the cover. */
export function showBootProgress(fraction: number): void {
  const cover = document.querySelector<HTMLElement>('.boot-cover');
  if (!cover) return;
  const value = Math.min(1, Math.max(0, fraction));
  cover.style.setProperty('--boot-progress', String(value));
  cover.setAttribute('aria-valuenow', String(Math.round(value * 100)));
}
