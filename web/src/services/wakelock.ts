// Keeps the screen on while the game asks for it and the page is visible;
// browsers drop the lock whenever the page hides, so it is taken again on return.

interface Sentinel {
  release(): Promise<void>;
}

export class WakeLock {
  private wanted = false;
  private sentinel: Sentinel | null = null;

  want(on: boolean): void {
    this.wanted = on;
    if (on) void this.acquire();
    else void this.release();
  }

  onVisible(): void {
    if (this.wanted) void this.acquire();
  }

  private async acquire(): Promise<void> {
    const api = (navigator as Navigator & { wakeLock?: { request(type: 'screen'): Promise<Sentinel> } }).wakeLock;
    if (!api || this.sentinel || document.visibilityState !== 'visible') return;
    try {
      this.sentinel = await api.request('screen');
      (this.sentinel as unknown as EventTarget).addEventListener?.('release', () => (this.sentinel = null));
    } catch {
      // Refused (battery saver, no gesture yet): the screen may dim, nothing else changes.
    }
  }

  private async release(): Promise<void> {
    const s = this.sentinel;
    this.sentinel = null;
    await s?.release().catch(() => undefined);
  }
}
