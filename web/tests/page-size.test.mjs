// The page holds what is shown: a new game's page stays small, the loading
// cover is drawn before any script runs, and each window gets its elements
// as it first opens, keeps them, and opens whole, named and focused.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { baseUrl, phoneContext, startBrowser } from './helpers.mjs';
import { WINDOWS, closeWindows, openSeeded, tap } from './window-tour.mjs';

let browser;
before(async () => {
  browser = await startBrowser();
});
after(async () => {
  await browser?.close();
});

const MAX_ELEMENTS = 3000;

test('the loading cover and its bar are drawn before any script runs', async () => {
  const { context } = await phoneContext(browser);
  const page = await context.newPage();
  await page.route('**/*.js', (route) => route.abort());
  await page.goto(baseUrl);
  const cover = page.locator('#stage [role="progressbar"]');
  assert.ok(await cover.isVisible(), 'the cover shows');
  // The bar's track is drawn at once; its fill grows as the start goes on.
  const bar = await cover.locator('[data-style="progress-bar"]').evaluate((el) => el.getBoundingClientRect().width);
  assert.ok(bar > 100, `the bar is drawn ${bar}px wide`);
  assert.equal(await cover.locator('.pic').count(), 1, 'the bar has its fill');
  await context.close();
});

test('a new game holds no more elements than it shows', async () => {
  const { context } = await phoneContext(browser);
  const page = await context.newPage();
  const counts = [];
  await page.goto(baseUrl);
  // Counted at the first game frame, and again once the game has closed its windows.
  await page.waitForFunction(() => window.__tuber?.state.firstGameFrameMs != null, null, { timeout: 30_000 });
  counts.push(await page.evaluate(() => document.querySelectorAll('*').length));
  await page.waitForTimeout(1000);
  counts.push(await page.evaluate(() => document.querySelectorAll('*').length));
  for (const n of counts) assert.ok(n <= MAX_ELEMENTS, `the page holds ${n} elements`);
  // A window that never opened holds nothing yet; the open biome's producers are there.
  assert.equal(await page.locator('[data-name="AllCards"] [data-id]').count(), 0);
  assert.ok((await page.locator('[data-name="Card_1"]').count()) > 0);
  await context.close();
});

const START = new Date(2024, 0, 1, 12, 0, 0);
const GROWN = [
  ['string', 'AllOI', '2108'],
  ['string', 'AllGold', '4676'],
  ['string', 'Card_1_isAuto', 'yes'],
  ['int', 'Count_Card_1', 8],
  ['int', 'Card_1_level', 1],
  ['int', 'Count_Card_56', 3],
  ['int', 'Card_56_level', 1],
  ['int', 'LevelPlayer', 3],
  ['string', 'OpenBiom_2', 'yes'],
];

/** What the open window `name` on the stage holds; null for a window of the page's own. */
function windowFacts(page, name) {
  return page.evaluate((name) => {
    const win = document.querySelector(`#stage [data-name="${name}"]`);
    if (!win) return null;
    const shown = (el) => el.getClientRects().length > 0 && getComputedStyle(el).visibility !== 'hidden';
    const buttons = Array.from(win.querySelectorAll('button')).filter(shown);
    const title = document.getElementById(win.getAttribute('aria-labelledby') ?? '');
    const titled = Array.from(win.querySelectorAll('[data-style~="title"]')).some((t) => t.closest('[data-style~="window-sliding"], [data-style~="window-plain"]') === win);
    return {
      open: !win.hasAttribute('data-closed'),
      role: win.getAttribute('role'),
      titled,
      title: title && win.contains(title) ? title.textContent.trim() : '',
      buttons: buttons.length,
      unnamed: buttons
        .filter((b) => !(b.getAttribute('aria-label') ?? b.textContent).trim())
        .map((b) => b.closest('[data-name]')?.dataset.name),
      focusInside: win.contains(document.activeElement),
      marked: win.querySelector('[data-id]')?.__seen === true,
    };
  }, name);
}

test('each window opens whole, named and focused, and keeps its elements when it opens again', async () => {
  const { context } = await phoneContext(browser);
  const page = await openSeeded(context, START, GROWN);
  const onStage = [];
  for (const [name, taps] of WINDOWS) {
    await closeWindows(page);
    for (const step of taps) await tap(page, step);
    const facts = await windowFacts(page, name);
    if (!facts) continue;
    onStage.push([name, taps]);
    assert.ok(facts.open, `${name} is open`);
    assert.equal(facts.role, 'dialog', name);
    if (facts.titled) assert.ok(facts.title, `${name} is labelled by its title`);
    assert.ok(facts.buttons > 0, `${name} shows its controls`);
    assert.deepEqual(facts.unnamed, [], `${name}'s controls are named`);
    assert.ok(facts.focusInside, `the focus is in ${name}`);
    // Marked now, the same element must be there when the window opens again.
    await page.evaluate((name) => {
      document.querySelector(`#stage [data-name="${name}"] [data-id]`).__seen = true;
    }, name);
  }
  assert.ok(onStage.length >= 8, `the tour opens the game's windows (${onStage.length})`);
  for (const [name, taps] of onStage) {
    await closeWindows(page);
    for (const step of taps) await tap(page, step);
    assert.ok((await windowFacts(page, name)).marked, `${name} kept its elements`);
  }
  await context.close();
});
