// Looped animations the game hands to the page (twinkling stars, a blinking
// light, a scrolling background): started once as Web Animations of opacity
// and transform, which the browser runs on its compositor, so they cost no
// page work per frame. A loop is paused while its node is hidden or inside a
// closed window, and goes on from there when it is seen again.

import type { LoopSpec } from '../bridge/protocol';

export class Loops {
  private readonly running = new Map<HTMLElement, Animation>();

  get size(): number {
    return this.running.size;
  }

  /**
   * Starts `spec` on the node's element (or stops it, for null). A loop that
   * shifts the picture moves the picture layer, which CSS lays out two node
   * widths wide over a repeating picture: one picture width is half of it.
   */
  play(el: HTMLElement, picture: HTMLElement | null, spec: LoopSpec | null): void {
    this.running.get(el)?.cancel();
    this.running.delete(el);
    if (!spec || spec.frames.length < 2 || !(spec.duration > 0) || typeof el.animate !== 'function') return;
    const shifts = spec.frames.some((f) => f.shift !== undefined);
    const target = shifts && picture ? picture : el;
    const keyframes = spec.frames.map((f) => {
      const frame: Keyframe = { offset: Math.min(1, Math.max(0, f.offset)) };
      if (f.scale !== undefined) frame.scale = String(f.scale);
      if (f.opacity !== undefined) frame.opacity = String(f.opacity);
      if (f.shift !== undefined) frame.translate = `${f.shift * 50}% 0`;
      return frame;
    });
    const animation = target.animate(keyframes, {
      duration: spec.duration * 1000,
      delay: Math.max(0, spec.delay) * 1000,
      iterations: Infinity,
      // Before its first cycle a star is as small as it starts.
      fill: 'backwards',
    });
    this.running.set(el, animation);
    this.hold(el, animation);
  }

  /** Something was shown, hidden, opened or closed: each loop runs only where it is seen. */
  sync(): void {
    for (const [el, animation] of this.running) {
      if (!el.isConnected) {
        animation.cancel();
        this.running.delete(el);
      } else {
        this.hold(el, animation);
      }
    }
  }

  clear(): void {
    for (const animation of this.running.values()) animation.cancel();
    this.running.clear();
  }

  private hold(el: HTMLElement, animation: Animation): void {
    const unseen = el.closest('[hidden], [data-closed]') !== null;
    if (unseen && animation.playState === 'running') animation.pause();
    else if (!unseen && animation.playState === 'paused') animation.play();
  }
}
