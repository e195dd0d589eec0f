// Two localStorage slots hold the newest snapshot and the one before it.
// The store (C++) reads both and keeps the newest clean one; each save is one
// setItem into the other slot, so a write torn by a killed tab never takes
// the last good snapshot with it. What the game could not read is never
// written over before a copy of it is kept aside. Nor does a tab save over a
// game that another tab saved after this one last read or wrote the slots.

export const SLOT_KEYS = ['tuber.snapshot.a', 'tuber.snapshot.b'] as const;
export const QUARANTINE_KEY = 'tuber.snapshot.damaged';
/** The game as it was before the last import, so the player can go back to it. */
export const BEFORE_IMPORT_KEY = 'tuber.snapshot.beforeImport';

export interface KeptSnapshot {
  /** When it was kept (ISO time). */
  at: string;
  snapshot: string;
}

/** The generation of a snapshot that reads cleanly; null for any other text. */
export type GenerationOf = (text: string) => bigint | null;

/**
 * Whether generation `a` was saved after `b`. The store's counter goes round
 * after the largest 64-bit number, and the comparison with it.
 */
export function isNewerGeneration(a: bigint, b: bigint): boolean {
  const ahead = BigInt.asUintN(64, a - b);
  return ahead !== 0n && ahead < 1n << 63n;
}

export class SnapshotSlots {
  private lastGoodSlot = -1;
  /** Each slot's text as this page last read or wrote it: what may be saved over. */
  private seen: string[] = [];
  /** Generation of the game this page plays (null: a fresh game, never saved). */
  private ownGeneration: bigint | null = null;
  private overtaken = false;
  /** Told once when another tab's newer save is found in the slots. */
  onOvertaken: () => void = () => {};
  /** Damaged snapshots not yet kept aside: no save may reuse their slots. */
  private unkept: string[] | null = null;
  /** Set when the slots hold a game this build must not save over. */
  private frozen = false;

  constructor(
    private readonly storage: Storage,
    private readonly generationOf: GenerationOf = () => null,
  ) {}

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

  /** Tells which slot the store restored from (-1: none), of the `texts` it was given. */
  restoredFrom(slot: number, texts: string[]): void {
    this.lastGoodSlot = slot;
    this.seen = [...texts];
    this.ownGeneration = slot >= 0 ? this.generationOf(texts[slot]) : null;
  }

  /** Whether a save from another tab, newer than this page's game, was found in the slots. */
  get isOvertaken(): boolean {
    return this.overtaken;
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
    if (this.overtakenInStorage()) {
      // This page's game is older than the saved one: saving it would undo
      // what was played there. Nothing more is saved from here.
      this.frozen = true;
      this.overtaken = true;
      console.warn('Another tab saved the game after this one: this tab saves nothing more.');
      this.onOvertaken();
      return false;
    }
    const slot = this.lastGoodSlot === 0 ? 1 : 0;
    try {
      this.storage.setItem(SLOT_KEYS[slot], text);
    } catch (error) {
      console.warn('The game could not be saved:', error);
      return false;
    }
    this.lastGoodSlot = slot;
    this.seen[slot] = text;
    this.ownGeneration = this.generationOf(text);
    return true;
  }

  /**
   * Whether a slot holds a clean snapshot this page has not seen whose
   * generation is not older than this page's game: another tab saved it.
   * Only a slot that changed since this page last looked is read again.
   */
  private overtakenInStorage(): boolean {
    const texts = this.read();
    return texts.some((text, slot) => {
      if (text === '' || text === this.seen[slot]) return false;
      const generation = this.generationOf(text);
      if (generation === null) return false;
      return this.ownGeneration === null || !isNewerGeneration(this.ownGeneration, generation);
    });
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
