// Reminders through the Notification API when the player allows it.
//
// A page cannot wake itself once the browser has closed it, and there is no
// server to send a push. So a reminder reaches the player in two ways:
// - a timer of this page, which fires while the browser keeps the page
//   (a hidden or minimised tab still fires it);
// - the service worker, which keeps the schedule and, where the browser
//   grants periodic background sync (an installed game on Chromium), shows
//   the latest reminder that has come due each time the browser wakes it.
// Both take due reminders out of the one kept schedule, so none shows twice.

import type { NotificationEvent } from '../bridge/protocol';
import { msUntil } from '../clock';
import { showOfferPanel } from './offerPanel';

/** A reminder as the worker keeps it: when (ms since the epoch) and what. */
interface KeptReminder {
  at: number;
  title: string;
  text: string;
  icon?: string;
}

// Shared with the worker (sw/sw.template.js): where the schedule is kept, the
// message that asks it to show what is due, and the wake-up tag. The cache's
// name must not start with "tuber-", whose caches the worker replaces.
const REMINDER_CACHE = 'tt-reminders';
const REMINDER_URL = './reminders.json';
const REMINDER_DUE_MESSAGE = 'tuber-reminders-due';
const REMINDER_SYNC_TAG = 'tuber-reminders';

// setTimeout holds a signed 32-bit delay; longer ones fire at once, so those
// are left to the worker.
const MAX_DELAY_MS = 2 ** 31 - 1;

// Remembered across visits: the player has been told once why the game asks.
const EXPLAINED_KEY = 'tuber.remindersExplained';

// The browser decides how often it wakes the worker; this is the least gap asked for.
const SYNC_INTERVAL_MS = 60 * 60 * 1000;

export class Reminders {
  private timers: number[] = [];
  private kept: KeptReminder[] = [];
  private keepQueued = false;
  // Writes of the kept schedule, one after another, so a withdrawal and the
  // next pause's schedule land in the order they were made.
  private keeping: Promise<void> = Promise.resolve();
  private channelRegistered = false;
  private explainOnReturn = false;
  private prompt: HTMLElement | null = null;

  /**
   * The browser's permission prompt never comes out of the blue: the game
   * first says in a sentence what reminders are for, when the player comes
   * back after leaving the game for the first time (leaving is no moment to
   * ask: the page is going away, and the browser only asks from a tap) or
   * switches reminders on in the settings, and asks only from the player's
   * "Allow" there.
   */
  constructor(
    private readonly overlays: HTMLElement,
    private readonly text: (key: string) => string,
  ) {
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
    if (granted()) void this.askForWakeUps();
  }

  handle(event: NotificationEvent): void {
    if (event.op === 'channel') this.channelRegistered = true;
    else if (event.op === 'cancelAll') this.cancelAll();
    else if (event.op === 'schedule') {
      const delay = msUntil(event.fireTime);
      if (delay < 0) return;
      const reminder = { at: Date.now() + delay, title: event.title, text: event.text, icon: event.icon };
      this.kept.push(reminder);
      // The whole set of one pause comes in one change list: keep it once.
      if (!this.keepQueued) {
        this.keepQueued = true;
        queueMicrotask(() => {
          this.keepQueued = false;
          void this.keep();
        });
      }
      if (delay <= MAX_DELAY_MS) this.timers.push(window.setTimeout(() => void this.fire(reminder), delay));
    }
  }

  get pending(): number {
    return this.timers.length;
  }

  private cancelAll(): void {
    for (const t of this.timers) clearTimeout(t);
    this.timers = [];
    this.kept = [];
    void this.keep();
    void navigator.serviceWorker?.getRegistration?.()
      .then((reg) => reg?.getNotifications())
      .then((shown) => shown?.forEach((n) => n.close()))
      .catch(() => undefined);
  }

  /** Hands the schedule to the worker (an empty one withdraws it). */
  private keep(): Promise<void> {
    this.keeping = this.keeping.then(() => this.writeKept());
    return this.keeping;
  }

  private async writeKept(): Promise<void> {
    if (typeof caches === 'undefined') return;
    try {
      const cache = await caches.open(REMINDER_CACHE);
      if (this.kept.length === 0) await cache.delete(REMINDER_URL);
      else await cache.put(REMINDER_URL, new Response(JSON.stringify(this.kept), { headers: { 'content-type': 'application/json' } }));
    } catch (error) {
      console.warn('The reminders could not be kept for the worker:', error);
    }
  }

  /**
   * A timer fired. The worker shows the latest due reminder of the kept
   * schedule and drops the due ones, as it does when the browser wakes it;
   * a page without a worker (development) shows this one itself.
   */
  private async fire(reminder: KeptReminder): Promise<void> {
    const worker = (await navigator.serviceWorker?.getRegistration())?.active;
    if (worker) worker.postMessage({ type: REMINDER_DUE_MESSAGE });
    else await show(reminder);
  }

  private undecided(): boolean {
    return typeof Notification !== 'undefined' && Notification.permission === 'default';
  }

  /** The sentence of why, with the choice; only "Allow" asks the browser (from that tap). */
  private explain(): void {
    if (this.prompt) return;
    markExplained();
    this.prompt = showOfferPanel(this.overlays, {
      kind: 'reminder-offer',
      title: this.text('Localization.remind_title'),
      text: this.text('Localization.remind_why'),
      accept: this.text('Localization.remind_allow'),
      later: this.text('Localization.not_now'),
      onAccept: () => {
        if (!this.undecided()) return;
        void Notification.requestPermission()
          .then((answer) => (answer === 'granted' ? this.askForWakeUps() : undefined))
          .catch(() => undefined);
      },
      onClose: () => {
        this.prompt = null;
      },
    });
  }

  /** Where the browser offers it (an installed game), the worker is woken now and then to show due reminders. */
  private async askForWakeUps(): Promise<void> {
    try {
      const reg = (await navigator.serviceWorker?.getRegistration()) as
        | (ServiceWorkerRegistration & { periodicSync?: { register(tag: string, options: { minInterval: number }): Promise<void> } })
        | undefined;
      await reg?.periodicSync?.register(REMINDER_SYNC_TAG, { minInterval: SYNC_INTERVAL_MS });
    } catch {
      // Not granted (a page that is not installed): reminders come from this page's timers only.
    }
  }
}

async function show(reminder: KeptReminder): Promise<void> {
  if (!granted()) return;
  try {
    new Notification(reminder.title, { body: reminder.text, tag: reminder.icon ? `tuber-${reminder.icon}` : undefined, icon: './icons/icon.svg' });
  } catch (error) {
    console.warn('A reminder could not be shown:', error);
  }
}

function granted(): boolean {
  return typeof Notification !== 'undefined' && Notification.permission === 'granted';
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
