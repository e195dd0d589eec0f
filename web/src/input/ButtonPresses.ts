// Presses of the scene's buttons. A finger lifted over the button it went down
// on is a press at once: the browser's own click is not made for a press held
// past its long-press time (a slow thumb, or a busy phone), and a game must not
// drop it. A drag that became a scroll is cancelled by the browser and presses
// nothing. Clicks without a pointer before them (keyboard, screen reader) still
// press; the click that follows a press already made is ignored, and so is
// one at the same spot that lands on another button (the press opened a
// window whose surround now lies under the finger). A button that an open
// window covers presses nothing, by finger or key. Nor does one still fading in
// (a CSS animation named `…-appears` runs on it): a tap meant for what was
// there before, or made before the player could read it, is not a press.

const SLOP_PX = 12;
const CLICK_AFTER_PRESS_MS = 1000;

interface Down {
  button: HTMLButtonElement;
  x: number;
  y: number;
}

export class ButtonPresses {
  private readonly downs = new Map<number, Down>();
  private lastPress: { button: HTMLButtonElement; at: number; x: number; y: number } | null = null;

  constructor(
    private readonly root: HTMLElement,
    private readonly press: (button: HTMLButtonElement) => void,
    /** Whether no open window covers the button. */
    private readonly admits: (button: HTMLButtonElement) => boolean = () => true,
  ) {
    root.addEventListener('pointerdown', (event) => this.onDown(event));
    root.addEventListener('pointerup', (event) => this.onUp(event));
    root.addEventListener('pointercancel', (event) => this.downs.delete(event.pointerId));
    root.addEventListener('click', (event) => this.onClick(event));
  }

  private buttonOf(target: EventTarget | null): HTMLButtonElement | null {
    const button = (target as HTMLElement | null)?.closest?.<HTMLButtonElement>('button[data-id]') ?? null;
    return button && this.root.contains(button) && !button.disabled && !appearing(button) && this.admits(button) ? button : null;
  }

  private onDown(event: PointerEvent): void {
    if (!event.isPrimary || event.button !== 0) return;
    const button = this.buttonOf(event.target);
    if (button) this.downs.set(event.pointerId, { button, x: event.clientX, y: event.clientY });
  }

  private onUp(event: PointerEvent): void {
    const down = this.downs.get(event.pointerId);
    this.downs.delete(event.pointerId);
    if (!down || Math.hypot(event.clientX - down.x, event.clientY - down.y) > SLOP_PX) return;
    // A touch's target stays the element it began on, so ask what is under the finger now.
    const under = document.elementFromPoint(event.clientX, event.clientY);
    if (this.buttonOf(under) !== down.button) return;
    this.lastPress = { button: down.button, at: event.timeStamp, x: event.clientX, y: event.clientY };
    this.press(down.button);
  }

  private onClick(event: MouseEvent): void {
    const button = this.buttonOf(event.target);
    if (!button) return;
    const last = this.lastPress;
    if (last && event.timeStamp - last.at < CLICK_AFTER_PRESS_MS) {
      // A click from a key or a screen reader has no spot (detail 0) and always presses.
      const samePress =
        last.button === button || (event.detail > 0 && Math.hypot(event.clientX - last.x, event.clientY - last.y) <= SLOP_PX);
      if (samePress) {
        this.lastPress = null;
        return;
      }
    }
    this.press(button);
  }
}

function appearing(button: HTMLElement): boolean {
  return button
    .getAnimations()
    .some((a) => a instanceof CSSAnimation && a.animationName.endsWith('-appears') && (a.playState === 'running' || a.playState === 'paused'));
}
