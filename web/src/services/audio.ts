// Sounds synthesised with WebAudio from a small recipe per clip name, so the
// build ships no audio files. Browsers only allow audio after a gesture: the
// context is made on the first tap, and one-shots asked for before it are
// dropped (a looping clip starts once the context exists).

import type { SoundEvent } from '../bridge/protocol';

export interface SoundRecipe {
  wave?: OscillatorType;
  /** Start frequency in Hz, and the end of a sweep when `to` is given. */
  freq: number;
  to?: number;
  /** Seconds per note. */
  duration: number;
  gain?: number;
  /** Notes after the first, in semitones above it. */
  notes?: number[];
}

const FALLBACK: SoundRecipe = { wave: 'triangle', freq: 520, duration: 0.06, gain: 0.2 };

interface Voice {
  gain: GainNode;
  timer: number;
  recipe: SoundRecipe;
  volume: number;
}

export class Audio {
  private context: AudioContext | null = null;
  private readonly warned = new Set<string>();
  private readonly loops = new Map<number, Voice>();
  private readonly waitingLoops = new Map<number, SoundEvent>();

  constructor(private readonly recipes: Record<string, SoundRecipe>) {
    const unlock = () => {
      this.ensureContext();
      if (!this.context) return;
      window.removeEventListener('pointerdown', unlock, true);
      window.removeEventListener('keydown', unlock, true);
      for (const event of this.waitingLoops.values()) this.handle(event);
      this.waitingLoops.clear();
    };
    window.addEventListener('pointerdown', unlock, true);
    window.addEventListener('keydown', unlock, true);
  }

  handle(event: SoundEvent): void {
    const source = event.source ?? 0;
    if (event.op === 'stop') {
      this.waitingLoops.delete(source);
      this.stopLoop(source);
      return;
    }
    if (event.op === 'volume') {
      const voice = this.loops.get(source);
      if (voice) voice.volume = clamp01(event.volume ?? 1);
      const waiting = this.waitingLoops.get(source);
      if (waiting) waiting.volume = event.volume;
      return;
    }
    if (!event.clip) return;
    const context = this.context;
    if (!context) {
      if (event.loop) this.waitingLoops.set(source, event);
      return;
    }
    const recipe = this.recipes[event.clip] ?? this.unknown(event.clip);
    const volume = clamp01(event.volume ?? 1);
    if (event.loop) this.startLoop(context, source, recipe, volume);
    else if (volume > 0) this.phrase(context, recipe, context.destination, context.currentTime, volume);
  }

  suspend(): void {
    void this.context?.suspend().catch(() => undefined);
  }

  resume(): void {
    void this.context?.resume().catch(() => undefined);
  }

  private ensureContext(): void {
    if (this.context || typeof AudioContext === 'undefined') return;
    try {
      this.context = new AudioContext();
    } catch (error) {
      console.warn('Sound is not available:', error);
    }
  }

  private startLoop(context: AudioContext, source: number, recipe: SoundRecipe, volume: number): void {
    this.stopLoop(source);
    const gain = context.createGain();
    gain.connect(context.destination);
    const voice: Voice = { gain, timer: 0, recipe, volume };
    const length = recipe.duration * (1 + (recipe.notes?.length ?? 0));
    const again = () => {
      if (voice.volume > 0 && context.state === 'running') this.phrase(context, recipe, gain, context.currentTime, voice.volume);
      voice.timer = window.setTimeout(again, length * 1000);
    };
    this.loops.set(source, voice);
    again();
  }

  private stopLoop(source: number): void {
    const voice = this.loops.get(source);
    if (!voice) return;
    clearTimeout(voice.timer);
    voice.gain.disconnect();
    this.loops.delete(source);
  }

  private phrase(context: AudioContext, recipe: SoundRecipe, out: AudioNode, start: number, volume: number): void {
    const notes = [0, ...(recipe.notes ?? [])];
    notes.forEach((semitones, i) => this.tone(context, recipe, out, semitones, start + i * recipe.duration, volume));
  }

  private tone(context: AudioContext, recipe: SoundRecipe, out: AudioNode, semitones: number, start: number, volume: number): void {
    const ratio = Math.pow(2, semitones / 12);
    const osc = context.createOscillator();
    const gain = context.createGain();
    osc.type = recipe.wave ?? 'sine';
    osc.frequency.setValueAtTime(recipe.freq * ratio, start);
    if (recipe.to) osc.frequency.exponentialRampToValueAtTime(recipe.to * ratio, start + recipe.duration);
    const peak = Math.max(0.0002, (recipe.gain ?? 0.25) * volume);
    gain.gain.setValueAtTime(0.0001, start);
    gain.gain.exponentialRampToValueAtTime(peak, start + 0.01);
    gain.gain.exponentialRampToValueAtTime(0.0001, start + recipe.duration);
    osc.connect(gain).connect(out);
    osc.start(start);
    osc.stop(start + recipe.duration + 0.02);
  }

  private unknown(clip: string): SoundRecipe {
    if (!this.warned.has(clip)) {
      this.warned.add(clip);
      console.warn(`No sound named "${clip}" in resources.json; playing a plain blip.`);
    }
    return FALLBACK;
  }
}

function clamp01(v: number): number {
  return Math.min(1, Math.max(0, v));
}
