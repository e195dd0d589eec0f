// Tab and Shift+Tab within a window: from its last control to its first and
// back, never out to what it covers. The controls are looked up at the key
// press, so a window's changing contents need no bookkeeping.

const FOCUSABLE = 'button, input, select, textarea, a[href], [tabindex]:not([tabindex="-1"])';

/** The controls Tab can reach in `roots`, in page order. */
export function focusablesIn(roots: readonly Element[]): HTMLElement[] {
  const found: HTMLElement[] = [];
  for (const root of roots) {
    for (const el of root.querySelectorAll<HTMLElement>(FOCUSABLE)) {
      if ((el as HTMLButtonElement).disabled || el.tabIndex < 0) continue;
      if (el.closest('[inert], [hidden], [data-closed]')) continue;
      if (!shown(el)) continue;
      found.push(el);
    }
  }
  return found.sort((a, b) => (a.compareDocumentPosition(b) & Node.DOCUMENT_POSITION_FOLLOWING ? -1 : 1));
}

function shown(el: HTMLElement): boolean {
  if (typeof el.checkVisibility === 'function') return el.checkVisibility({ visibilityProperty: true, contentVisibilityAuto: false } as CheckVisibilityOptions);
  return el.getClientRects().length > 0;
}

/**
 * Moves the focus on a Tab key press to the next (or, with Shift, the
 * previous) control in `roots`, wrapping round; with none, onto `fallback`.
 */
export function cycleFocus(event: KeyboardEvent, roots: readonly Element[], fallback: HTMLElement): void {
  if (event.key !== 'Tab' || event.altKey || event.ctrlKey || event.metaKey || event.defaultPrevented) return;
  event.preventDefault();
  const controls = focusablesIn(roots);
  if (controls.length === 0) {
    fallback.focus({ preventScroll: true });
    return;
  }
  const at = controls.indexOf(document.activeElement as HTMLElement);
  const next = event.shiftKey ? (at <= 0 ? controls.length - 1 : at - 1) : at < 0 || at === controls.length - 1 ? 0 : at + 1;
  // All of it in view: the browser's own scroll leaves a control half under
  // the edge of a scrolling window.
  controls[next].focus({ preventScroll: true });
  controls[next].scrollIntoView({ block: 'nearest', inline: 'nearest' });
}
