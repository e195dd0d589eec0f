// One running game in this page: drives frames from requestAnimationFrame (or
// a timer while nothing is drawn), turns page visibility into
// pause/resume/quit, and keeps the snapshot saved.

import type { Engine } from './bridge/engine';
import type { ChangeList, InitialTree, NodeRecord, RestoreResult } from './bridge/protocol';
import { localNow } from './clock';
import type { Renderer } from './render/Renderer';
import { dispatchServices, type Services } from './services/dispatch';
import { hideSavedGameNotice, showSavedGameNotice } from './storage/notice';
import type { SnapshotSlots } from './storage/snapshots';
import { afterPaint, yieldToPage } from './yieldToPage';

// The engine's own cap on one frame's time: a long stall counts as a third of a second.
const MAX_FRAME_SECONDS = 1 / 3;
const FIRST_FRAME_SECONDS = 1 / 60;
const AUTOSAVE_MS = 30_000;
// The game's pace while its frames draw nothing on the page.
const UNDRAWN_FRAME_MS = 1000 / 60;
// How the engine's change list for a new scene begins.
const NEW_SCENE = '{"scene":';

/** A new scene's list on its way in steps: read, begun, built part by part. */
interface PendingScene {
  json: string | null;
  list: ChangeList | null;
  begun: boolean;
  /** Parts of the tree may still come. */
  more?: boolean;
}

export interface SessionState {
  scene: string;
  frames: number;
  sceneChanges: number;
  firstGameFrameMs: number | null;
  paused: boolean;
  quit: boolean;
  saves: number;
}

export class Session {
  readonly state: SessionState = {
    scene: '',
    frames: 0,
    sceneChanges: 0,
    firstGameFrameMs: null,
    paused: false,
    quit: false,
    saves: 0,
  };
  private lastTime = 0;
  private frameRequest = 0;
  private frameTimer = 0;
  private autosave = 0;
  /** A new scene's change list on its way to the page, in steps of their own; applied before any later list. */
  private pendingScene: PendingScene | null = null;
  /** Trees already built on the page, part by part, before their list is taken. */
  private readonly built = new WeakSet<InitialTree>();

  constructor(
    private readonly engine: Engine,
    private readonly renderer: Renderer,
    private readonly services: Services,
    private readonly slots: SnapshotSlots,
    /** Where words about the saved game are shown to the player. */
    private readonly notices: HTMLElement = document.body,
  ) {}

  /**
   * Opens the saved game and shows the first scene, each step in a task of
   * its own, and starts the frames once that scene is drawn.
   */
  async start(language: string): Promise<void> {
    const snapshots = this.slots.read();
    const restore = JSON.parse(this.engine.module.openStore(snapshots, (text) => this.save(text))) as RestoreResult;
    for (const problem of restore.problems ?? []) console.warn(`Saved game skipped: ${problem}`);
    if (restore.newerVersion) {
      // A newer build's game: start nothing, so nothing can save over it.
      this.slots.freeze();
      showSavedGameNotice(this.notices, 'newer-version');
      return;
    }
    // Keep unreadable saves aside before the fresh game's first save reuses
    // their slots; if storage is too full for the copy, no save reuses them.
    if (restore.restoreFailed && !this.slots.quarantine(snapshots)) showSavedGameNotice(this.notices, 'damaged-not-kept');
    this.slots.restoredFrom(restore.restored, snapshots);
    await yieldToPage();
    const screenHeight = document.getElementById('stage')?.clientHeight || window.innerHeight;
    const tree = JSON.parse(this.engine.init(language, screenHeight, localNow())) as InitialTree;
    if (tree.error) throw new Error(tree.error);
    this.showScene(tree);
    document.addEventListener('visibilitychange', () => {
      if (document.visibilityState === 'hidden') this.pause();
      else this.resume();
    });
    window.addEventListener('pagehide', () => this.quit());
    // A page restored from the back-forward cache had already quit: start it afresh.
    window.addEventListener('pageshow', (event) => {
      if (event.persisted && this.state.quit) location.reload();
    });
    // The same whole-state save as a pause, so a killed tab loses at most this long.
    this.autosave = window.setInterval(() => this.autosaveNow(), AUTOSAVE_MS);
    // The first frame loads the next scene, a long step: the loading scene is drawn first.
    await afterPaint();
    if (!this.state.paused && !this.state.quit) this.requestFrame(false);
  }

  /**
   * Opens the saved game only to speak its language, while another tab plays
   * it: nothing is drawn, run or saved here.
   */
  openAside(language: string): void {
    this.slots.freeze();
    this.engine.module.openStore(this.slots.read(), () => false);
    const tree = JSON.parse(this.engine.init(language, window.innerHeight, localNow())) as InitialTree;
    if (tree.error) throw new Error(tree.error);
  }

  /** The periodic save, while the game plays. */
  autosaveNow(): void {
    if (!this.state.paused && !this.state.quit) this.take(this.engine.lifecycle('autosave', localNow()));
  }

  /** Saves as a closing tab does, then saves nothing more: another tab plays on from that save. */
  letGo(): void {
    this.quit();
    this.slots.freeze();
    this.services.audio.suspend();
  }

  pause(): void {
    if (this.state.paused || this.state.quit) return;
    this.state.paused = true;
    this.cancelFrame();
    this.take(this.engine.lifecycle('pause', localNow()));
    this.services.audio.suspend();
  }

  resume(): void {
    if (!this.state.paused || this.state.quit) return;
    this.state.paused = false;
    this.services.audio.resume();
    this.services.wakeLock.onVisible();
    this.take(this.engine.lifecycle('resume', localNow()));
    this.lastTime = 0;
    this.requestFrame();
  }

  quit(): void {
    if (this.state.quit) return;
    this.state.quit = true;
    this.cancelFrame();
    clearInterval(this.autosave);
    this.take(this.engine.lifecycle('quit', localNow()));
  }

  /**
   * Stops this page's game where it stands, without the save of a quit: a
   * reload then starts from the last save (tests seed the store this way).
   */
  halt(): void {
    this.state.quit = true;
    this.cancelFrame();
    clearInterval(this.autosave);
  }

  /** Makes every store write so far durable now. */
  saveNow(): void {
    this.take(this.engine.module.save());
  }

  /** The saved game as it stands now, whole: saves first ("" when nothing could be saved or read). */
  currentSnapshot(): string {
    this.saveNow();
    return this.slots.newest();
  }

  /**
   * Replaces the saved game by `snapshot` (already checked), keeping the
   * current game aside first so the player can go back to it, then restarts
   * the page into it. False, with nothing replaced, when storage refused.
   */
  replaceSavedGame(snapshot: string): boolean {
    if (this.state.quit) return false;
    const current = this.currentSnapshot();
    if (current !== '' && !this.slots.keepBeforeImport(current)) return false;
    if (!this.slots.replaceAll(snapshot)) return false;
    // Nothing of this game may be saved over the imported one on the way out.
    this.halt();
    location.reload();
    return true;
  }

  /**
   * A frame that drew something asks the display for the next one, so what
   * moves keeps in step with it. After a frame that drew nothing (an
   * untouched game, bars that glide on the compositor) a timer asks instead:
   * the browser then runs no rendering work for them, and the game keeps its
   * pace.
   */
  private requestFrame(byDisplay = true): void {
    this.cancelFrame();
    if (byDisplay) {
      this.frameRequest = requestAnimationFrame(this.tick);
    } else {
      const due = this.lastTime === 0 ? 0 : this.lastTime + UNDRAWN_FRAME_MS - performance.now();
      this.frameTimer = window.setTimeout(() => this.tick(performance.now()), Math.max(0, due));
    }
  }

  private cancelFrame(): void {
    cancelAnimationFrame(this.frameRequest);
    clearTimeout(this.frameTimer);
    this.frameRequest = 0;
    this.frameTimer = 0;
  }

  private readonly tick = (time: number): void => {
    if (this.state.paused || this.state.quit) return;
    // The first scene is the loading scene, whose frames build the game
    // scene a part each: they run one after another, each in a task of its
    // own, rather than one per display frame.
    const loading = this.state.sceneChanges === 0;
    // The display's next frame right after a timer's: the game has just run.
    if (!loading && this.lastTime !== 0 && time - this.lastTime < UNDRAWN_FRAME_MS / 2) {
      this.requestFrame(true);
      return;
    }
    const dt = this.lastTime === 0 ? FIRST_FRAME_SECONDS : Math.min(MAX_FRAME_SECONDS, Math.max(0, (time - this.lastTime) / 1000));
    this.lastTime = time;
    // The next frame is asked for first: a frame that fails is reported, and
    // must not stop the game for good. Asking the display and then taking it
    // back would still cost the browser a rendering pass, so a timer asks.
    this.requestFrame(false);
    const json = this.engine.frame(dt, localNow());
    if (json.startsWith(NEW_SCENE)) {
      this.showSceneInSteps(json);
      return;
    }
    const drew = this.takeFrame(json);
    if (this.state.paused || this.state.quit) return;
    if (loading && this.state.sceneChanges === 0) {
      this.cancelFrame();
      this.frameTimer = window.setTimeout(() => this.tick(performance.now()), 0);
    } else if (drew) {
      this.requestFrame(true);
    }
  };

  /**
   * A new scene's tree is the biggest change list of all: it is read and
   * built in tasks of their own, part by part, and the frames go on once
   * it is in. Another list (a pause, a save) coming first takes it in
   * whole before itself.
   */
  private showSceneInSteps(json: string): void {
    this.cancelFrame();
    const pending: PendingScene = { json, list: null, begun: false };
    this.pendingScene = pending;
    void (async () => {
      await yieldToPage();
      if (this.pendingScene === pending) this.readScene(pending);
      await yieldToPage();
      if (this.pendingScene === pending) this.beginScene(pending);
      while (this.pendingScene === pending && this.sceneStep(pending)) await yieldToPage();
      if (this.pendingScene === pending) this.endScene(pending);
      if (!this.state.paused && !this.state.quit) this.requestFrame(true);
    })();
  }

  /** Whatever remains of the scene on its way, at once. */
  private finishScene(pending: PendingScene): void {
    this.readScene(pending);
    this.beginScene(pending);
    while (this.sceneStep(pending));
    this.endScene(pending);
  }

  private readScene(pending: PendingScene): void {
    if (pending.list === null && pending.json !== null) pending.list = JSON.parse(pending.json) as ChangeList;
    pending.json = null;
  }

  private beginScene(pending: PendingScene): void {
    const tree = pending.list?.scene;
    if (pending.begun || !tree) return;
    pending.begun = true;
    pending.more = (tree.rest ?? 0) > 0;
    this.renderer.build(tree.nodes, pending.more);
  }

  /** Builds the next part of the tree; whether more may follow. */
  private sceneStep(pending: PendingScene): boolean {
    if (!pending.more) return false;
    const nodes = JSON.parse(this.engine.module.sceneNodes()) as NodeRecord[];
    pending.more = nodes.length > 0;
    this.renderer.append(nodes);
    return pending.more;
  }

  private endScene(pending: PendingScene): void {
    this.pendingScene = null;
    const list = pending.list;
    if (list === null) return;
    if (pending.begun) {
      this.renderer.endBuild();
      if (list.scene) this.built.add(list.scene);
    }
    this.takeFrame(list);
  }

  /** One frame through the whole path: the game, the change list, the DOM; whether it drew. */
  step(dt: number): boolean {
    return this.takeFrame(this.engine.frame(dt, localNow()));
  }

  private takeFrame(json: string | ChangeList): boolean {
    const sceneChanges = this.state.sceneChanges;
    const drew = this.take(json);
    this.state.frames++;
    if (this.state.firstGameFrameMs === null && this.state.sceneChanges > sceneChanges) {
      this.state.firstGameFrameMs = performance.now();
      performance.mark('tuber-first-game-frame');
    }
    return drew;
  }

  /** Applies one change list; whether anything on the page changed. */
  private take(json: string | ChangeList): boolean {
    if (this.pendingScene !== null) this.finishScene(this.pendingScene);
    // An idle frame is a constant tiny string: nothing to parse.
    if (typeof json === 'string' && json.length <= 2) return false;
    const list = typeof json === 'string' ? (JSON.parse(json) as ChangeList) : json;
    let drew = false;
    if (list.scene) {
      this.showScene(list.scene);
      this.state.sceneChanges++;
      delete list.scene;
      drew = true;
    }
    drew = this.renderer.apply(list) || drew;
    dispatchServices(list, this.services);
    return drew;
  }

  private showScene(tree: InitialTree): void {
    if (!this.built.delete(tree)) {
      this.renderer.build(tree.nodes, (tree.rest ?? 0) > 0);
      if ((tree.rest ?? 0) > 0) {
        for (let nodes = this.nextNodes(); nodes.length > 0; nodes = this.nextNodes()) this.renderer.append(nodes);
        this.renderer.endBuild();
      }
    }
    this.state.scene = tree.scene ?? '';
    document.documentElement.dataset.scene = this.state.scene;
  }

  private nextNodes(): NodeRecord[] {
    return JSON.parse(this.engine.module.sceneNodes()) as NodeRecord[];
  }

  /** The store's writer: one snapshot into the storage slot that is not the last good one. */
  private save(text: string): boolean {
    const ok = this.slots.save(text);
    if (ok) {
      this.state.saves++;
      // Room was found after all: the damaged saves are kept aside and saving goes on.
      hideSavedGameNotice(this.notices, 'damaged-not-kept');
    }
    return ok;
  }
}

