import type { LocalTime } from './bridge/protocol';

// Tests move the page's clock by storing an offset before a reload; a live
// override on window wins so a test can also shift time without reloading.
const OFFSET_KEY = 'tuber.clockOffsetMs';

declare global {
  interface Window {
    __tuberClockOffset?: number;
  }
}

function storedOffset(): number {
  try {
    const raw = localStorage.getItem(OFFSET_KEY);
    const value = raw === null ? 0 : Number(raw);
    return Number.isFinite(value) ? value : 0;
  } catch {
    return 0;
  }
}

const bootOffset = storedOffset();

/** Milliseconds since the epoch as the game sees them. */
export function nowMs(): number {
  const live = window.__tuberClockOffset;
  const offset = typeof live === 'number' && Number.isFinite(live) ? live : bootOffset;
  return Date.now() + offset;
}

/** The local civil date-time of the game's clock. */
export function localNow(): LocalTime {
  const t = new Date(nowMs());
  return {
    y: t.getFullYear(),
    m: t.getMonth() + 1,
    d: t.getDate(),
    h: t.getHours(),
    min: t.getMinutes(),
    s: t.getSeconds(),
    ms: t.getMilliseconds(),
  };
}

/** Milliseconds from the game's now until a local civil time (negative if past). */
export function msUntil(when: LocalTime): number {
  const target = new Date(when.y, when.m - 1, when.d, when.h, when.min, when.s, when.ms).getTime();
  return target - nowMs();
}
