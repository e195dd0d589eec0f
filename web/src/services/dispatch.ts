// Hands the service requests of one change list to the browser services.

import type { ChangeList } from '../bridge/protocol';
import type { Achievements } from './achievements';
import type { AdsProvider } from './ads';
import type { Audio } from './audio';
import type { Reminders } from './notifications';
import { vibrate } from './vibration';
import { WakeLock } from './wakelock';

export interface Services {
  audio: Audio;
  ads: AdsProvider;
  reminders: Reminders;
  achievements: Achievements;
  wakeLock: WakeLock;
  /** The saved-game window, opened from the settings. */
  saveTransfer: { open(): void };
}

export function dispatchServices(list: ChangeList, services: Services): void {
  if (list.sounds) for (const sound of list.sounds) services.audio.handle(sound);
  if (list.vibrate) vibrate();
  if (list.keepAwake !== undefined) services.wakeLock.want(list.keepAwake);
  if (list.notifications) for (const n of list.notifications) services.reminders.handle(n);
  if (list.ads) for (const ad of list.ads) services.ads.handle(ad);
  if (list.achievements) for (const a of list.achievements) services.achievements.handle(a);
  if (list.saveTransfer) services.saveTransfer.open();
  if (list.log) {
    for (const entry of list.log) {
      if (entry.level === 'error') console.error(entry.message);
      else if (entry.level === 'warning') console.warn(entry.message);
      else console.info(entry.message);
    }
  }
}
