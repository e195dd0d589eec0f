// The page as a phone app: a finger drag and the mouse wheel scroll the table
// and the windows, nothing invisible catches touches, and a window closes
// with its close button, Escape and the browser's Back (which never leaves
// the game while a window is open).
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { baseUrl, drag, fingerTap, openGame, openSel, phoneContext, seedAndReload, startBrowser } from './helpers.mjs';

let browser;
before(async () => {
  browser = await startBrowser();
});
after(async () => {
  await browser?.close();
});

const s = (key, value) => ['string', key, value];

// Seven producers open: the first biome's list runs well below the screen.
const GROWN = [['int', 'LevelPlayer', 2], s('LearnEnd', 'yes'), s('CurrentComrades', '120')];
for (let n = 1; n <= 7; n++) GROWN.push(s(`Card_${n}_isOpen`, 'yes'), s(`Card_${n}_isOpenFirst`, 'yes'), s(`Card_${n}_allCount`, '30'));

const closedSel = (name) => `[data-name="${name}"][data-closed]`;

/** Taps `opener` and waits until window `name` is open and its panel has slid into place. */
async function openWindow(page, opener, name) {
  await fingerTap(page, `[data-name="${opener}"]`);
  await page.waitForSelector(openSel(name), { state: 'attached' });
  await page.waitForTimeout(400);
}

const scrollTop = (page, selector) => page.locator(selector).first().evaluate((el) => el.scrollTop);

async function grownGame(viewport) {
  const { context, log } = await phoneContext(browser);
  const page = await openGame(context);
  if (viewport) await page.setViewportSize(viewport);
  await seedAndReload(page, GROWN);
  // The cover has turned away and is gone.
  await page.locator('[data-name="Cover_Front"]').waitFor({ state: 'hidden', timeout: 10_000 });
  return { context, log, page };
}

test('nothing invisible catches touches once the game runs: the turned cover is gone', async () => {
  const { context, log, page } = await grownGame();
  const hit = await page.evaluate(() => {
    const stage = document.getElementById('stage').getBoundingClientRect();
    const points = [0.3, 0.5, 0.7].map((f) => [stage.left + stage.width / 2, stage.top + stage.height * f]);
    return points.map(([x, y]) => document.elementFromPoint(x, y)?.closest('[data-name]')?.dataset.name ?? null);
  });
  assert.ok(!hit.includes('Cover_Front'), `under the finger: ${hit}`);
  assert.deepEqual(log.errors, []);
  await context.close();
});

test('a finger drag scrolls the grown table, the wheel too, and the card it brings up takes a tap', async () => {
  const { context, log, page } = await grownGame();
  const tab = '[data-name="Tab_1"]';
  assert.equal(await scrollTop(page, tab), 0);
  // From the foot of the table (above the missions panel) up.
  const table = await page.locator(tab).boundingBox();
  await drag(page, { x: 200, y: table.y + table.height - 20 }, { x: 200, y: table.y + table.height - 420 });
  await page.waitForFunction((sel) => document.querySelector(sel).scrollTop > 150, tab, { timeout: 5_000 });
  const afterFinger = await scrollTop(page, tab);

  await page.mouse.move(200, 500);
  await page.mouse.wheel(0, 400);
  await page.waitForFunction(([sel, from]) => document.querySelector(sel).scrollTop > from + 100, [tab, afterFinger], { timeout: 5_000 });

  // The last card, out of reach before, now answers a tap on its panel.
  const last = '[data-name="Card_7"] [data-name="Panel"]';
  await page.locator(last).scrollIntoViewIfNeeded();
  const timer = '[data-name="Card_7"] [data-name="Timer"]';
  const before = await page.locator(timer).textContent();
  await fingerTap(page, last);
  await page.waitForFunction(
    ([sel, was]) => Number(document.querySelector(sel)?.dataset.fill ?? 0) > 0 || document.querySelector(was.sel).textContent !== was.text,
    ['[data-name="Card_7"] [data-name="Cycle_fill"]', { sel: timer, text: before }],
    { timeout: 5_000 },
  );
  assert.deepEqual(log.errors, []);
  await context.close();
});

test('a finger lifted without a click still presses; a drag that scrolls presses nothing', async () => {
  const { context, log, page } = await grownGame();
  const fill = (n) => page.evaluate((sel) => Number(document.querySelector(sel)?.dataset.fill ?? 0), `[data-name="Card_${n}"] [data-name="Cycle_fill"]`);
  const running = (n) =>
    page.waitForFunction((sel) => Number(document.querySelector(sel)?.dataset.fill ?? 0) > 0, `[data-name="Card_${n}"] [data-name="Cycle_fill"]`, { timeout: 5_000 });

  // A phone's browser makes no click of a touch held past its long-press time
  // (headless chromium always does, so the finger is played here as the
  // pointer events alone); the game still takes it.
  await page.locator('[data-name="Card_1"] [data-name="Panel"]').evaluate((el) => {
    const r = el.getBoundingClientRect();
    const at = { bubbles: true, cancelable: true, pointerId: 7, pointerType: 'touch', isPrimary: true, button: 0, clientX: r.left + r.width / 2, clientY: r.top + r.height / 2 };
    el.dispatchEvent(new PointerEvent('pointerdown', at));
    el.dispatchEvent(new PointerEvent('pointerup', at));
  });
  await running(1);

  // A drag that starts on the second producer's panel scrolls the table and starts nothing there.
  const tab = '[data-name="Tab_1"]';
  const r = await page.locator('[data-name="Card_2"] [data-name="Panel"]').evaluate((el) => el.getBoundingClientRect().toJSON());
  const x = r.left + r.width / 2;
  await drag(page, { x, y: r.top + r.height / 2 }, { x, y: r.top + r.height / 2 - 200 });
  await page.waitForFunction((sel) => document.querySelector(sel).scrollTop > 50, tab, { timeout: 5_000 });
  await page.waitForTimeout(300);
  assert.equal(await fill(2), 0, 'the dragged-over producer runs no cycle');
  assert.deepEqual(log.errors, []);
  await context.close();
});

test('a window taller than a small phone scrolls with a finger and the wheel', async () => {
  const { context, log, page } = await grownGame({ width: 320, height: 568 });
  // The settings list is longer than a small phone (the comrade upgrades fit it).
  await openWindow(page, 'Level', 'MainMenu');
  await openWindow(page, 'Button_settings', 'Settings');
  const panel = '[data-name="Settings_list"]';
  const sizes = await page.locator(panel).evaluate((el) => ({ scroll: el.scrollHeight, client: el.clientHeight }));
  assert.ok(sizes.scroll > sizes.client + 20, `the window has more than it shows: ${JSON.stringify(sizes)}`);
  const r = await page.locator(panel).evaluate((el) => el.getBoundingClientRect().toJSON());
  await drag(page, { x: r.left + r.width / 2, y: r.bottom - 40 }, { x: r.left + r.width / 2, y: r.top + 60 });
  await page.waitForFunction((sel) => document.querySelector(sel).scrollTop > 20, panel, { timeout: 5_000 });
  const afterFinger = await scrollTop(page, panel);
  await page.locator(panel).evaluate((el) => {
    el.scrollTop = 0;
  });
  await page.mouse.move(r.left + r.width / 2, r.top + r.height / 2);
  await page.mouse.wheel(0, 300);
  await page.waitForFunction((sel) => document.querySelector(sel).scrollTop > 20, panel, { timeout: 5_000 });
  assert.ok(afterFinger > 20);
  assert.deepEqual(log.errors, []);
  await context.close();
});

test('Escape and Back close the window on top as its close button does; Back never leaves the game', async () => {
  const { context, log, page } = await grownGame();
  const url = page.url();
  const frames = () => page.evaluate(() => window.__tuber.state.frames);

  // Escape: the main menu, then settings over it, closed top first.
  await openWindow(page, 'Level', 'MainMenu');
  await openWindow(page, 'Button_settings', 'Settings');
  await page.keyboard.press('Escape');
  await page.waitForSelector(closedSel('Settings'), { state: 'attached' });
  assert.equal(await page.locator(openSel('MainMenu')).count(), 1, 'the menu under settings stays');
  await page.keyboard.press('Escape');
  await page.waitForSelector(closedSel('MainMenu'), { state: 'attached' });

  // Back: the same two windows, one press each, and the page stays.
  await openWindow(page, 'Level', 'MainMenu');
  await openWindow(page, 'Button_settings', 'Settings');
  await page.goBack({ waitUntil: 'commit' }).catch(() => null);
  await page.waitForSelector(closedSel('Settings'), { state: 'attached' });
  assert.equal(await page.locator(openSel('MainMenu')).count(), 1);
  await page.goBack({ waitUntil: 'commit' }).catch(() => null);
  await page.waitForSelector(closedSel('MainMenu'), { state: 'attached' });
  assert.equal(page.url(), url);
  const running = await frames();
  await page.waitForFunction((n) => window.__tuber.state.frames > n, running);

  // A window closed by its button takes its history entry with it: the next
  // window's Back closes that window, not nothing.
  await openWindow(page, 'Button_comrades', 'UpdateComrades');
  await fingerTap(page, '[data-name="UpdateComrades_close"]');
  await page.waitForSelector(closedSel('UpdateComrades'), { state: 'attached' });
  await page.waitForTimeout(100);
  await openWindow(page, 'Level', 'MainMenu');
  await page.goBack({ waitUntil: 'commit' }).catch(() => null);
  await page.waitForSelector(closedSel('MainMenu'), { state: 'attached' });
  assert.equal(page.url(), url);
  assert.deepEqual(log.errors, []);
  await context.close();
});

test('a tap right after a window closes reaches what lies under it', async () => {
  const { context, log, page } = await grownGame();
  await openWindow(page, 'Level', 'MainMenu');
  await fingerTap(page, '[data-name="MainMenu_close"]');
  await page.waitForSelector(closedSel('MainMenu'), { state: 'attached' });
  // The comrades button lay under the menu's backdrop.
  await fingerTap(page, '[data-name="Button_comrades"]');
  await page.waitForSelector(openSel('UpdateComrades'), { timeout: 3_000 });
  assert.deepEqual(log.errors, []);
  await context.close();
});
