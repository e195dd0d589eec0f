// Hooks on window.__tuber for the browser tests and the measurements: read and
// write store keys, force a save, and see how far the page has come.

import type { TuberModule } from './bridge/engine';
import type { Achievements } from './services/achievements';
import type { Audio } from './services/audio';
import type { Reminders } from './services/notifications';
import type { Session, SessionState } from './session';

export interface TuberHooks {
  state: SessionState;
  storeGet(kind: 'int' | 'float' | 'string', key: string): string;
  storeSet(kind: 'int' | 'float' | 'string', key: string, value: string | number): boolean;
  save(): void;
  /** Stops the game without saving again, so a reload starts from the last save. */
  halt(): void;
  pause(): void;
  resume(): void;
  /** The periodic save, now. */
  autosave(): void;
  /** Runs one frame of `dt` seconds through bridge, change list and DOM (measurements). */
  step(dt: number): void;
  achievements(): Record<string, number>;
  pendingReminders(): number;
  /** Asks the bridge for a video as the game would ("load" or "show"). */
  requestAd(op: 'load' | 'show'): boolean;
  adsLoaded(): boolean;
  clockNow(): string;
  sound: ReturnType<Audio['debug']>;
  bridge: TuberModule;
}

declare global {
  interface Window {
    __tuber?: TuberHooks;
  }
}

export function exposeHooks(
  session: Session,
  bridge: TuberModule,
  services: { achievements: Achievements; reminders: Reminders; audio: Audio },
): void {
  const { achievements, reminders, audio } = services;
  window.__tuber = {
    state: session.state,
    storeGet: (kind, key) => bridge.storeGet(kind, key),
    storeSet: (kind, key, value) => bridge.storeSet(kind, key, String(value)),
    save: () => session.saveNow(),
    halt: () => session.halt(),
    pause: () => session.pause(),
    resume: () => session.resume(),
    autosave: () => session.autosaveNow(),
    step: (dt) => session.step(dt),
    achievements: () => achievements.list(),
    pendingReminders: () => reminders.pending,
    requestAd: (op) => bridge.requestAd(op),
    adsLoaded: () => bridge.adsLoaded(),
    clockNow: () => bridge.clockNow(),
    sound: audio.debug(),
    bridge,
  };
}
