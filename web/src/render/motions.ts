// One-off motions the game hands to the page (a number pop-up's jump and
// fade): played as Web Animations of translate, opacity and filter, which the
// browser runs on its compositor, so a moving pop-up costs no message and no
// page work per frame. The game tells the node's place again when it ends.

import type { MotionSpec } from '../bridge/protocol';

export class Motions {
  private readonly playing = new WeakMap<HTMLElement, Animation[]>();

  /**
   * Plays `spec` on a node's element (the shift, and the fade when the two
   * keep time together; otherwise the fade plays on its text),
   * replacing what played there; `sinceMs` is when the game started it
   * (performance.now()), so a motion that waited under a closed window goes
   * on from where it would be.
   */
  play(el: HTMLElement, text: HTMLElement | null, spec: MotionSpec, sinceMs: number): void {
    for (const animation of this.playing.get(el) ?? []) animation.cancel();
    this.playing.delete(el);
    if (typeof el.animate !== 'function') return;
    const started: Animation[] = [];
    const elapsed = Math.max(0, performance.now() - sinceMs);
    const shift = spec.shift ? spec.shift.frames.map(shiftFrame) : null;
    const fade = spec.fade ? spec.fade.frames.map(fadeFrame) : null;
    if (spec.shift && shift && spec.fade && fade && spec.shift.duration === spec.fade.duration && shift.length === fade.length) {
      // One animation of both: the browser then updates one element per frame, not two.
      started.push(run(el, shift.map((frame, k) => ({ ...frame, ...fade[k] })), spec.shift.duration, elapsed));
    } else {
      if (spec.shift && shift) started.push(run(el, shift, spec.shift.duration, elapsed));
      if (spec.fade && fade && text) started.push(run(text, fade, spec.fade.duration, elapsed));
    }
    if (started.length > 0) this.playing.set(el, started);
  }
}

const shiftFrame = ([x, y, z]: number[]): Keyframe => ({ translate: `${x}px ${-y}px ${-(z ?? 0)}px` });
const fadeFrame = ([opacity, brightness]: number[]): Keyframe => ({ opacity: String(opacity), filter: `brightness(${brightness})` });

function run(target: HTMLElement, keyframes: Keyframe[], seconds: number, elapsedMs: number): Animation {
  // Held at its last frame until the game tells where the node ends.
  const animation = target.animate(keyframes, { duration: seconds * 1000, easing: 'linear', fill: 'forwards' });
  if (elapsedMs > 0) animation.currentTime = Math.min(elapsedMs, seconds * 1000);
  return animation;
}
