// Reminders through the Notification API when the player allows it. A page
// cannot wake itself once closed, so reminders are timers that live as long
// as the page does (a hidden tab still fires them).

import type { NotificationEvent } from '../bridge/protocol';
import { msUntil } from '../clock';

// setTimeout holds a signed 32-bit delay; longer ones fire at once.
const MAX_DELAY_MS = 2 ** 31 - 1;

// Remembered across visits: the player has been told once why the game asks.
const EXPLAINED_KEY = 'tuber.remindersExplained';

export class Reminders {
  private timers: number[] = [];
  private channelRegistered = false;
  private explainOnReturn = false;
  private prompt: HTMLElement | null = null;

  /**
   * The browser's permission prompt never comes out of the blue: the game
   * first says in a sentence what reminders are for, when the player comes
   * back after leaving the game for the first time or switches reminders on
   * in the settings, and asks only if the player says yes there.
   */
  constructor(private readonly overlays: HTMLElement) {
    document.addEventListener('visibilitychange', () => {
      if (document.visibilityState === 'hidden') {
        if (this.channelRegistered && this.undecided() && !explained()) this.explainOnReturn = true;
      } else if (this.explainOnReturn) {
        this.explainOnReturn = false;
        this.explain();
      }
    });
    // The settings option that switches reminders on.
    window.addEventListener(
      'click',
      (event) => {
        const target = event.target as HTMLElement | null;
        if (target?.closest('button[data-name="Notif_on"]') && this.undecided()) this.explain();
      },
      true,
    );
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

  private undecided(): boolean {
    return typeof Notification !== 'undefined' && Notification.permission === 'default';
  }

  /** The sentence of why, with the choice; only "Allow" asks the browser (from that tap). */
  private explain(): void {
    if (this.prompt) return;
    markExplained();
    const prompt = document.createElement('div');
    prompt.className = 'reminder-prompt';
    prompt.setAttribute('role', 'dialog');
    prompt.setAttribute('aria-label', 'Reminders');
    const text = document.createElement('p');
    text.textContent =
      'Your producers keep working while you are away. Allow reminders, and the game tells you when the comrades are waiting and the potato has piled up.';
    const allow = document.createElement('button');
    allow.type = 'button';
    allow.className = 'reminder-allow';
    allow.textContent = 'Allow reminders';
    const later = document.createElement('button');
    later.type = 'button';
    later.className = 'reminder-later';
    later.textContent = 'Not now';
    const close = () => {
      prompt.remove();
      this.prompt = null;
    };
    allow.addEventListener('click', () => {
      close();
      if (this.undecided()) void Notification.requestPermission().catch(() => undefined);
    });
    later.addEventListener('click', close);
    const buttons = document.createElement('div');
    buttons.className = 'reminder-buttons';
    buttons.append(later, allow);
    prompt.append(text, buttons);
    this.overlays.append(prompt);
    this.prompt = prompt;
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

function explained(): boolean {
  try {
    return localStorage.getItem(EXPLAINED_KEY) === '1';
  } catch {
    return false;
  }
}

function markExplained(): void {
  try {
    localStorage.setItem(EXPLAINED_KEY, '1');
  } catch {
    // Without storage the player may be told again on a later visit.
  }
}
