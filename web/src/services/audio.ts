// The game's sound service. The synth and the sounds (./sound/engine) load
// only once the game has drawn its table and the player has touched the
// page: browsers allow sound only after a gesture, and so the start pays
// nothing for it. Until then a looping clip (the music, a ring) is
// remembered and starts when the engine comes; one-shots asked for before
// the gesture are dropped, those asked for while the engine loads play late.

import type { SoundEvent } from '../bridge/protocol';
import type { SoundEngine } from './sound/engine';

type EngineModule = typeof import('./sound/engine');

const EARLY_KEPT = 4;

export class Audio {
  private engine: SoundEngine | null = null;
  private loading: Promise<void> | null = null;
  private gestured = false;
  private shown = false;
  private paused = false;
  /** What each looping source plays now, to start when the engine comes. */
  private readonly loops = new Map<number, SoundEvent>();
  private readonly early: SoundEvent[] = [];

  constructor(private readonly load: () => Promise<EngineModule> = () => import('./sound/engine')) {
    const gesture = () => {
      this.gestured = true;
      this.start();
      // Some browsers start a context only inside a gesture.
      if (!this.paused) this.resumeContext();
    };
    window.addEventListener('pointerdown', gesture, true);
    window.addEventListener('keydown', gesture, true);
  }

  /** The game's table is on screen: the engine may load at the next gesture. */
  gameShown(): void {
    this.shown = true;
    this.start();
  }

  handle(event: SoundEvent): void {
    const source = event.source ?? 0;
    if (event.op === 'stop') this.loops.delete(source);
    else if (event.op === 'volume') {
      const loop = this.loops.get(source);
      if (loop) loop.volume = event.volume;
    } else if (event.loop) this.loops.set(source, { ...event });
    if (this.engine) this.send(this.engine, event);
    else if (this.loading && !event.loop && event.op !== 'stop' && event.op !== 'volume') {
      // A slow load must not end in a burst: only the last few wait.
      if (this.early.push(event) > EARLY_KEPT) this.early.shift();
    }
  }

  suspend(): void {
    this.paused = true;
    const context = this.liveContext();
    void context?.suspend().catch(() => undefined);
  }

  resume(): void {
    this.paused = false;
    this.resumeContext();
  }

  /** Whether the engine is loaded, the loudest sample it now sends out, and one clip rendered offline (tests). */
  debug() {
    return {
      loaded: () => this.engine !== null,
      level: () => this.engine?.level() ?? 0,
      render: async (clip: string) => (await this.load()).renderSound(clip),
    };
  }

  private start(): void {
    if (this.loading || !this.gestured || !this.shown) return;
    this.loading = this.load()
      .then(({ SoundEngine }) => {
        const engine = new SoundEngine();
        this.engine = engine;
        if (this.paused) this.suspend();
        for (const loop of this.loops.values()) this.send(engine, loop);
        for (const event of this.early.splice(0)) this.send(engine, event);
      })
      .catch((error) => {
        this.early.length = 0;
        console.warn('Sound is not available:', error);
      });
  }

  private send(engine: SoundEngine, event: SoundEvent): void {
    const source = event.source ?? 0;
    if (event.op === 'stop') engine.stop(source);
    else if (event.op === 'volume') engine.setVolume(source, event.volume);
    else if (event.clip) engine.play(event.clip, event.volume, Boolean(event.loop), source);
  }

  private liveContext(): AudioContext | null {
    const context = this.engine?.context;
    return context instanceof AudioContext ? context : null;
  }

  private resumeContext(): void {
    const context = this.liveContext();
    if (context?.state === 'suspended') void context.resume().catch(() => undefined);
  }
}
