// Runs in the page: what of the shown texts the layout cuts, and which
// controls lie over each other. Shared by the layout test and by hand checks.

/**
 * Every shown text whose letters reach past a box that clips them (its own,
 * or any ancestor's up to the stage), that ends in an ellipsis, or that is an
 * amount broken over two lines. Returns one line per fault.
 */
export function cutTexts() {
  const TOLERANCE = 1;
  const AMOUNT = /^[+\-]?\d[\d.,]*(e\d+)?\s?[A-Za-z]{0,3}(\/\S+)?$/;
  const stage = document.getElementById('stage');
  const faults = [];
  const describe = (el) => {
    const named = el.closest('[data-name]');
    return `${named?.dataset.name ?? el.className}: "${el.textContent.trim()}"`;
  };
  for (const txt of stage.querySelectorAll('.txt')) {
    const text = txt.textContent.trim();
    if (!text || txt.closest('[data-closed], [hidden], [data-style~="templates"]')) continue;
    // Pop-up numbers move on their own and go within a second.
    if (txt.closest('[data-style~="number-mesh"], [data-style~="fly-icon"]')) continue;
    if (txt.closest('[data-style~="spoken-name"]')) continue;
    const style = getComputedStyle(txt);
    if (style.visibility !== 'visible' || Number(style.opacity) === 0) continue;
    const range = document.createRange();
    range.selectNodeContents(txt);
    const lines = [...range.getClientRects()].filter((r) => r.width > 0 && r.height > 0);
    if (lines.length === 0) continue;
    // Out of sight in a scroll area is not cut.
    let faded = false;
    for (let el = txt; el && el !== stage; el = el.parentElement) {
      if (Number(getComputedStyle(el).opacity) === 0) faded = true;
    }
    if (faded) continue;
    if (AMOUNT.test(text) && new Set(lines.map((r) => Math.round(r.top))).size > 1) faults.push(`${describe(txt)} wraps`);
    const box = lines.reduce(
      (b, r) => ({
        left: Math.min(b.left, r.left),
        right: Math.max(b.right, r.right),
        top: Math.min(b.top, r.top),
        bottom: Math.max(b.bottom, r.bottom),
      }),
      { left: Infinity, right: -Infinity, top: Infinity, bottom: -Infinity },
    );
    // Past a scroll area, what lies out of sight along its axis is scrolled, not cut.
    let scrolledX = false;
    let scrolledY = false;
    for (let el = txt; el; el = el.parentElement) {
      const s = getComputedStyle(el);
      if (s.textOverflow === 'ellipsis' && el.scrollWidth > el.clientWidth + TOLERANCE) {
        faults.push(`${describe(txt)} ends in an ellipsis (${el.scrollWidth} > ${el.clientWidth})`);
        break;
      }
      const clipsX = !scrolledX && (s.overflowX === 'hidden' || s.overflowX === 'clip');
      const clipsY = !scrolledY && (s.overflowY === 'hidden' || s.overflowY === 'clip') && s.webkitLineClamp === 'none';
      if (clipsX || clipsY) {
        const r = el.getBoundingClientRect();
        const margin = (s.overflowX === 'clip' ? parseFloat(s.overflowClipMargin) || 0 : 0) + TOLERANCE;
        const left = r.left + el.clientLeft - margin;
        const top = r.top + el.clientTop - margin;
        const right = left + el.clientWidth + 2 * margin;
        const bottom = top + el.clientHeight + 2 * margin;
        const outX = clipsX && (box.left < left || box.right > right);
        const outY = clipsY && (box.top < top || box.bottom > bottom);
        if (outX || outY) {
          const by = el.closest('[data-name]')?.dataset.name ?? el.id ?? el.className;
          faults.push(`${describe(txt)} is cut by ${by} (${outX ? 'width' : 'height'})`);
          break;
        }
      }
      if (s.overflowX === 'auto' || s.overflowX === 'scroll') scrolledX = true;
      if (s.overflowY === 'auto' || s.overflowY === 'scroll') scrolledY = true;
      if (el === stage) break;
    }
  }
  return faults;
}

/** The boxes of the named elements that are drawn ({name: rect} in CSS px). */
export function boxes(names) {
  const out = {};
  for (const name of names) {
    const el = [...document.querySelectorAll(`[data-name="${name}"]`)].find(
      (e) => !e.closest('[data-closed], [hidden]') && e.getClientRects().length > 0 && getComputedStyle(e).visibility === 'visible',
    );
    if (el) out[name] = el.getBoundingClientRect().toJSON();
  }
  return out;
}

export const overlap = (a, b) =>
  Math.max(0, Math.min(a.right, b.right) - Math.max(a.left, b.left)) *
  Math.max(0, Math.min(a.bottom, b.bottom) - Math.max(a.top, b.top));
