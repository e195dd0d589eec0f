// The part of the synth's module the sound engine uses.
declare module 'zzfx' {
  export const ZZFX: {
    /** Scales every sample it builds. */
    volume: number;
    sampleRate: number;
    /** Made as the module loads. */
    audioContext: AudioContext;
    buildSamples(...settings: (number | undefined)[]): number[];
  };
}
