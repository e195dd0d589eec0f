// Two localStorage slots hold the newest snapshot and the one before it.
// The store (C++) reads both and keeps the newest clean one; each save is one
// setItem into the other slot, so a write torn by a killed tab never takes
// the last good snapshot with it. What the game could not read is never
// written over before a copy of it is kept aside.

export const SLOT_KEYS = ['tuber.snapshot.a', 'tuber.snapshot.b'] as const;
export const QUARANTINE_KEY = 'tuber.snapshot.damaged';
/** The game as it was before the last import, so the player can go back to it. */
export const BEFORE_IMPORT_KEY = 'tuber.snapshot.beforeImport';

export interface KeptSnapshot {
  /** When it was kept (ISO time). */
  at: string;
  snapshot: string;
}

export class SnapshotSlots {
  private lastGoodSlot = -1;
  /** Damaged snapshots not yet kept aside: no save may reuse their slots. */
  private unkept: string[] | null = null;
  /** Set when the slots hold a game this build must not save over. */
  private frozen = false;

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
   * the fresh game's saves reuse the slots. Returns false when storage
   * refused; the slots then stay untouched and each later save tries again
   * first.
   */
  quarantine(texts: string[]): boolean {
    this.unkept = texts;
    return this.keepAside();
  }

  /** Whether damaged snapshots still wait to be kept aside (saves are held until then). */
  get holdingDamaged(): boolean {
    return this.unkept !== null;
  }

  /** No save from this page may reach the slots (a newer build's game is in them). */
  freeze(): void {
    this.frozen = true;
  }

  /** Writes a snapshot with one setItem; false (and a warning) when it may not or storage refuses. */
  save(text: string): boolean {
    if (this.frozen) return false;
    if (this.unkept && !this.keepAside()) return false;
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

  /** The text of the snapshot saved last (or restored from), "" when there is none. */
  newest(): string {
    if (this.lastGoodSlot < 0) return '';
    return this.read()[this.lastGoodSlot];
  }

  /** Keeps `snapshot` as the game from before an import (one setItem); false when storage refused. */
  keepBeforeImport(snapshot: string): boolean {
    try {
      this.storage.setItem(BEFORE_IMPORT_KEY, JSON.stringify({ at: new Date().toISOString(), snapshot }));
      return true;
    } catch (error) {
      console.warn('The current game could not be kept before the import:', error);
      return false;
    }
  }

  beforeImport(): KeptSnapshot | null {
    try {
      const parsed: unknown = JSON.parse(this.storage.getItem(BEFORE_IMPORT_KEY) ?? 'null');
      if (!parsed || typeof parsed !== 'object') return null;
      const { at, snapshot } = parsed as Partial<KeptSnapshot>;
      return typeof at === 'string' && typeof snapshot === 'string' && snapshot !== '' ? { at, snapshot } : null;
    } catch {
      return null;
    }
  }

  /**
   * Makes `snapshot` the only saved game: written into the slot that is not
   * the last good one, and only then is that one dropped, so a refused write
   * changes nothing. No save from this page may follow (the page restarts).
   */
  replaceAll(snapshot: string): boolean {
    if (this.frozen) return false;
    const slot = this.lastGoodSlot === 0 ? 1 : 0;
    try {
      this.storage.setItem(SLOT_KEYS[slot], snapshot);
    } catch (error) {
      console.warn('The imported game could not be saved:', error);
      return false;
    }
    try {
      this.storage.removeItem(SLOT_KEYS[1 - slot]);
    } catch (error) {
      // Both would compete at the next start: the game's next save goes over
      // the imported one again, as over any slot that is not the last good one.
      console.warn('The previous saved game could not be dropped:', error);
      return false;
    }
    this.frozen = true;
    return true;
  }

  private keepAside(): boolean {
    if (!this.unkept) return true;
    // A copy kept earlier stays: the next free key takes this one.
    let key = QUARANTINE_KEY;
    try {
      for (let n = 2; this.storage.getItem(key) !== null; n++) key = `${QUARANTINE_KEY}.${n}`;
      this.storage.setItem(key, JSON.stringify({ at: new Date().toISOString(), snapshots: this.unkept }));
    } catch (error) {
      console.warn('The damaged saved games could not be kept aside:', error);
      return false;
    }
    this.unkept = null;
    return true;
  }
}
