// Shared set-up for the browser tests: Debian's chromium at a phone viewport,
// against the build served by scripts/run-tests.mjs (TUBER_URL).
import assert from 'node:assert/strict';
import { afterEach } from 'node:test';
import { launchChromium, phone } from '../scripts/lib/chromium.mjs';

// Service-worker fetches show up among the context's requests too.
process.env.PW_EXPERIMENTAL_SERVICE_WORKER_NETWORK_EVENTS = '1';

export const baseUrl = process.env.TUBER_URL ?? 'http://127.0.0.1:8080/';
export const origin = new URL(baseUrl).origin;

// Scene names the tests look for.
export const LOADING_SCENE = 'Loading';
export const LOADING_FILL = 'ProgressBar';

export async function startBrowser() {
  return launchChromium();
}

// The page warns once for each picture or sound resources.json lacks; any
// test whose page warned so fails.
const MISSING_RESOURCE = /^No (picture|sound) named /;
const missingResources = [];
afterEach(() => {
  assert.deepEqual(missingResources.splice(0), [], 'the page asked for pictures or sounds resources.json lacks');
});

// A saved game that holds only the end of the guided introduction, sealed as
// the store writes its snapshots.
function snapshotCrc32(text) {
  let crc = ~0;
  for (const byte of new TextEncoder().encode(text)) {
    crc ^= byte;
    for (let k = 0; k < 8; k++) crc = (crc >>> 1) ^ (0xedb88320 & -(crc & 1));
  }
  return (~crc >>> 0).toString(16).padStart(8, '0');
}
const PAST_INTRODUCTION_BODY = 'tuber-store 1\nsave 0\ns\tLearnEnd\tyes\n';
export const PAST_INTRODUCTION = `${PAST_INTRODUCTION_BODY}end 1 ${snapshotCrc32(PAST_INTRODUCTION_BODY)}\n`;

/**
 * A fresh phone context that records every request and console message.
 * Its new games start past the guided introduction, as every test that is
 * not about the introduction wants; `{ introduction: true }` keeps it. Other
 * options add to the phone's context options (a locale, say).
 */
export async function phoneContext(browser, { introduction = false, ...options } = {}) {
  const context = await browser.newContext({ ...phone, ...options });
  if (!introduction) {
    await context.addInitScript(
      ([text, at]) => {
        if (location.origin !== at) return;
        if (localStorage.getItem('tuber.snapshot.a') === null && localStorage.getItem('tuber.snapshot.b') === null)
          localStorage.setItem('tuber.snapshot.a', text);
      },
      [PAST_INTRODUCTION, origin],
    );
  }
  const log = { requests: [], errors: [], warnings: [] };
  context.on('request', (request) => log.requests.push(request.url()));
  context.on('console', (message) => {
    if (message.type() === 'error') log.errors.push(message.text());
    if (message.type() === 'warning') log.warnings.push(message.text());
    if (message.type() === 'warning' && MISSING_RESOURCE.test(message.text())) missingResources.push(message.text());
  });
  context.on('weberror', (error) => log.errors.push(String(error.error())));
  return { context, log };
}

/** Waits until the page runs the scene that follows the loading scene. */
export async function waitForGameScene(page, timeout = 30_000) {
  await page.waitForFunction(
    (loading) => {
      const state = window.__tuber?.state;
      return Boolean(state && state.scene && state.scene !== loading && state.firstGameFrameMs !== null);
    },
    LOADING_SCENE,
    { timeout },
  );
}

export function foreignRequests(urls) {
  return urls.filter((url) => {
    if (url.startsWith('data:') || url.startsWith('blob:')) return false;
    return new URL(url).origin !== origin;
  });
}

/** A phone page with the game scene running. */
export async function openGame(context, url = baseUrl) {
  const page = await context.newPage();
  await page.goto(url);
  await waitForGameScene(page);
  return page;
}

/**
 * Writes store entries ([kind, key, value]), saves, stops the game without
 * the save of a quit (which would write the labels back over them) and
 * reloads, so the game starts from the seeded state.
 */
export async function seedAndReload(page, entries) {
  await page.evaluate((list) => {
    for (const [kind, key, value] of list) {
      if (!window.__tuber.storeSet(kind, key, String(value))) throw new Error(`could not seed ${key}`);
    }
    window.__tuber.save();
    window.__tuber.halt();
  }, entries);
  await page.reload();
  await waitForGameScene(page);
}

/** The text of the first element matching `selector`. */
/** The element named `name` while its window is open (not scaled to nothing). */
export const openSel = (name) => `[data-name="${name}"]:not([data-closed])`;

export function textOf(page, selector) {
  return page.locator(selector).first().evaluate((el) => el.textContent.trim());
}

// Suffix letters of the game's amounts as far as the tests need them.
const SUFFIXES = { '': 1, K: 1e3, M: 1e6, B: 1e9, T: 1e12 };

/** An amount as the game writes it ("7.2K", "12", "0 ") as a number. */
export function amount(text) {
  const match = /^\s*\+?(-?\d+(?:\.\d+)?)\s*([A-Z]*)\s*$/.exec(text);
  if (!match || !(match[2] in SUFFIXES)) throw new Error(`not an amount: "${text}"`);
  return Number(match[1]) * SUFFIXES[match[2]];
}

/** Runs the page's faked clock until the game scene has drawn a frame. */
export async function runToGame(page) {
  for (let i = 0; i < 300; i++) {
    const ready = await page.evaluate(() => {
      const s = window.__tuber?.state;
      return Boolean(s && s.scene && s.scene !== 'Loading' && s.firstGameFrameMs !== null);
    });
    if (ready) return;
    await page.clock.runFor(100);
  }
  throw new Error('the game scene never came');
}

/** A short tap of the finger at the middle of `selector`, as raw touch events. */
export async function fingerTap(page, selector) {
  const r = await page.locator(selector).first().evaluate((el) => el.getBoundingClientRect().toJSON());
  const at = [{ x: r.left + r.width / 2, y: r.top + r.height / 2, id: 1 }];
  const cdp = await page.context().newCDPSession(page);
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: at });
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  await cdp.detach();
}

/** A finger drag from `from` to `to` ({x, y}) in small steps, as raw touch events. */
export async function drag(page, from, to, steps = 12) {
  const cdp = await page.context().newCDPSession(page);
  const point = (t) => [{ x: from.x + (to.x - from.x) * t, y: from.y + (to.y - from.y) * t, id: 1 }];
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: point(0) });
  for (let n = 1; n <= steps; n++) await cdp.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: point(n / steps) });
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  await cdp.detach();
}

/** The words of the elements matching `selector` that a line break cuts in two. */
export function brokenWords(selector) {
  const broken = [];
  for (const el of document.querySelectorAll(selector)) {
    const text = el.querySelector('.txt')?.firstChild;
    if (!text || text.nodeType !== Node.TEXT_NODE) continue;
    const range = document.createRange();
    for (const match of text.data.matchAll(/\S+/g)) {
      range.setStart(text, match.index);
      range.setEnd(text, match.index + match[0].length);
      const lines = new Set([...range.getClientRects()].map((r) => Math.round(r.top)));
      if (lines.size > 1) broken.push(match[0]);
    }
  }
  return broken;
}
