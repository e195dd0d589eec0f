// A short buzz where the device can (most phones' browsers; not iOS Safari).
export function vibrate(): void {
  try {
    if (typeof navigator.vibrate === 'function') navigator.vibrate(200);
  } catch {
    // Some browsers throw when vibration is blocked by policy; a missing buzz is harmless.
  }
}
