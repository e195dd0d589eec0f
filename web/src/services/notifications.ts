// Reminders through the Notification API when the player allows it. A page
// cannot wake itself once closed, so reminders are timers that live as long
// as the page does (a hidden tab still fires them).

import type { NotificationEvent } from '../bridge/protocol';
import { msUntil } from '../clock';

// setTimeout holds a signed 32-bit delay; longer ones fire at once.
const MAX_DELAY_MS = 2 ** 31 - 1;

export class Reminders {
  private timers: number[] = [];
  private channelRegistered = false;
  private asked = false;

  constructor() {
    // Permission may only be asked from a gesture; ask once, on the first tap after the game set up its channel.
    window.addEventListener('pointerup', () => this.askOnce(), true);
  }

  handle(event: NotificationEvent): void {
    if (event.op === 'channel') this.channelRegistered = true;
    else if (event.op === 'cancelAll') this.cancelAll();
    else if (event.op === 'schedule') {
      const delay = msUntil(event.fireTime);
      if (delay < 0 || delay > MAX_DELAY_MS) return;
      this.timers.push(window.setTimeout(() => void this.show(event.title, event.text, event.icon), delay));
    }
  }

  get pending(): number {
    return this.timers.length;
  }

  private cancelAll(): void {
    for (const t of this.timers) clearTimeout(t);
    this.timers = [];
    void navigator.serviceWorker?.getRegistration?.()
      .then((reg) => reg?.getNotifications())
      .then((shown) => shown?.forEach((n) => n.close()))
      .catch(() => undefined);
  }

  private askOnce(): void {
    if (this.asked || !this.channelRegistered || typeof Notification === 'undefined') return;
    this.asked = true;
    if (Notification.permission === 'default') void Notification.requestPermission().catch(() => undefined);
  }

  private async show(title: string, body: string, icon?: string): Promise<void> {
    if (typeof Notification === 'undefined' || Notification.permission !== 'granted') return;
    const options: NotificationOptions = { body, tag: icon ? `tuber-${icon}` : undefined, icon: './icons/icon.svg' };
    try {
      // Phones only show notifications through a service worker.
      const reg = await navigator.serviceWorker?.getRegistration();
      if (reg) await reg.showNotification(title, options);
      else new Notification(title, options);
    } catch (error) {
      console.warn('A reminder could not be shown:', error);
    }
  }
}
