// Makes everything under a boundary inert except what stays live (the window
// on top and what is drawn over it): no tap, key, focus or screen reader
// reaches what a window covers. It marks the fewest elements that do it, the
// siblings along the way from each live element up to the boundary, and
// takes off only the marks it set itself.

export class InertOutside {
  private readonly marked = new Set<Element>();

  /** Marks everything under `boundary` outside `live` inert; an empty `live` clears the marks. */
  apply(boundary: Element, live: readonly Element[]): void {
    const wanted = new Set<Element>();
    if (live.length > 0) {
      // Ancestors of a live element lie around it, not over it: never marked.
      const around = new Set<Element>([boundary]);
      for (const el of live) {
        for (let a = el.parentElement; a && a !== boundary && !around.has(a); a = a.parentElement) around.add(a);
      }
      const keep = new Set<Element>(live);
      for (const parent of around) {
        for (const child of parent.children) {
          if (!keep.has(child) && !around.has(child)) wanted.add(child);
        }
      }
    }
    for (const el of this.marked) {
      if (!wanted.has(el)) {
        el.removeAttribute('inert');
        this.marked.delete(el);
      }
    }
    for (const el of wanted) {
      // One made inert by someone else stays theirs to lift.
      if (this.marked.has(el) || el.hasAttribute('inert')) continue;
      el.setAttribute('inert', '');
      this.marked.add(el);
    }
  }

  clear(): void {
    for (const el of this.marked) el.removeAttribute('inert');
    this.marked.clear();
  }
}
