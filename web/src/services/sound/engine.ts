// Plays the game's sounds: effects and songs that the synth builds from their
// settings in data/resources.json. Each sound source has its own gain, so a
// volume change reaches everything it is playing. The synth's module makes
// its audio context as it loads, so this module is loaded only after a
// gesture (see ../audio.ts).

import gameSounds from 'virtual:tuber-sounds';
import { ZZFX } from 'zzfx';
import { isSong, zzfxArguments, type EffectResource, type SoundResource, type ZzfxSettings } from './recipes';
import { notesBetween, readSong, type Song, type SongNote } from './song';

// The data gives absolute levels; the synth's own master level would halve them.
ZZFX.volume = 1;

/** Seconds of a song scheduled ahead of the clock, and how often more is. */
const LOOKAHEAD = 1;
const TICK_MS = 250;
/** The settings store this for a slider at 0 ("silent", never "unset"): it mutes. */
const SILENT = 0.001;
/** Seconds a volume change takes, so a slider moves without clicks. */
const RAMP = 0.03;

interface Voice {
  gain: GainNode;
  nodes: Set<AudioBufferSourceNode>;
  timer?: number;
}

export function outputLevel(volume: number | undefined): number {
  const v = Math.min(1, Math.max(0, volume ?? 1));
  return v <= SILENT ? 0 : v;
}

export class SoundEngine {
  private readonly buffers = new Map<string, AudioBuffer>();
  private readonly songs = new Map<string, Song>();
  private readonly voices = new Map<number, Voice>();
  private readonly failed = new Set<string>();
  private analyser: AnalyserNode | null = null;
  readonly master: GainNode;

  constructor(
    readonly context: BaseAudioContext = ZZFX.audioContext,
    private readonly sounds: Record<string, SoundResource> = gameSounds,
  ) {
    this.master = context.createGain();
    this.master.connect(context.destination);
  }

  /** Plays `clip` on `source` at `at` (default now); a looping clip replaces what the source played. */
  play(clip: string, volume: number | undefined, loop: boolean, source: number, at = this.context.currentTime): void {
    const sound = this.sounds[clip];
    if (!sound) {
      this.fail(clip, `No sound named "${clip}" in resources.json; playing nothing.`);
      return;
    }
    try {
      if (loop || isSong(sound)) this.stop(source);
      const voice = this.voice(source);
      this.setLevel(voice.gain.gain, outputLevel(volume), 0);
      if (isSong(sound)) this.startSong(clip, sound.zzfxSong.instruments, voice, loop, at);
      else this.startEffect(clip, sound, voice, loop, at);
    } catch (error) {
      this.fail(clip, `The sound "${clip}" in resources.json cannot play: ${(error as Error).message}`);
    }
  }

  stop(source: number): void {
    const voice = this.voices.get(source);
    if (!voice) return;
    clearInterval(voice.timer);
    for (const node of voice.nodes) {
      node.onended = null;
      node.stop();
      node.disconnect();
    }
    voice.gain.disconnect();
    this.voices.delete(source);
  }

  setVolume(source: number, volume: number | undefined): void {
    const gain = this.voices.get(source)?.gain.gain;
    if (gain) this.setLevel(gain, outputLevel(volume), RAMP);
  }

  /** The loudest sample now leaving the engine, 0 … 1 (for the tests). */
  level(): number {
    if (!this.analyser) {
      this.analyser = this.context.createAnalyser();
      this.master.connect(this.analyser);
    }
    const samples = new Float32Array(this.analyser.fftSize);
    this.analyser.getFloatTimeDomainData(samples);
    return samples.reduce((peak, s) => Math.max(peak, Math.abs(s)), 0);
  }

  /** Seconds `clip` lasts once through (a song's pass, an effect's tail). */
  length(clip: string): number {
    const sound = this.sounds[clip];
    if (!sound) throw new Error(`no sound "${clip}"`);
    return isSong(sound) ? this.song(clip).length : this.effectBuffer(clip, sound, false).duration;
  }

  private setLevel(gain: AudioParam, level: number, ramp: number): void {
    const now = this.context.currentTime;
    gain.cancelScheduledValues(now);
    if (ramp > 0) {
      gain.setValueAtTime(gain.value, now);
      gain.linearRampToValueAtTime(level, now + ramp);
    } else gain.setValueAtTime(level, now);
  }

  private voice(source: number): Voice {
    let voice = this.voices.get(source);
    if (!voice) {
      const gain = this.context.createGain();
      gain.connect(this.master);
      voice = { gain, nodes: new Set() };
      this.voices.set(source, voice);
    }
    return voice;
  }

  private startEffect(clip: string, sound: EffectResource, voice: Voice, loop: boolean, at: number): void {
    const randomness = sound.zzfx.randomness ?? 0.05;
    // Each play a little off pitch, as the synth does, without building it anew.
    const rate = loop ? 1 : 1 + randomness * (2 * Math.random() - 1);
    this.startBuffer(this.effectBuffer(clip, sound, loop), voice, at, rate, loop);
  }

  private startSong(clip: string, instruments: Record<string, ZzfxSettings>, voice: Voice, loop: boolean, at: number): void {
    const song = this.song(clip);
    // Offline, the whole pass is known at once; live, a timer keeps a second ahead.
    const offline = typeof OfflineAudioContext !== 'undefined' && this.context instanceof OfflineAudioContext;
    const lookahead = offline ? song.length : LOOKAHEAD;
    let cursor = 0;
    const tick = () => {
      const now = Math.max(0, this.context.currentTime - at);
      // Notes the clock has passed (a throttled timer) are skipped, not bunched up.
      const from = Math.max(cursor, now);
      const to = loop ? now + lookahead : Math.min(now + lookahead, song.length);
      // A muted song keeps its place without building or starting notes.
      if (voice.gain.gain.value > 0) {
        for (const note of notesBetween(song, from, to)) this.startNote(clip, instruments, note, voice, at);
      }
      cursor = Math.max(cursor, to);
      if (!loop && cursor >= song.length) clearInterval(voice.timer);
    };
    tick();
    if (loop || cursor < song.length) voice.timer = window.setInterval(tick, TICK_MS);
  }

  private startNote(clip: string, instruments: Record<string, ZzfxSettings>, note: SongNote, voice: Voice, at: number): void {
    const settings = instruments[note.instrument];
    const key = `${clip}/${note.instrument}/${note.frequency ?? 'own'}`;
    let buffer = this.buffers.get(key);
    if (!buffer) {
      const where = `sounds.${clip}, instrument ${note.instrument}`;
      // Music keeps to its pitches: no randomness.
      const pitched = { ...settings, randomness: 0, ...(note.frequency === null ? {} : { frequency: note.frequency }) };
      buffer = this.toBuffer(ZZFX.buildSamples(...zzfxArguments(pitched, where)));
      this.buffers.set(key, buffer);
    }
    const gain = this.context.createGain();
    gain.gain.value = note.gain;
    gain.connect(voice.gain);
    this.startBuffer(buffer, voice, at + note.time, 1, false, gain);
  }

  private startBuffer(buffer: AudioBuffer, voice: Voice, at: number, rate: number, loop: boolean, out: AudioNode = voice.gain): void {
    const node = this.context.createBufferSource();
    node.buffer = buffer;
    node.loop = loop;
    node.playbackRate.value = rate;
    node.connect(out);
    voice.nodes.add(node);
    node.onended = () => {
      voice.nodes.delete(node);
      if (out !== voice.gain) out.disconnect();
    };
    node.start(Math.max(at, this.context.currentTime));
  }

  private effectBuffer(clip: string, sound: EffectResource, loop: boolean): AudioBuffer {
    const key = loop ? `${clip}/loop` : clip;
    let buffer = this.buffers.get(key);
    if (!buffer) {
      const samples = ZZFX.buildSamples(...zzfxArguments({ ...sound.zzfx, randomness: 0 }, `sounds.${clip}`));
      // A looping effect repeats `every` seconds: the rest of the period is quiet.
      const period = loop && sound.every ? Math.round(sound.every * ZZFX.sampleRate) : 0;
      if (period > samples.length) samples.length = period;
      buffer = this.toBuffer(Array.from(samples, (s) => s ?? 0));
      this.buffers.set(key, buffer);
    }
    return buffer;
  }

  private song(clip: string): Song {
    let song = this.songs.get(clip);
    if (!song) {
      const sound = this.sounds[clip];
      if (!sound || !isSong(sound)) throw new Error(`"${clip}" is not a song`);
      song = readSong(sound, `sounds.${clip}`);
      this.songs.set(clip, song);
    }
    return song;
  }

  private toBuffer(samples: number[]): AudioBuffer {
    const buffer = this.context.createBuffer(1, Math.max(1, samples.length), ZZFX.sampleRate);
    buffer.copyToChannel(Float32Array.from(samples), 0);
    return buffer;
  }

  private fail(clip: string, message: string): void {
    if (this.failed.has(clip)) return;
    this.failed.add(clip);
    console.warn(message);
  }
}

/** One pass of `clip` rendered offline, as a player would hear it at full volume. */
export async function renderSound(clip: string): Promise<AudioBuffer> {
  const seconds = new SoundEngine(new OfflineAudioContext(1, 1, ZZFX.sampleRate)).length(clip);
  const context = new OfflineAudioContext(1, Math.ceil(seconds * ZZFX.sampleRate), ZZFX.sampleRate);
  const engine = new SoundEngine(context);
  engine.play(clip, 1, false, 1, 0);
  return context.startRendering();
}
