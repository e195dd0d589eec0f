// One tab plays the game at a time. The tab that plays holds a Web Lock for
// as long as it does; another tab may ask it over a BroadcastChannel to save
// and let go, and waits in the lock's queue until it has. A browser without
// Web Locks (a page not served securely) lets every tab play: the slots' own
// check still keeps an older game from being saved over a newer one.

const LOCK_NAME = 'tuber.game';
const CHANNEL_NAME = 'tuber.tabs';
// Without locks nobody may answer an ask: a tab that asked goes on after this long.
const UNANSWERED_MS = 1500;

type TabMessage = { kind: 'let-go' } | { kind: 'gone' };

export class TabOwnership {
  private release: (() => void) | null = null;
  private owns = false;
  private queued = false;
  private readonly channel: BroadcastChannel | null;
  private asked: () => void = () => {};
  private gone: (() => void) | null = null;

  constructor(private readonly locks: LockManager | undefined = navigator.locks) {
    this.channel = typeof BroadcastChannel === 'function' ? new BroadcastChannel(CHANNEL_NAME) : null;
    this.channel?.addEventListener('message', (event: MessageEvent<TabMessage>) => {
      if (event.data?.kind === 'let-go' && this.owns) this.asked();
      else if (event.data?.kind === 'gone') this.gone?.();
    });
  }

  /** Whether tabs can tell which of them plays (the browser has Web Locks here). */
  get locking(): boolean {
    return this.locks !== undefined;
  }

  /** Takes the game if no other tab has it; true when this tab plays it now. */
  claim(): Promise<boolean> {
    const locks = this.locks;
    if (!locks) {
      console.warn('This browser cannot tell tabs apart here: each tab plays, and none saves over a newer game.');
      this.owns = true;
      return Promise.resolve(true);
    }
    return new Promise((resolve) => {
      locks
        .request(LOCK_NAME, { ifAvailable: true }, (lock) => {
          resolve(lock !== null);
          return lock ? this.hold() : undefined;
        })
        .catch((error: unknown) => {
          // The lock could not be asked for at all: play, as without locks.
          console.warn('The game could not be claimed for this tab:', error);
          this.owns = true;
          resolve(true);
        });
    });
  }

  /** Waits for the game (once); `granted` runs when this tab owns it. */
  wait(granted: () => void): void {
    if (this.queued) return;
    this.queued = true;
    const locks = this.locks;
    if (!locks) {
      // The tab that was asked has saved, or no tab was there to answer.
      const once = () => {
        this.gone = null;
        clearTimeout(timer);
        granted();
      };
      const timer = window.setTimeout(once, UNANSWERED_MS);
      this.gone = once;
      return;
    }
    void locks.request(LOCK_NAME, () => {
      granted();
      return this.hold();
    });
  }

  /** Asks the tab that plays the game to save and let go. */
  askToLetGo(): void {
    this.channel?.postMessage({ kind: 'let-go' } satisfies TabMessage);
  }

  /** What this tab does when another asks for the game: save, then call letGo(). */
  onAsked(handler: () => void): void {
    this.asked = handler;
  }

  /** Gives the game up: the next tab in the queue comes in. */
  letGo(): void {
    this.owns = false;
    this.release?.();
    this.release = null;
    this.channel?.postMessage({ kind: 'gone' } satisfies TabMessage);
  }

  private hold(): Promise<void> {
    this.owns = true;
    return new Promise((resolve) => {
      this.release = resolve;
    });
  }
}
