// Loads the WebAssembly game and wraps its embind functions in typed calls.

import { yieldToPage } from '../yieldToPage';
import type { LocalTime } from './protocol';

/** The functions the bridge (src/app/web) exports. */
export interface TuberModule {
  /** The content files the game reads, as JSON: their names, relative to the page ("data/cards.json"). */
  contentFileNames(): string;
  /** Hands over one content file's bytes by its name; every one before init. */
  addContentFile(name: string, bytes: Uint8Array): void;
  /**
   * Reads one of the content files handed over; returns how many steps
   * remain (0 once read, or when the content is broken: init reports it).
   * init reads whatever is left itself.
   */
  loadContentStep(): number;
  /**
   * Opens the store over the texts of both snapshot slots ("" for an empty
   * one); `writeSnapshot` is called whenever the store saves and returns false
   * when the text could not be kept. Returns a RestoreResult as JSON.
   */
  openStore(snapshots: string[], writeSnapshot: (text: string) => boolean): string;
  /** Starts the first scene; returns its tree (InitialTree) as JSON. */
  init(
    language: string,
    screenHeight: number,
    seed: number,
    realSeconds: number,
    y: number,
    m: number,
    d: number,
    h: number,
    min: number,
    s: number,
    ms: number,
  ): string;
  /**
   * One frame of `dt` seconds; returns the change list as JSON, "{}" when
   * idle. A new scene's list holds the first part of its tree; `rest` says
   * more is to come.
   */
  frame(dt: number, realSeconds: number, y: number, m: number, d: number, h: number, min: number, s: number, ms: number): string;
  /** The next part of a new scene's tree: NodeRecord[] as JSON, "[]" once all are sent. */
  sceneNodes(): string;
  /**
   * Tells the game where the page draws nodes: `originOf(id)` returns the
   * stage point [x, y] (from the centre, y up) of a node laid out by CSS, or
   * null. Called synchronously while the game runs.
   */
  setLayout(originOf: (id: number) => [number, number] | null): void;
  tap(id: number): boolean;
  setSlider(id: number, value: number): boolean;
  /**
   * The lifecycle calls bring the time (the page may have been hidden for
   * hours) and return a change list, since no frame may follow to carry it.
   */
  pause(realSeconds: number, y: number, m: number, d: number, h: number, min: number, s: number, ms: number): string;
  resume(realSeconds: number, y: number, m: number, d: number, h: number, min: number, s: number, ms: number): string;
  quit(realSeconds: number, y: number, m: number, d: number, h: number, min: number, s: number, ms: number): string;
  /** The periodic save: the game writes its whole live state, then the store saves. */
  autosave(realSeconds: number, y: number, m: number, d: number, h: number, min: number, s: number, ms: number): string;
  /** Makes the store writes so far durable, nothing more (tests); returns a change list. */
  save(): string;
  adEvent(name: string, argsJson: string): boolean;
  storeGet(kind: string, key: string): string;
  storeSet(kind: string, key: string, value: string): boolean;
  /** Adds labels whose texts change every frame (the bridge benchmark). */
  benchLabels(count: number): number;
  /** Keeps the loading scene up for this many seconds of frames (tests of a slow load). */
  holdLoading(seconds: number): void;
  /** The system's reduce-motion setting and whether the frame-rate label is asked for; at any time. */
  setDevicePreferences(reducedMotion: boolean, showFrameRate: boolean): void;
  /** The game clock's local time as the game writes time stamps. */
  clockNow(): string;
  adsLoaded(): boolean;
  /** A text of the game's tables in its current language (the key itself when there is none). */
  text(key: string): string;
  /** "load" or "show", as the game would ask; carried out after the next frame. */
  requestAd(op: string): boolean;
  /** The game's current language: "English" or "Russian". */
  language(): string;
  /** Whether a snapshot from outside may replace the saved game; an ImportCheck as JSON. */
  checkImport(snapshot: string): string;
  /** The generation of a snapshot that reads cleanly, in decimal; "" for any other text. */
  snapshotGeneration(snapshot: string): string;
}

export class Engine {
  constructor(readonly module: TuberModule) {}

  init(language: string, screenHeight: number, now: LocalTime): string {
    const seed = (Math.random() * 0x1_0000_0000) >>> 0;
    return this.module.init(language, screenHeight, seed, realSeconds(), now.y, now.m, now.d, now.h, now.min, now.s, now.ms);
  }

  frame(dt: number, now: LocalTime): string {
    return this.module.frame(dt, realSeconds(), now.y, now.m, now.d, now.h, now.min, now.s, now.ms);
  }

  lifecycle(step: 'pause' | 'resume' | 'quit' | 'autosave', now: LocalTime): string {
    return this.module[step](realSeconds(), now.y, now.m, now.d, now.h, now.min, now.s, now.ms);
  }
}

function realSeconds(): number {
  return performance.now() / 1000;
}

type ModuleFactory = (options: Record<string, unknown>) => Promise<TuberModule>;

// The content files the build put beside the page (none under the dev server).
declare const __TUBER_CONTENT_FILES__: string[] | undefined;

/**
 * Imports the emscripten module beside the page (copied into wasm/ by the
 * build) and hands it the content files it names, which it then reads one
 * task at a time. The files the build put beside the page are fetched at
 * once, while the wasm is on its way. A file that cannot be fetched stops
 * the start, named. `progress` hears how far it has come, 0 to 1.
 */
export async function loadEngine(progress: (fraction: number) => void = () => {}): Promise<Engine> {
  const fetches = new Map<string, Promise<Uint8Array>>();
  const content = (name: string): Promise<Uint8Array> => {
    let pending = fetches.get(name);
    if (!pending) {
      pending = fetchContent(name);
      fetches.set(name, pending);
    }
    return pending;
  };
  const early = typeof __TUBER_CONTENT_FILES__ === 'undefined' ? [] : __TUBER_CONTENT_FILES__;
  // Failures are reported below, for the files the module names.
  for (const name of early) content(name).catch(() => {});

  const base = new URL('./wasm/', document.baseURI);
  const url = new URL('tuber_web.js', base).href;
  const imported = (await import(/* @vite-ignore */ url)) as { default: ModuleFactory };
  const module = await imported.default({
    locateFile: (file: string) => new URL(file, base).href,
    print: (text: string) => console.log(text),
    printErr: (text: string) => console.warn(text),
  });
  const names = JSON.parse(module.contentFileNames()) as string[];
  const files = await Promise.all(names.map(async (name) => [name, await content(name)] as const));
  for (const [name, bytes] of files) module.addContentFile(name, bytes);
  // The download is most of the wait on a phone; reading the content the rest.
  const DOWNLOADED = 0.4;
  progress(DOWNLOADED);
  for (let done = 1; ; done++) {
    // Each file in a task of its own: the page draws and takes input between them.
    await yieldToPage();
    const remaining = module.loadContentStep();
    progress(DOWNLOADED + (1 - DOWNLOADED) * (done / (done + remaining)));
    if (remaining === 0) break;
  }
  return new Engine(module);
}

async function fetchContent(name: string): Promise<Uint8Array> {
  let response: Response;
  try {
    response = await fetch(new URL(name, document.baseURI));
  } catch {
    throw new Error(`${name}: cannot be read (no connection)`);
  }
  if (!response.ok) throw new Error(`${name}: cannot be read (HTTP ${response.status})`);
  // The bytes as they are: a text decoder would drop a byte-order mark.
  return new Uint8Array(await response.arrayBuffer());
}
