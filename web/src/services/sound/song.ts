// A song of data/resources.json read into timed notes, and the notes of a
// time window of the song played round and round.

import type { SongResource } from './recipes';

export interface SongNote {
  /** Seconds from the start of the song. */
  time: number;
  instrument: string;
  /** Hz; null plays the instrument at its own pitch. */
  frequency: number | null;
  gain: number;
}

export interface Song {
  /** Seconds of one pass. */
  length: number;
  notes: SongNote[];
}

const PITCH_CLASS: Record<string, number> = { C: 0, D: 2, E: 4, F: 5, G: 7, A: 9, B: 11 };

function noteFrequency(token: string): number | null {
  const m = /^([A-G])(#|b)?(-?\d)$/.exec(token);
  if (!m) return null;
  const midi = 12 * (Number(m[3]) + 1) + PITCH_CLASS[m[1]] + (m[2] === '#' ? 1 : m[2] === 'b' ? -1 : 0);
  return 440 * 2 ** ((midi - 69) / 12);
}

/** The song's notes in time order; throws naming the track and bar of a token it cannot read. */
export function readSong(resource: SongResource, where: string): Song {
  const { bpm, stepsPerBar, bars, instruments, tracks } = resource.zzfxSong;
  if (!(bpm > 0 && stepsPerBar > 0 && bars > 0)) throw new Error(`${where}: bpm, stepsPerBar and bars must be above 0`);
  // A bar is four beats.
  const step = (4 * 60) / bpm / stepsPerBar;
  const notes: SongNote[] = [];
  tracks.forEach((track, t) => {
    const at = `${where}: track ${t + 1}`;
    if (!(track.instrument in instruments)) throw new Error(`${at}: no instrument "${track.instrument}"`);
    if (track.bars.length === 0) throw new Error(`${at}: no bars`);
    for (let bar = 0; bar < bars; bar++) {
      const text = track.bars[bar % track.bars.length].trim();
      if (text === '') continue;
      const tokens = text.split(/\s+/);
      if (tokens.length !== stepsPerBar) throw new Error(`${at}, bar ${bar + 1}: ${tokens.length} steps, not ${stepsPerBar}`);
      tokens.forEach((token, s) => {
        if (token === '.') return;
        for (const part of token.split('+')) {
          const frequency = part === 'x' ? null : noteFrequency(part);
          if (frequency === null && part !== 'x') throw new Error(`${at}, bar ${bar + 1}: cannot read "${part}"`);
          notes.push({ time: (bar * stepsPerBar + s) * step, instrument: track.instrument, frequency, gain: track.gain });
        }
      });
    }
  });
  notes.sort((a, b) => a.time - b.time);
  return { length: bars * stepsPerBar * step, notes };
}

/**
 * The notes that start in [from, to) seconds of a song that began at 0 and
 * repeats, each with its time on that same clock.
 */
export function notesBetween(song: Song, from: number, to: number): SongNote[] {
  const out: SongNote[] = [];
  for (let pass = Math.floor(from / song.length); pass * song.length < to; pass++) {
    const offset = pass * song.length;
    for (const note of song.notes) {
      const time = offset + note.time;
      if (time >= from && time < to) out.push({ ...note, time });
    }
  }
  return out;
}
