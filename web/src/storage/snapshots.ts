// Two localStorage slots hold the newest snapshot and the one before it.
// The store (C++) reads both and keeps the newest clean one; each save is one
// setItem into the other slot, so a write torn by a killed tab never takes
// the last good snapshot with it.

export const SLOT_KEYS = ['tuber.snapshot.a', 'tuber.snapshot.b'] as const;
export const QUARANTINE_KEY = 'tuber.snapshot.damaged';

export class SnapshotSlots {
  private lastGoodSlot = -1;

  constructor(private readonly storage: Storage) {}

  /** Both slots' texts ("" when empty or unreadable), in slot order. */
  read(): string[] {
    return SLOT_KEYS.map((key) => {
      try {
        return this.storage.getItem(key) ?? '';
      } catch (error) {
        console.warn(`Saved game in ${key} could not be read:`, error);
        return '';
      }
    });
  }

  /** Tells which slot the store restored from (-1: none). */
  restoredFrom(slot: number): void {
    this.lastGoodSlot = slot;
  }

  /**
   * Every saved snapshot was damaged: keep them aside, in one setItem, before
   * the fresh game's saves reuse the slots.
   */
  quarantine(texts: string[]): void {
    try {
      this.storage.setItem(QUARANTINE_KEY, JSON.stringify({ at: new Date().toISOString(), snapshots: texts }));
    } catch (error) {
      console.warn('The damaged saved games could not be kept aside:', error);
    }
  }

  /** Writes a snapshot with one setItem; false (and a warning) when storage refuses. */
  save(text: string): boolean {
    const slot = this.lastGoodSlot === 0 ? 1 : 0;
    try {
      this.storage.setItem(SLOT_KEYS[slot], text);
    } catch (error) {
      console.warn('The game could not be saved:', error);
      return false;
    }
    this.lastGoodSlot = slot;
    return true;
  }
}
