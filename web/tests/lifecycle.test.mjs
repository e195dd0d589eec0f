// Hiding the page pauses the game (which saves and schedules its return
// reminders, kept for the worker too); showing it again resumes, withdraws
// them, and the come-back window tells what each biome made meanwhile.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { baseUrl, openGame, phoneContext, seedAndReload, startBrowser, waitForGameScene } from './helpers.mjs';

let browser;
before(async () => {
  browser = await startBrowser();
});
after(async () => {
  await browser?.close();
});

test('pause schedules the reminders and saves; resume withdraws them', async () => {
  const { context, log } = await phoneContext(browser);
  const page = await context.newPage();
  await page.goto(baseUrl);
  await waitForGameScene(page);
  const savesBefore = await page.evaluate(() => window.__tuber.state.saves);
  await page.evaluate(() => window.__tuber.pause());
  const paused = await page.evaluate(() => ({
    reminders: window.__tuber.pendingReminders(),
    saves: window.__tuber.state.saves,
    closeTime: window.__tuber.storeGet('string', 'CloseTime'),
  }));
  assert.ok(paused.reminders > 0, `reminders scheduled: ${paused.reminders}`);
  // The worker's copy: a month of them, the first in about half a day, in the game's language.
  const kept = await keptReminders(page, (list) => list.length >= 32);
  const firstTitle = await page.evaluate(() => window.__tuber.bridge.text('Localization.push_head_2'));
  assert.equal(kept[0].title, firstTitle);
  assert.notEqual(firstTitle, 'Localization.push_head_2');
  const hoursAhead = (kept[0].at - Date.now()) / 3_600_000;
  assert.ok(hoursAhead > 11.9 && hoursAhead <= 22, `first reminder ${hoursAhead} h ahead`);
  const dailyTitle = await page.evaluate(() => window.__tuber.bridge.text('Localization.push_head_4'));
  const daily = kept.filter((r) => r.title === dailyTitle);
  assert.equal(daily.length, 31);
  assert.ok(daily.every((r, i) => i === 0 || Math.abs(r.at - daily[i - 1].at - 86_400_000) < 3_600_001), 'a day apart');
  assert.ok(paused.saves > savesBefore, 'the pause saved the game');
  assert.match(paused.closeTime, /^\d{1,2}\/\d{1,2}\/\d{4} \d{1,2}:\d{2}:\d{2} (AM|PM)$/);
  const framesPaused = await page.evaluate(() => window.__tuber.state.frames);
  await page.waitForTimeout(300);
  assert.equal(await page.evaluate(() => window.__tuber.state.frames), framesPaused, 'no frames run while paused');

  await page.evaluate(() => window.__tuber.resume());
  assert.equal(await page.evaluate(() => window.__tuber.pendingReminders()), 0);
  await keptReminders(page, (list) => list.length === 0);
  await page.waitForFunction((n) => window.__tuber.state.frames > n, framesPaused);
  assert.deepEqual(log.errors, []);
  await context.close();
});

/** The schedule the page keeps for the worker, once `ready` holds of it ([] when withdrawn). */
async function keptReminders(page, ready) {
  let list = [];
  for (let i = 0; i < 100; i++) {
    list = await page.evaluate(async () => {
      const kept = await (await caches.open('tt-reminders')).match('./reminders.json');
      return kept ? kept.json() : [];
    });
    if (ready(list)) return list;
    await page.waitForTimeout(50);
  }
  throw new Error(`the kept reminders never got ready: ${list.length}`);
}

test('coming back after two hours lists what the producing biome made', async () => {
  const { context, log } = await phoneContext(browser);
  const page = await openGame(context);
  await seedAndReload(page, [
    ['string', 'LearnEnd', 'yes'],
    ['string', 'Card_1_isAuto', 'yes'],
  ]);
  // The pause stamps whole seconds: the resume comes half a second past two
  // hours after the stamp's second, however long the pause itself took. A
  // pause that ran across a second's end is resumed at once and made again.
  await page.evaluate(() => {
    for (;;) {
      const before = Math.floor(Date.now() / 1000) * 1000;
      window.__tuber.pause();
      if (Math.floor(Date.now() / 1000) * 1000 === before) {
        window.__tuberClockOffset = before + 2 * 3600 * 1000 + 500 - Date.now();
        window.__tuber.resume();
        return;
      }
      window.__tuber.resume();
    }
  });
  const row = page.locator('[data-name="ComeBack_biome_1"]');
  await row.waitFor({ state: 'visible', timeout: 10_000 });
  const name = await page.evaluate(() => window.__tuber.bridge.text('Card_1_descriptionIndustry'));
  assert.equal((await row.locator('[data-name="ComeBack_biome_1_name"]').textContent()).trim(), name);
  assert.equal((await row.locator('[data-name="ComeBack_biome_1_amount"]').textContent()).trim(), '+7.2K');
  assert.equal(await page.locator('[data-name="ComeBack_biome_2"]').isVisible(), false);
  assert.equal(await page.locator('[data-name="ComeBack_summary_none"]').isVisible(), false);
  assert.match(await page.locator('[data-name="ComeBack_time"]').textContent(), /2/);
  // The list fits the window at a phone's width.
  const [panel, box] = await Promise.all([
    page.locator('[data-name="ComeBack_panel"]').boundingBox(),
    row.boundingBox(),
  ]);
  assert.ok(box.x >= panel.x && box.x + box.width <= panel.x + panel.width, 'the row stays inside the window');
  assert.deepEqual(log.errors, []);
  await context.close();
});
