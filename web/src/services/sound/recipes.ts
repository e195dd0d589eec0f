// What data/resources.json says about a sound, and how its named synth
// settings become the argument list the synth takes.

/** The synth's settings, in the order it takes them. */
const ZZFX_SETTINGS = [
  'volume',
  'randomness',
  'frequency',
  'attack',
  'sustain',
  'release',
  'shape',
  'shapeCurve',
  'slide',
  'deltaSlide',
  'pitchJump',
  'pitchJumpTime',
  'repeatTime',
  'noise',
  'modulation',
  'bitCrush',
  'delay',
  'sustainVolume',
  'decay',
  'tremolo',
  'filter',
] as const;

export type ZzfxSettings = Partial<Record<(typeof ZZFX_SETTINGS)[number], number>>;

/** A one-shot effect; `every` (seconds) spaces the repeats when it loops, as a ring tone does. */
export interface EffectResource {
  zzfx: ZzfxSettings;
  every?: number;
}

export interface SongTrack {
  instrument: string;
  gain: number;
  /** One text per bar, `stepsPerBar` tokens each: "." rests, "x" is the instrument's own pitch, "C4", "Bb3", "F#5+A5" notes. An empty text is a silent bar. Fewer bars than the song repeat. */
  bars: string[];
}

export interface SongResource {
  zzfxSong: {
    bpm: number;
    stepsPerBar: number;
    bars: number;
    instruments: Record<string, ZzfxSettings>;
    tracks: SongTrack[];
  };
}

export type SoundResource = EffectResource | SongResource;

export const isSong = (sound: SoundResource): sound is SongResource => 'zzfxSong' in sound;

/** The synth's argument list; throws naming `where` on a setting it does not have. */
export function zzfxArguments(settings: ZzfxSettings, where: string): (number | undefined)[] {
  for (const [name, value] of Object.entries(settings)) {
    if (!(ZZFX_SETTINGS as readonly string[]).includes(name)) throw new Error(`${where}: no synth setting "${name}"`);
    if (typeof value !== 'number' || !Number.isFinite(value)) throw new Error(`${where}: "${name}" is not a number`);
  }
  return ZZFX_SETTINGS.map((name) => settings[name]);
}
