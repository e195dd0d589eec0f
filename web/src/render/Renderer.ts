// Mirrors the engine's scene tree as DOM: builds the initial tree once, then
// applies each frame's change list. Taps and slider moves go back through the
// callbacks; the renderer itself decides nothing about the game.

import type { ChangeList, MotionSpec, NodeKind, NodeProps, NodeRecord, Rgba, Vec3 } from '../bridge/protocol';
import { type Notation, shownText } from './notation';
import { Loops } from './loops';
import { Motions } from './motions';
import { fillClip, Pictures } from './pictures';
import { ButtonPresses } from '../input/ButtonPresses';

export interface InputSink {
  tap(id: number): void;
  setSlider(id: number, value: number): void;
}

/** Told when windows (style keys window-sliding, window-plain) open and close. */
export interface WindowWatcher {
  reset(): void;
  opened(win: HTMLElement): void;
  closed(win: HTMLElement): void;
  /** After each change list, once its windows have been reported. */
  sync(): void;
  /** Whether a press on the element may reach the game (no open window covers it). */
  admits?(el: Element): boolean;
}

interface View {
  id: number;
  kind: NodeKind;
  el: HTMLElement;
  /** Whether the style keys leave this node's placement to the engine (effects). */
  engineplaced: boolean | null;
  closed: boolean;
  transform: string;
  text: string | null;
  pic: HTMLElement | null;
  txt: HTMLElement | null;
  input: HTMLInputElement | null;
  /** Watched for whether it is near the screen (a node with a fill); out of sight, its fill waits. */
  watched: boolean;
  outOfSight: boolean;
  picture: string;
  colour: Rgba;
  fill: number;
  /** The fill the game last gave, and when (performance.now()); the rate it rose at over the frame before. */
  fillSeen: { value: number; at: number };
  fillRate: number;
  /** The animation that draws a steadily rising fill, and the path it follows. */
  glide: { from: number; rate: number; at: number; animation: Animation } | null;
  scale: Vec3;
  pos: Vec3;
  rot: Vec3;
  min: number;
  max: number;
  interactable: boolean;
  acceptsTaps: boolean;
  enabled: boolean;
  /** The last scroll-to-section request carried out (Scroll::reveal's serial). */
  revealSerial: number;
  /**
   * The scroll last written, while nothing else has moved it (a finger, a
   * glide to a section); null once something has. Writing the same scroll
   * again would make the browser lay out a window that has just opened.
   */
  scrolled: [number, number] | null;
  /** A window or tab page that has not opened yet: what it holds is kept as records, not elements. */
  asleep: boolean;
}

// A fill that rose over the last frame (two game frames at most apart) at the
// rate of the frame before glides; it is redrawn once the game's value is more
// than a hundredth of a bar away from the glide's, or is not heard of for a while.
const GLIDE_FRAME_MS = 40;
const GLIDE_TOLERANCE = 0.01;
const GLIDE_STALE_MS = 150;

// What may wait while a node's window is closed: how it is drawn and what
// it reads (the counters of the other tabs change every frame), never what
// it holds or whether it is there. It is all drawn as the window opens. A
// scroll waits too: setting one lays out the subtree the browser skips.
const DEFERRABLE = new Set(['fill', 'pos', 'rot', 'scale', 'colour', 'textColour', 'motion', 'text', 'scroll']);

/** Changes kept for a closed window, with when a motion among them started. */
interface Waiting extends NodeProps {
  motionSince?: number;
}

// What may wait while a node is out of sight: how it is coloured and filled
// and what it reads (the counts and timers of the producers below the
// screen change all the time), never where it is (a node moving into view
// must get there). A text that names a control for a screen reader never waits.
const UNSEEN_DEFERRABLE = new Set(['fill', 'colour', 'textColour', 'text']);

// A node this far outside the screen or its scroll area waits until it
// comes near: a producer scrolled out of sight costs no frames, and one
// scrolled back is drawn before it shows.
const SIGHT_MARGIN = '200px';

const WHITE: Rgba = [1, 1, 1, 1];
const ONE: Vec3 = [1, 1, 1];
const ZERO: Vec3 = [0, 0, 0];

export class Renderer {
  private readonly views = new Map<number, View>();
  private readonly origins = new Map<number, [number, number] | null>();
  private readonly deferred = new Map<View, Waiting>();
  /**
   * What lies in a window or tab page that has never opened: the records,
   * kept up to date with every change, become elements as it first opens.
   * A new game's page then holds only what is shown. Children by parent id.
   */
  private readonly dormant = new Map<number, Waiting & NodeRecord>();
  private readonly dormantKids = new Map<number, Set<number>>();
  /**
   * Elements moved under a node that is not made yet (an effect of the pool
   * sent to a producer of a closed tab): kept off the page, still changed,
   * and put in place when that node is made. By the id of that node.
   */
  private readonly parked = new Map<number, Map<View, number | undefined>>();
  /**
   * Windows made open, with the change list they came in: the game closes
   * its windows a frame after it builds them, so what they hold is made
   * only if one is still open after the next change list.
   */
  private readonly waking = new Map<View, number>();
  private changeLists = 0;
  private readonly gliding = new Set<View>();
  /** Sections to bring to the top of their lists once the frame's changes are in. */
  private reveals: { view: View; target: number; seconds: number; fromTop: boolean }[] = [];
  /** Scroll positions the game set in this change list, written after its other writes. */
  private readonly scrolls = new Map<HTMLElement, readonly [number, number]>();
  private glideWatch = 0;
  private readonly loops = new Loops();
  private readonly motions = new Motions();
  /** A node was shown, hidden, opened or closed in this change list: loops may pause or go on. */
  private seenChanged = false;
  /** Something on the page changed in this change list (a fill gliding on as it was is no change). */
  private drew = false;
  private stageBox: DOMRect | null = null;
  /** The tab page that is open (style key tab-page), shown on the stage as data-open-tab. */
  private openTab: View | null = null;
  private notation: Notation = 'letters';
  private readonly sight: IntersectionObserver | null =
    typeof IntersectionObserver === 'function'
      ? new IntersectionObserver((entries) => this.onSight(entries), {
          rootMargin: SIGHT_MARGIN,
          scrollMargin: SIGHT_MARGIN,
        } as IntersectionObserverInit & { scrollMargin: string })
      : null;

  constructor(
    private readonly root: HTMLElement,
    private readonly pictures: Pictures,
    private readonly input: InputSink,
    private readonly windows: readonly WindowWatcher[] = [],
  ) {
    new ButtonPresses(
      root,
      (button) => this.input.tap(Number(button.dataset.id)),
      (button) => this.windows.every((w) => w.admits?.(button) ?? true),
    );
    root.addEventListener('input', (event) => this.onInput(event));
    // Scrolling moves what the engine may ask about; scroll events do not bubble.
    root.addEventListener('scroll', (event) => this.onScroll(event), { capture: true, passive: true });
    window.addEventListener('resize', () => this.layoutChanged());
  }

  /**
   * Replaces whatever is shown with a new tree (records parents first).
   * With `more`, the tree comes in parts: the old scene stays on show,
   * above the new one, until `endBuild` after the last `append`.
   */
  build(nodes: NodeRecord[], more = false): void {
    this.layoutChanged();
    this.openTab = null;
    delete this.root.dataset.openTab;
    for (const w of this.windows) w.reset();
    this.sight?.disconnect();
    this.deferred.clear();
    for (const view of this.gliding) view.glide?.animation.cancel();
    this.gliding.clear();
    this.loops.clear();
    this.views.clear();
    this.dormant.clear();
    this.dormantKids.clear();
    this.parked.clear();
    this.waking.clear();
    this.scrolls.clear();
    if (more) {
      // Its elements are no views any more: nothing changes them until they go.
      for (const el of this.root.children) (el as HTMLElement).dataset.leaving = '';
      this.root.dataset.building = '';
    } else {
      this.root.replaceChildren();
    }
    this.append(nodes);
    if (!more) this.endBuild();
  }

  /** The next part of a tree that `build` began. */
  append(nodes: NodeRecord[]): void {
    for (const record of nodes) this.create(record);
  }

  /** The new tree is whole: the old scene goes and the new one shows. */
  endBuild(): void {
    if (this.root.dataset.building !== undefined) {
      for (const el of this.root.querySelectorAll(':scope > [data-leaving]')) el.remove();
      delete this.root.dataset.building;
      this.layoutChanged();
    }
    if (this.scrolls.size > 0) this.writeScrolls();
  }

  /** Applies one frame's changes; whether anything on the page changed. */
  apply(list: ChangeList): boolean {
    this.drew = Boolean(list.scene || list.created || list.destroyed || list.notation);
    if (list.scene || list.created || list.destroyed) this.layoutChanged();
    if (list.scene) this.build(list.scene.nodes);
    if (list.created) for (const record of list.created) this.create(record);
    if (list.changes) {
      for (const change of list.changes) {
        let view = this.views.get(change.id);
        if (!view) {
          const record = this.dormant.get(change.id);
          if (record) this.changeDormant(record, change);
          continue;
        }
        if (change.kind && change.kind !== view.kind) view = this.retype(view, change.kind);
        if (change.parent !== undefined && (this.dormant.size > 0 || this.parked.size > 0)) {
          if (this.park(view, change.parent, change.index)) {
            const { parent: _parent, index: _index, ...rest } = change;
            this.updateOrDefer(view, rest);
            continue;
          }
        }
        this.updateOrDefer(view, change);
      }
    }
    if (list.destroyed) for (const id of list.destroyed) this.destroy(id);
    if (list.notation) this.setNotation(list.notation);
    if (this.seenChanged) {
      this.seenChanged = false;
      if (this.loops.size > 0) this.loops.sync();
    }
    if (this.waking.size > 0) this.wakeStillOpen();
    this.changeLists++;
    if (this.scrolls.size > 0) this.writeScrolls();
    for (const w of this.windows) w.sync();
    if (this.reveals.length > 0) this.scrollToRevealed();
    return this.drew;
  }

  private writeScrolls(): void {
    for (const [el, [x, y]] of this.scrolls) {
      el.scrollLeft = -x;
      el.scrollTop = y;
    }
    this.scrolls.clear();
    this.layoutChanged();
  }

  /**
   * Brings each requested section to the top of its list, once this frame's
   * changes are in (a window opened by the same frame is laid out by then).
   * The one layout read happens after every write of the frame.
   */
  private scrollToRevealed(): void {
    const reveals = this.reveals;
    this.reveals = [];
    for (const r of reveals) {
      const list = r.view.el;
      // The game's own motion setting (reduced on the canvas) jumps instead of gliding.
      const still = list.closest('.anim-reducedMotion') !== null;
      const target = this.views.get(r.target)?.el;
      if (!target || !list.contains(target)) continue;
      r.view.scrolled = null;
      if (r.fromTop) list.scrollTop = 0;
      const top = target.getBoundingClientRect().top - list.getBoundingClientRect().top + list.scrollTop;
      list.scrollTo({ top, behavior: r.seconds > 0 && !still ? 'smooth' : 'instant' });
    }
    this.layoutChanged();
  }

  /** Writes every shown number again in `notation`; the game's texts stay as they are. */
  setNotation(notation: Notation): void {
    if (notation === this.notation) return;
    this.notation = notation;
    for (const view of this.views.values()) {
      if (view.txt && view.text !== null) writeText(view.txt, shownText(view.text, notation));
    }
  }

  /**
   * Inside a closed window or tab nothing is drawn: the moves and fills that
   * run there every frame (the producers of the other tabs) wait, merged, for
   * their window to open. Anything else applies at once.
   */
  private updateOrDefer(view: View, change: NodeProps): void {
    let deferrable = true;
    for (const key in change) {
      if (key !== 'id' && !DEFERRABLE.has(key)) {
        deferrable = false;
        break;
      }
    }
    if (!view.watched && this.sight && deferrable && watchable(change)) {
      view.watched = true;
      this.sight.observe(view.el);
    }
    const waiting = this.deferred.get(view);
    const unseen = view.outOfSight && unseenDeferrable(change) && (change.text === undefined || view.el.dataset.style !== 'spoken-name');
    if (deferrable && (unseen || view.el.parentElement?.closest('[data-closed]'))) {
      const kept: Waiting = waiting ? Object.assign(waiting, change) : { ...change };
      if (change.motion) kept.motionSince = performance.now();
      if (!waiting) this.deferred.set(view, kept);
      return;
    }
    if (waiting) {
      this.deferred.delete(view);
      this.update(view, Object.assign(waiting, change));
    } else {
      this.update(view, change);
    }
  }

  /** Something opened: what waited under it is drawn now. */
  private flushDeferred(): void {
    for (const [view, change] of this.deferred) {
      if (!view.el.isConnected || !this.views.has(view.id)) {
        this.deferred.delete(view);
      } else if (!view.el.parentElement?.closest('[data-closed]') && (!view.outOfSight || !unseenDeferrable(change))) {
        this.deferred.delete(view);
        this.update(view, change);
      }
    }
  }

  /** Fills that came near the screen are drawn as the game left them; those that left it stop moving. */
  private onSight(entries: IntersectionObserverEntry[]): void {
    for (const entry of entries) {
      const view = this.views.get(Number((entry.target as HTMLElement).dataset.id));
      if (!view || view.el !== entry.target) continue;
      // A node with no box (hidden, or a zero-size holder) is not out of sight:
      // it may be shown at any frame, and must then read what it should.
      const box = entry.boundingClientRect;
      view.outOfSight = !entry.isIntersecting && (box.width > 0 || box.height > 0);
      if (view.outOfSight) {
        if (view.glide) this.drawFill(view, view.fillSeen.value);
        continue;
      }
      const waiting = this.deferred.get(view);
      if (waiting && !view.el.parentElement?.closest('[data-closed]')) {
        this.deferred.delete(view);
        this.update(view, waiting);
      }
    }
  }

  element(id: number): HTMLElement | undefined {
    return this.views.get(id)?.el;
  }

  /**
   * Where node `id` sits as drawn, while its own position is zero: the point
   * from the stage's centre (px, y up) at which a child centred on it lands.
   * Null for a node that is not drawn, or whose CSS leaves its placement to
   * its position (`--placement: engine`, the effects): the engine then adds
   * up positions from its parent. The engine asks while it spawns and moves
   * effects, so they appear over the labels and counters the player sees.
   *
   * The engine asks during its frame, before this frame's changes reach the
   * page, so the layout read here is the one the browser has just drawn.
   * Answers are kept until the page next changes (a change list, a scroll, a
   * resize): many effects of one frame start from the same few nodes.
   */
  originOf(id: number): [number, number] | null {
    const cached = this.origins.get(id);
    if (cached !== undefined) return cached;
    const origin = this.measureOrigin(id);
    this.origins.set(id, origin);
    return origin;
  }

  private measureOrigin(id: number): [number, number] | null {
    const view = this.views.get(id);
    if (!view || !view.el.isConnected) return null;
    const el = view.el;
    // Inside a closed window or tab nothing is drawn; measuring would make the
    // browser lay out what it skips.
    if (view.closed || el.closest('[data-closed]')) return null;
    if (view.engineplaced === null) view.engineplaced = getComputedStyle(el).getPropertyValue('--placement').trim() === 'engine';
    if (view.engineplaced) return null;
    const box = el.getBoundingClientRect();
    if (box.width === 0 && box.height === 0 && el.getClientRects().length === 0) return null;
    this.stageBox ??= this.root.getBoundingClientRect();
    const stage = this.stageBox;
    // Children ride on the content this element scrolls; its own position is a
    // translate drawn on top of the layout, which the engine adds back itself.
    const x = box.left + box.width / 2 - el.scrollLeft - view.pos[0];
    const y = box.top + box.height / 2 - el.scrollTop + view.pos[1];
    return [x - (stage.left + stage.width / 2), stage.top + stage.height / 2 - y];
  }

  private onScroll(event: Event): void {
    this.layoutChanged();
    const id = (event.target as HTMLElement).dataset?.id;
    const view = id === undefined ? undefined : this.views.get(Number(id));
    if (view?.el === event.target) view.scrolled = null;
  }

  /** Forgets measured positions: the page has changed since they were read. */
  private layoutChanged(): void {
    if (this.origins.size > 0) this.origins.clear();
    this.stageBox = null;
  }

  get size(): number {
    return this.views.size;
  }

  private create(record: NodeRecord): void {
    if (this.views.has(record.id) || this.dormant.has(record.id)) this.destroy(record.id);
    if (this.sleepsUnder(record.parent)) this.addDormant({ ...record });
    else this.makeLive(record);
  }

  private sleepsUnder(parent: number | undefined): boolean {
    if (parent === undefined) return false;
    return this.dormant.has(parent) || this.views.get(parent)?.asleep === true;
  }

  private addDormant(record: Waiting & NodeRecord): void {
    this.dormant.set(record.id, record);
    let kids = this.dormantKids.get(record.parent);
    if (!kids) this.dormantKids.set(record.parent, (kids = new Set()));
    kids.add(record.id);
  }

  private changeDormant(record: Waiting & NodeRecord, change: NodeProps): void {
    const moved = change.parent !== undefined && change.parent !== record.parent;
    if (moved) this.dormantKids.get(record.parent)?.delete(record.id);
    // Animation flags come one by one: they add up.
    const flags = change.animator && record.animator ? { ...record.animator, ...change.animator } : null;
    Object.assign(record, change);
    if (flags) record.animator = flags;
    if (change.motion) record.motionSince = performance.now();
    if (!moved) return;
    if (this.sleepsUnder(record.parent)) {
      this.dormant.delete(record.id);
      this.addDormant(record);
    } else {
      // Taken out to where things are shown: made now, with what it holds.
      this.dormant.delete(record.id);
      const view = this.makeLive(record);
      if (!view.asleep) this.wake(view);
    }
  }

  private wakeStillOpen(): void {
    for (const [view, list] of this.waking) {
      if (list >= this.changeLists) continue;
      this.waking.delete(view);
      if (view.closed || !view.asleep || this.views.get(view.id) !== view) continue;
      this.wake(view);
      for (const w of this.windows) w.opened(view.el);
    }
  }

  /** A window or tab page opens for the first time: what it holds becomes elements. */
  private wake(view: View): void {
    view.asleep = false;
    const kids = this.dormantKids.get(view.id);
    if (!kids) return;
    this.dormantKids.delete(view.id);
    for (const id of kids) {
      const record = this.dormant.get(id);
      if (!record) continue;
      this.dormant.delete(id);
      const child = this.makeLive(record);
      if (!child.asleep) this.wake(child);
    }
  }

  /**
   * Moves the element off the page when its new parent is not made yet;
   * whether it did. A move to a parent that is made takes it out of the park.
   */
  private park(view: View, parent: number, index: number | undefined): boolean {
    for (const [host, views] of this.parked) {
      if (views.delete(view) && views.size === 0) this.parked.delete(host);
    }
    if (!this.dormant.has(parent)) return false;
    let views = this.parked.get(parent);
    if (!views) this.parked.set(parent, (views = new Map()));
    views.set(view, index);
    view.el.remove();
    this.seenChanged = true;
    // Off the page nothing waits to come into sight: its changes go straight to it.
    view.outOfSight = false;
    const waiting = this.deferred.get(view);
    if (waiting) {
      this.deferred.delete(view);
      this.update(view, waiting);
    }
    return true;
  }

  /** What was moved under a node that went away goes too. */
  private dropParked(id: number): void {
    const views = this.parked.get(id);
    if (!views) return;
    this.parked.delete(id);
    for (const view of views.keys()) if (this.views.get(view.id) === view) this.destroy(view.id);
  }

  /** A node was made: what was moved under it meanwhile goes in place. */
  private unpark(host: View): void {
    const views = this.parked.get(host.id);
    if (!views) return;
    this.parked.delete(host.id);
    for (const [view, index] of views) if (this.views.get(view.id) === view) this.place(view, host.id, index);
  }

  /** Forgets the records kept under `id` (it went away). */
  private dropDormantKids(id: number): void {
    if (this.parked.size > 0) this.dropParked(id);
    const kids = this.dormantKids.get(id);
    if (!kids) return;
    this.dormantKids.delete(id);
    for (const kid of kids) {
      this.dormant.delete(kid);
      this.dropDormantKids(kid);
    }
  }

  private makeLive(record: Waiting & NodeRecord): View {
    const view = this.makeView(record.id, record.kind, record);
    this.views.set(record.id, view);
    this.update(view, record);
    if (!view.el.parentElement) this.root.append(view.el);
    // A page or window that starts open sends no scale.
    if (!view.closed && isTabPage(view)) this.markOpenTab(view);
    if (this.parked.size > 0) this.unpark(view);
    const win = isWindow(view);
    if (view.closed && (win || isTabPage(view))) {
      view.asleep = true;
    } else if (win) {
      view.asleep = true;
      this.waking.set(view, this.changeLists);
    }
    return view;
  }

  /** A node gained a part that makes it another element: rebuild it, keeping its children. */
  private retype(old: View, kind: NodeKind): View {
    const view = this.makeView(old.id, kind, {});
    view.scrolled = old.scrolled;
    for (const child of Array.from(old.el.children)) if ((child as HTMLElement).dataset.id) view.el.append(child);
    const name = old.el.getAttribute('aria-label');
    if (name !== null) view.el.setAttribute('aria-label', name);
    if (old.el.dataset.spoken !== undefined) view.el.dataset.spoken = old.el.dataset.spoken;
    old.el.replaceWith(view.el);
    this.unwatch(old);
    this.views.set(old.id, view);
    return view;
  }

  private makeView(id: number, kind: NodeKind, record: NodeProps): View {
    const el = document.createElement(kind === 'button' ? 'button' : 'div');
    if (kind === 'button') (el as HTMLButtonElement).type = 'button';
    el.className = `node node-${kind}`;
    el.dataset.id = String(id);
    const view: View = {
      id,
      kind,
      el,
      engineplaced: null,
      closed: false,
      transform: '',
      text: null,
      pic: null,
      txt: null,
      input: null,
      watched: false,
      outOfSight: false,
      picture: '',
      colour: WHITE,
      fill: 1,
      fillSeen: { value: 1, at: -Infinity },
      fillRate: 0,
      glide: null,
      scale: ONE,
      pos: ZERO,
      rot: ZERO,
      min: 0,
      max: 1,
      interactable: true,
      acceptsTaps: true,
      enabled: true,
      revealSerial: 0,
      scrolled: [0, 0],
      asleep: false,
    };
    if (kind === 'image' || kind === 'button' || record.picture !== undefined) this.pictureLayer(view);
    if (kind === 'label' || record.text !== undefined) this.textLayer(view);
    if (kind === 'slider') {
      const input = document.createElement('input');
      input.type = 'range';
      input.min = '0';
      input.max = '1';
      input.step = 'any';
      input.className = 'slider-input';
      input.dataset.sliderOf = String(id);
      el.append(input);
      view.input = input;
    }
    return view;
  }

  /**
   * A control that shows only a picture has a label that the page does not
   * draw: its text becomes the control's accessible name (the range input's,
   * for a slider).
   */
  private nameParent(view: View, name: string): void {
    const parent = this.views.get(Number(view.el.parentElement?.dataset.id));
    if (!parent) return;
    parent.el.dataset.spoken = name;
    this.writeName(parent.el, parent.input);
    // A plain box (a counter) is named as a group, so its figures read with its name.
    if (parent.kind !== 'button' && !parent.input) parent.el.setAttribute('role', 'group');
  }

  /** A shown text inside a named control changed: its name follows. */
  private renameHost(el: HTMLElement): void {
    const host = el.parentElement?.closest<HTMLElement>('[data-spoken]');
    if (host) this.writeName(host, this.views.get(Number(host.dataset.id))?.input);
  }

  /**
   * The accessible name holds the text the control shows (a count, an
   * option's word), so a player who speaks what they see reaches it.
   */
  private writeName(host: HTMLElement, input: HTMLElement | null | undefined): void {
    const name = host.dataset.spoken ?? '';
    // A plain box (a counter) is a group: its figures read with its name as they are.
    const shown = host.tagName === 'BUTTON' ? shownTextOf(host) : '';
    if (shown) {
      // Texts drawn apart read apart: a space after each text's box (never
      // drawn after a block) keeps "Level 1" and "8/3" two words for tools
      // that join a control's text nodes as they stand.
      for (const txt of host.querySelectorAll<HTMLElement>('.txt')) {
        const box = txt.parentElement;
        if (box && box !== host && !(box.nextSibling instanceof Text)) box.after(document.createTextNode(' '));
      }
    }
    const full = shown && !name.toLowerCase().includes(shown.toLowerCase()) ? `${name}, ${shown}` : name;
    const target = input ?? host;
    if (target.getAttribute('aria-label') !== full) target.setAttribute('aria-label', full);
  }

  private pictureLayer(view: View): HTMLElement {
    if (!view.pic) {
      view.pic = document.createElement('span');
      view.pic.className = 'pic';
      view.pic.setAttribute('aria-hidden', 'true');
      view.el.prepend(view.pic);
      if (view.kind !== 'button') view.el.classList.add('hit');
    }
    return view.pic;
  }

  private textLayer(view: View): HTMLElement {
    if (!view.txt) {
      view.txt = document.createElement('span');
      view.txt.className = 'txt';
      if (view.pic) view.pic.after(view.txt);
      else view.el.prepend(view.txt);
    }
    return view.txt;
  }

  private update(view: View, p: Waiting): void {
    const el = view.el;
    if (!onlyFill(p)) this.drew = true;
    if (this.origins.size > 0 && movesLayout(view, p)) this.layoutChanged();
    if (p.parent !== undefined || p.index !== undefined) this.place(view, p.parent, p.index);
    if (p.name !== undefined) el.dataset.name = p.name;
    if (p.tag !== undefined) {
      if (p.tag) el.dataset.tag = p.tag;
      else delete el.dataset.tag;
    }
    if (p.style !== undefined) {
      if (p.style) el.dataset.style = p.style;
      else delete el.dataset.style;
      view.engineplaced = null;
    }
    if (p.active !== undefined && el.hidden === p.active) {
      el.hidden = !p.active;
      this.seenChanged = true;
      this.renameHost(el);
      // A panel that opens inside a scrolled list is brought into view once
      // the frame's writes are done.
      if (p.active && hasStyle(view, 'reveal-when-shown'))
        requestAnimationFrame(() => el.scrollIntoView({ block: 'nearest' }));
    }
    // A choice's mark says whether it is the one chosen.
    if (p.active !== undefined || p.style !== undefined) this.showChosen(view);
    if (p.text !== undefined && p.text !== view.text) {
      view.text = p.text;
      writeText(this.textLayer(view), shownText(p.text, this.notation));
      if (el.dataset.style === 'spoken-name') this.nameParent(view, p.text);
      else this.renameHost(el);
    }
    if (p.textColour !== undefined) {
      const txt = this.textLayer(view);
      txt.style.color = cssColour(p.textColour);
      // Outlines and shadows in CSS fade with the text through this.
      txt.style.setProperty('--text-alpha', String(Math.min(1, Math.max(0, p.textColour[3]))));
    }
    let repaint = false;
    if (p.picture !== undefined) {
      view.picture = p.picture;
      repaint = true;
    }
    if (p.colour !== undefined) {
      view.colour = p.colour;
      repaint = true;
      if (!view.pic && view.txt) view.txt.style.color = cssColour(p.colour);
    }
    if (repaint && view.pic) this.pictures.paint(view.pic, view.picture, view.colour);
    if (p.fill !== undefined || (p.picture !== undefined && view.fill < 1)) {
      if (p.fill !== undefined) view.fill = p.fill;
      this.showFill(view, p.picture !== undefined);
    }
    if (p.enabled !== undefined) {
      if (p.enabled) delete el.dataset.enabled;
      else el.dataset.enabled = 'false';
    }
    if (p.acceptsTaps !== undefined && view.kind !== 'button') el.classList.toggle('hit', p.acceptsTaps);
    if (p.interactable !== undefined) view.interactable = p.interactable;
    if (p.acceptsTaps !== undefined) view.acceptsTaps = p.acceptsTaps;
    if (p.enabled !== undefined) view.enabled = p.enabled;
    if (p.interactable !== undefined || p.acceptsTaps !== undefined || p.enabled !== undefined) {
      // The game ignores a tap on a button whose picture is switched off or
      // takes no taps, as on one that is not interactable: show it disabled.
      const live = view.interactable && view.acceptsTaps && view.enabled;
      if (el instanceof HTMLButtonElement) el.disabled = !live;
      if (view.input) view.input.disabled = !view.interactable;
    }
    if (p.scale !== undefined || p.pos !== undefined || p.rot !== undefined) {
      if (p.scale) view.scale = p.scale;
      if (p.pos) view.pos = p.pos;
      if (p.rot) view.rot = p.rot;
      const transform = cssTransform(view.pos, view.rot, view.scale);
      if (transform !== view.transform) {
        view.transform = transform;
        el.style.transform = transform;
      }
      this.markClosed(view, view.scale[0] === 0 || view.scale[1] === 0);
      // Turned past edge-on, a node shows its back (the cover turning away at start).
      const away = Math.cos((view.rot[0] * Math.PI) / 180) * Math.cos((view.rot[1] * Math.PI) / 180) <= 1e-3;
      if (away !== el.hasAttribute('data-turned-away')) el.toggleAttribute('data-turned-away', away);
    }
    if (view.input) {
      if (p.min !== undefined) view.min = p.min;
      if (p.max !== undefined) view.max = p.max;
      if (p.value !== undefined) {
        const span = view.max - view.min;
        view.input.value = String(span > 0 ? (p.value - view.min) / span : 0);
      }
    }
    // Writing a scroll position lays the page out: a change list's are
    // written together once its other writes are in.
    const written = view.scrolled;
    if (p.scroll !== undefined && (written === null || written[0] !== p.scroll[0] || written[1] !== p.scroll[1])) {
      view.scrolled = [p.scroll[0], p.scroll[1]];
      this.scrolls.set(el, p.scroll);
    }
    if (p.contentHeight !== undefined) el.style.setProperty('--content-height', `${p.contentHeight}px`);
    if (p.reveal !== undefined && p.reveal.serial !== view.revealSerial) {
      view.revealSerial = p.reveal.serial;
      this.reveals.push({ view, ...p.reveal });
    }
    if (p.animator) for (const [flag, on] of Object.entries(p.animator)) el.classList.toggle(`anim-${flag}`, on);
    if (p.loop !== undefined) this.loops.play(el, view.pic, p.loop);
    if (p.motion !== undefined) this.playMotion(view, p.motion, p.motionSince ?? performance.now());
  }

  /**
   * A motion under a closed window waits for it to open, as its moves would:
   * even unseen, a running animation costs the browser work on every frame.
   */
  private playMotion(view: View, motion: MotionSpec, since: number): void {
    if (!view.el.parentElement?.closest('[data-closed]')) {
      this.motions.play(view.el, view.txt, motion, since);
      return;
    }
    this.motions.play(view.el, view.txt, { shift: null, fade: null }, since);
    const waiting = this.deferred.get(view);
    if (waiting) Object.assign(waiting, { motion, motionSince: since });
    else this.deferred.set(view, { motion, motionSince: since });
  }

  /**
   * A fill moves as a transform, which the browser can draw without laying
   * out or repainting the card around it. A bar that grows steadily every
   * frame (a cycle, the comrades' ticker) is handed to the browser as one
   * animation to full at the rate it grows, run on the compositor; the page
   * touches it again only when the game's value leaves that path (a new
   * cycle, a change of speed, a stop).
   */
  private showFill(view: View, now: boolean): void {
    const f = Math.min(1, Math.max(0, view.fill));
    const t = performance.now();
    const seen = view.fillSeen;
    view.fillSeen = { value: f, at: t };
    const glide = view.glide;
    if (!now && glide && f > 0 && f < 1 && f >= seen.value) {
      const expected = Math.min(1, glide.from + glide.rate * (t - glide.at));
      if (Math.abs(expected - f) <= GLIDE_TOLERANCE) return;
    }
    // A steady rise over the last frames: glide from here to full.
    const dt = t - seen.at;
    const rate = dt > 0 && dt <= GLIDE_FRAME_MS && f > seen.value ? (f - seen.value) / dt : 0;
    const steady = rate > 0 && view.fillRate > 0 && Math.abs(rate - view.fillRate) <= 0.25 * view.fillRate;
    view.fillRate = rate;
    if (!now && steady && f > 0 && f < 1 && view.pic && this.pictures.fillMethod(view.picture) !== 'radial') {
      this.startGlide(view, f, rate, t);
      return;
    }
    this.drawFill(view, f);
  }

  private startGlide(view: View, f: number, rate: number, t: number): void {
    this.drew = true;
    const pic = view.pic as HTMLElement;
    view.glide?.animation.cancel();
    const axis = this.pictures.fillMethod(view.picture) === 'vertical' ? 'scaleY' : 'scaleX';
    const animation = pic.animate([{ transform: `${axis}(${f.toFixed(4)})` }, { transform: `${axis}(1)` }], {
      duration: (1 - f) / rate,
      easing: 'linear',
      fill: 'forwards',
    });
    view.glide = { from: f, rate, at: t, animation };
    this.gliding.add(view);
    this.markFill(view, f);
    this.watchGlides();
  }

  private drawFill(view: View, f: number): void {
    this.drew = true;
    if (view.glide) {
      view.glide.animation.cancel();
      view.glide = null;
      this.gliding.delete(view);
    }
    this.markFill(view, f);
    const pic = view.pic;
    if (!pic) return;
    const method = this.pictures.fillMethod(view.picture);
    let transform = '';
    let clip = '';
    if (method === 'radial') clip = fillClip(method, f);
    else if (f < 1) transform = method === 'vertical' ? `scaleY(${f.toFixed(4)})` : `scaleX(${f.toFixed(4)})`;
    if (pic.dataset.fillMethod !== method) pic.dataset.fillMethod = method;
    if (pic.style.transform !== transform) pic.style.transform = transform;
    if (pic.style.clipPath !== clip) pic.style.clipPath = clip;
  }

  private markFill(view: View, f: number): void {
    const shown = String(Math.round(f * 1000) / 1000);
    if (view.el.dataset.fill !== shown) view.el.dataset.fill = shown;
  }

  /** A glide whose bar the game stopped moving stops where the game left it. */
  private watchGlides(): void {
    if (this.glideWatch) return;
    this.glideWatch = window.setInterval(() => {
      const t = performance.now();
      for (const view of this.gliding) {
        if (!this.views.has(view.id)) this.gliding.delete(view);
        else if (t - view.fillSeen.at > GLIDE_STALE_MS) this.drawFill(view, view.fillSeen.value);
      }
      if (this.gliding.size === 0) {
        clearInterval(this.glideWatch);
        this.glideWatch = 0;
      }
    }, GLIDE_STALE_MS);
  }

  /**
   * A node scaled to nothing is a closed window (or tab page): marked so CSS
   * can skip drawing its contents, and, for a tab page, so the stage knows
   * which tab is open.
   */
  private markClosed(view: View, closed: boolean): void {
    if (closed === view.closed && view.el.hasAttribute('data-closed') === closed) return;
    view.closed = closed;
    view.el.toggleAttribute('data-closed', closed);
    this.seenChanged = true;
    if (!closed && view.asleep) this.wake(view);
    if (!closed && this.deferred.size > 0) this.flushDeferred();
    if (isWindow(view)) {
      for (const w of this.windows) {
        if (closed) w.closed(view.el);
        else w.opened(view.el);
      }
    }
    if (!isTabPage(view)) return;
    if (!closed) this.markOpenTab(view);
    else if (this.openTab === view) {
      this.openTab = null;
      delete this.root.dataset.openTab;
    }
  }

  private markOpenTab(view: View): void {
    this.openTab = view;
    const name = view.el.dataset.name ?? '';
    if (this.root.dataset.openTab !== name) this.root.dataset.openTab = name;
  }

  /** Moves a node under `parentId` (or keeps its parent) at child position `index`. */
  private place(view: View, parentId: number | undefined, index: number | undefined): void {
    const parentEl =
      parentId === undefined ? view.el.parentElement ?? this.root : parentId === 0 ? this.root : this.views.get(parentId)?.el;
    if (!parentEl) {
      console.warn(`Node ${view.id} names parent ${parentId}, which is not in the scene.`);
      this.root.append(view.el);
      return;
    }
    if (index === undefined) {
      parentEl.append(view.el);
    } else {
      const siblings = Array.from(parentEl.children).filter((c) => c !== view.el && (c as HTMLElement).dataset.id);
      parentEl.insertBefore(view.el, siblings[index] ?? null);
    }
    this.showChosen(view);
  }

  /** A choice's mark says whether it is the one chosen: its button is pressed while the mark shows. */
  private showChosen(view: View): void {
    if (!hasStyle(view, 'settings-mark')) return;
    const button = view.el.parentElement;
    const pressed = String(!view.el.hidden);
    if (button && button.getAttribute('aria-pressed') !== pressed) button.setAttribute('aria-pressed', pressed);
  }

  private destroy(id: number): void {
    const view = this.views.get(id);
    if (!view) {
      const record = this.dormant.get(id);
      if (!record) return;
      this.dormant.delete(id);
      this.dormantKids.get(record.parent)?.delete(id);
      this.dropDormantKids(id);
      return;
    }
    const sleepers = this.dormant.size > 0;
    if (sleepers) this.dropDormantKids(id);
    if (this.parked.size > 0) {
      for (const [host, views] of this.parked) if (views.delete(view) && views.size === 0) this.parked.delete(host);
    }
    for (const inner of view.el.querySelectorAll<HTMLElement>('[data-id]')) {
      const id = Number(inner.dataset.id);
      const innerView = this.views.get(id);
      if (innerView) this.unwatch(innerView);
      this.views.delete(id);
      if (sleepers) this.dropDormantKids(id);
    }
    this.unwatch(view);
    if (this.windows.length > 0) {
      const gone = Array.from(view.el.querySelectorAll<HTMLElement>('[data-style~="window-sliding"], [data-style~="window-plain"]'));
      if (isWindow(view)) gone.push(view.el);
      for (const win of gone) for (const w of this.windows) w.closed(win);
    }
    this.views.delete(id);
    this.seenChanged = true;
    if (this.openTab && !this.views.has(this.openTab.id)) {
      this.openTab = null;
      delete this.root.dataset.openTab;
    }
    view.el.remove();
  }

  private unwatch(view: View): void {
    if (!view.watched) return;
    view.watched = false;
    view.outOfSight = false;
    this.sight?.unobserve(view.el);
  }

  private onInput(event: Event): void {
    const target = event.target as HTMLInputElement | null;
    if (!target?.dataset.sliderOf) return;
    const view = this.views.get(Number(target.dataset.sliderOf));
    if (!view) return;
    this.input.setSlider(view.id, view.min + Number(target.value) * (view.max - view.min));
  }
}

/**
 * A new text goes into the text node already there: the browser then lays
 * out the one line again instead of taking a new node into the tree.
 */
function writeText(el: HTMLElement, text: string): void {
  const node = el.firstChild;
  if (node instanceof Text && node === el.lastChild) node.data = text;
  else el.textContent = text;
}

// What a change never moves on the page: how a node is coloured, filled or
// played, and where a node the engine places itself (an effect) is, which
// nothing else is laid out around.
const LAYOUT_NEUTRAL = new Set(['id', 'fill', 'colour', 'textColour', 'loop']);
const ENGINE_PLACED_NEUTRAL = new Set([...LAYOUT_NEUTRAL, 'pos', 'rot', 'scale', 'motion']);

/** Whether applying the change may move what the engine has measured (so the measures go). */
function movesLayout(view: View, change: NodeProps): boolean {
  const neutral = view.engineplaced ? ENGINE_PLACED_NEUTRAL : LAYOUT_NEUTRAL;
  for (const key in change) if (!neutral.has(key)) return true;
  return false;
}

function onlyFill(change: NodeProps): boolean {
  for (const key in change) if (key !== 'id' && key !== 'fill') return false;
  return true;
}

function unseenDeferrable(change: NodeProps): boolean {
  for (const key in change) if (key !== 'id' && !UNSEEN_DEFERRABLE.has(key)) return false;
  return true;
}

function watchable(change: NodeProps): boolean {
  for (const key in change) if (UNSEEN_DEFERRABLE.has(key)) return true;
  return false;
}

function hasStyle(view: View, key: string): boolean {
  return (view.el.dataset.style ?? '').split(/\s+/).includes(key);
}

function isTabPage(view: View): boolean {
  return hasStyle(view, 'tab-page');
}

function isWindow(view: View): boolean {
  return hasStyle(view, 'window-sliding') || hasStyle(view, 'window-plain');
}

function cssColour([r, g, b, a]: Rgba): string {
  const c = (v: number) => Math.round(Math.min(1, Math.max(0, v)) * 255);
  return `rgba(${c(r)}, ${c(g)}, ${c(b)}, ${Math.min(1, Math.max(0, a))})`;
}

// The engine's space has y up and z away from the viewer; CSS has y down and
// z toward the viewer. Flipping both axes is a half turn about x, so x-angles
// keep their sign and y- and z-angles change it. Euler angles compose z, then
// x, then y, as the engine's do (CSS applies the rightmost function first).
function cssTransform(pos: Vec3, rot: Vec3, scale: Vec3): string {
  const parts: string[] = [];
  if (pos[0] || pos[1] || pos[2]) parts.push(`translate3d(${pos[0]}px, ${-pos[1]}px, ${-pos[2]}px)`);
  if (rot[1]) parts.push(`rotateY(${-rot[1]}deg)`);
  if (rot[0]) parts.push(`rotateX(${rot[0]}deg)`);
  if (rot[2]) parts.push(`rotateZ(${-rot[2]}deg)`);
  // A flat element has no depth to scale, but a zero depth scale would make
  // the whole transform singular and the element vanish: draw it as 1 unless
  // the node is scaled to nothing anyway (a closed window).
  const z = scale[2] === 0 && (scale[0] !== 0 || scale[1] !== 0) ? 1 : scale[2];
  if (scale[0] !== 1 || scale[1] !== 1 || z !== 1) parts.push(`scale3d(${scale[0]}, ${scale[1]}, ${z})`);
  return parts.join(' ');
}

/** The text a control draws: its texts, less its unseen name and hidden parts. */
function shownTextOf(host: HTMLElement): string {
  const parts: string[] = [];
  const walk = (el: Element): void => {
    for (const child of Array.from(el.childNodes)) {
      if (child.nodeType === Node.TEXT_NODE) parts.push(child.textContent ?? '');
      else if (child instanceof HTMLElement && !child.hidden && !child.dataset.style?.split(' ').includes('spoken-name'))
        walk(child);
    }
  };
  walk(host);
  return parts.join(' ').replace(/\s+/g, ' ').trim();
}
