// Two tabs of one browser never save over each other: one tab plays the game,
// another says so and takes over only once the first has saved and let go,
// and a tab whose game is older than the saved one saves nothing.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { baseUrl, openGame, phoneContext, seedAndReload, startBrowser, waitForGameScene } from './helpers.mjs';

const SLOTS = ['tuber.snapshot.a', 'tuber.snapshot.b'];
const COUNT = '[data-name="Card_1"] [data-name="All_count_object"]';
const BUY = '[data-name="Card_1"] [data-name="Buy_button"]';

let browser;
before(async () => {
  browser = await startBrowser();
});
after(async () => {
  await browser?.close();
});

const generation = (text) => BigInt(/^save (\d+)$/m.exec(text ?? '')?.[1] ?? -1);
const entry = (text, key) => new RegExp(`^s\\t${key}\\t(.*)$`, 'm').exec(text ?? '')?.[1];
const slotsOf = (page) => page.evaluate((keys) => keys.map((k) => localStorage.getItem(k)), SLOTS);
/** The units of the first producer in the newest saved game. */
async function savedCount(page) {
  const [a, b] = await slotsOf(page);
  return entry(generation(a) > generation(b) ? a : b, 'Card_1_allCount')?.trim();
}
const countOf = (page) => page.locator(COUNT).first().evaluate((el) => el.textContent.trim());
const dialog = (page, which) => page.locator(`[data-name="OtherTab"][data-case="${which}"]`);

/** A game with potato and comrades enough for a unit of the first producer. */
async function openSeededGame(context) {
  const page = await openGame(context);
  await seedAndReload(page, [
    ['string', 'CurrentPotato_All_potato_1', '50'],
    ['string', 'CurrentComrades', '40'],
  ]);
  return page;
}

/**
 * Buys the second unit of the first producer: the progress each test must
 * keep. The player plays in the tab in front (one behind gets few frames),
 * once the game's buy check has run a first time after the start.
 */
async function earnUnit(page) {
  await page.bringToFront();
  await page.waitForFunction((sel) => {
    const started = window.__tuber.state.firstGameFrameMs;
    return started !== null && performance.now() - started > 1000 && document.querySelector(sel)?.closest('button')?.disabled === false;
  }, BUY);
  await page.evaluate((sel) => document.querySelector(sel).closest('button').click(), BUY);
  await page.waitForFunction((sel) => document.querySelector(sel)?.textContent.trim() === '2', COUNT);
}

/** The page as the browser shows it when its tab goes to the background or comes back. */
function setVisibility(page, state) {
  return page.evaluate((value) => {
    Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => value });
    document.dispatchEvent(new Event('visibilitychange'));
  }, state);
}

/** Waits until the tab that played has let go of the game (closing takes a moment). */
async function untilNoTabPlays(page) {
  for (let i = 0; i < 100; i++) {
    if (await page.evaluate(async () => (await navigator.locks.query()).held.length === 0)) return;
    await page.waitForTimeout(50);
  }
  throw new Error('a tab still holds the game');
}

/** The page has started: its game runs, or it says another tab has it. */
const booted = (page) =>
  page.waitForFunction(() => document.querySelector('[data-name="OtherTab"]') || window.__tuber?.state.firstGameFrameMs != null);

/** The dialog is up, in the game's language, with the focus on its one button. */
async function assertDialog(page, which) {
  const shown = dialog(page, which);
  await shown.waitFor();
  const key = `tabs_${which.replace('-', '_')}_title`;
  const seen = await shown.evaluate((panel, titleKey) => {
    const t = (k) => window.__tuber.bridge.text(`Localization.${k}`);
    const button = panel.querySelector('button');
    return {
      role: panel.getAttribute('role'),
      title: document.getElementById(panel.getAttribute('aria-labelledby'))?.textContent,
      button: button.textContent,
      focused: document.activeElement === button,
      stageInert: document.getElementById('stage').inert,
      expected: { title: t(titleKey), button: t('tabs_play_here') },
    };
  }, key);
  assert.equal(seen.role, 'alertdialog');
  assert.equal(seen.title, seen.expected.title);
  assert.notEqual(seen.title, `Localization.${key}`, 'the text is in the tables');
  assert.equal(seen.button, seen.expected.button);
  assert.ok(seen.focused, 'the focus is on the button');
  assert.ok(seen.stageInert, 'the game behind it takes no input');
  await page.keyboard.press('Tab');
  assert.ok(await shown.evaluate((panel) => panel.contains(document.activeElement)), 'Tab stays in the dialog');
  return seen;
}

/** Presses "play here" and waits for the page to come back playing. */
async function playHere(page) {
  const reloaded = page.waitForEvent('load');
  await page.locator('[data-name="OtherTab"] button').click();
  await reloaded;
  await waitForGameScene(page);
}

test('a background tab that resumes and saves writes nothing over the tab that plays', async () => {
  const { context, log } = await phoneContext(browser);
  const first = await openSeededGame(context);
  const second = await context.newPage();
  await second.goto(baseUrl);
  await booted(second);

  await earnUnit(first);
  await setVisibility(first, 'hidden'); // paused: saved
  const saved = await slotsOf(first);
  assert.equal(await savedCount(first), '2');

  // The second tab comes to the front, goes back and is reloaded: no save of it.
  await setVisibility(second, 'visible');
  await setVisibility(second, 'hidden');
  await setVisibility(second, 'visible');
  await second.reload();
  await booted(second);
  assert.deepEqual(await slotsOf(second), saved, 'the slots are as the first tab left them');
  assert.equal(await savedCount(second), '2');
  await assertDialog(second, 'elsewhere');

  // Taking over: the first tab saves, lets go and says so; the second plays on from its save.
  await playHere(second);
  assert.equal(await countOf(second), '2');
  await assertDialog(first, 'taken-over');
  assert.deepEqual(log.errors, []);
  await context.close();
});

test('a tab taken over saves nothing more, by autosave or on closing', async () => {
  const { context, log } = await phoneContext(browser, { locale: 'ru-RU' });
  const first = await openSeededGame(context);
  const second = await context.newPage();
  await second.goto(baseUrl);
  const { title } = await assertDialog(second, 'elsewhere');
  assert.match(title, /[а-яё]/i, 'in the game\'s language');

  await playHere(second);
  await assertDialog(first, 'taken-over');
  await earnUnit(second);
  await setVisibility(second, 'hidden');
  assert.equal(await savedCount(second), '2');

  // The first tab's timer and its closing come while the second plays.
  const saved = await slotsOf(first);
  await first.evaluate(() => {
    window.__tuber.autosave();
    window.__tuber.save();
  });
  assert.deepEqual(await slotsOf(first), saved);
  await first.reload(); // pagehide of the tab taken over
  await assertDialog(first, 'elsewhere');
  assert.equal(await savedCount(first), '2');

  // The second closes: the first, shown again, comes in with what it saved.
  await second.close({ runBeforeUnload: true });
  await untilNoTabPlays(first);
  const reloaded = first.waitForEvent('load');
  await setVisibility(first, 'visible');
  await reloaded;
  await waitForGameScene(first);
  assert.equal(await countOf(first), '2');
  assert.deepEqual(log.errors, []);
  await context.close();
});

test('a background tab whose first tab closed comes in with what that tab saved', async () => {
  const { context, log } = await phoneContext(browser);
  const first = await openSeededGame(context);
  const second = await context.newPage();
  await second.goto(baseUrl);
  await setVisibility(second, 'hidden');
  await assertDialog(second, 'elsewhere');
  // A reload of the tab that plays leaves the game with it, not with the tab out of sight.
  await first.reload();
  await waitForGameScene(first);

  await earnUnit(first);
  await first.close({ runBeforeUnload: true });
  await untilNoTabPlays(second);
  assert.equal(await dialog(second, 'elsewhere').count(), 1, 'out of sight, it waits');
  const reloaded = second.waitForEvent('load');
  await setVisibility(second, 'visible');
  await reloaded;
  await waitForGameScene(second);
  assert.equal(await countOf(second), '2');
  await setVisibility(second, 'hidden');
  assert.equal(await savedCount(second), '2');
  assert.equal(await dialog(second, 'elsewhere').count(), 0);
  assert.deepEqual(log.errors, []);
  await context.close();
});

test('without Web Locks, a tab whose game is older than the saved one saves nothing and says so', async () => {
  const { context } = await phoneContext(browser);
  // As a page served without a secure address: no locks to hold.
  await context.addInitScript(() => Object.defineProperty(Navigator.prototype, 'locks', { configurable: true, get: () => undefined }));
  const first = await openSeededGame(context);
  const second = await openGame(context);

  await earnUnit(first);
  await first.evaluate(() => window.__tuber.save());
  const saved = await slotsOf(first);
  await setVisibility(second, 'hidden'); // the pause's save
  await second.evaluate(() => window.__tuber.save());
  assert.deepEqual(await slotsOf(second), saved, 'the older game saved nothing');
  await setVisibility(second, 'visible');
  await assertDialog(second, 'taken-over');

  // Playing here again starts from the newest save.
  await playHere(second);
  assert.equal(await countOf(second), '2');
  await context.close();
});
