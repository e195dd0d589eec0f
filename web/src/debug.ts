// Hooks on window.__tuber for the browser tests and the measurements: read and
// write store keys, force a save, and see how far the page has come.

import type { TuberModule } from './bridge/engine';
import type { Achievements } from './services/achievements';
import type { Reminders } from './services/notifications';
import type { Session, SessionState } from './session';

export interface TuberHooks {
  state: SessionState;
  storeGet(kind: 'int' | 'float' | 'string', key: string): string;
  storeSet(kind: 'int' | 'float' | 'string', key: string, value: string | number): boolean;
  save(): void;
  pause(): void;
  resume(): void;
  achievements(): Record<string, number>;
  pendingReminders(): number;
  bridge: TuberModule;
}

declare global {
  interface Window {
    __tuber?: TuberHooks;
  }
}

export function exposeHooks(session: Session, bridge: TuberModule, achievements: Achievements, reminders: Reminders): void {
  window.__tuber = {
    state: session.state,
    storeGet: (kind, key) => bridge.storeGet(kind, key),
    storeSet: (kind, key, value) => bridge.storeSet(kind, key, String(value)),
    save: () => session.saveNow(),
    pause: () => session.pause(),
    resume: () => session.resume(),
    achievements: () => achievements.list(),
    pendingReminders: () => reminders.pending,
    bridge,
  };
}
