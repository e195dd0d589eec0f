// Hiding the page pauses the game (which saves and schedules its return
// reminders); showing it again resumes and withdraws them.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { baseUrl, phoneContext, startBrowser, waitForGameScene } from './helpers.mjs';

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
  assert.ok(paused.saves > savesBefore, 'the pause saved the game');
  assert.match(paused.closeTime, /^\d{1,2}\/\d{1,2}\/\d{4} \d{1,2}:\d{2}:\d{2} (AM|PM)$/);
  const framesPaused = await page.evaluate(() => window.__tuber.state.frames);
  await page.waitForTimeout(300);
  assert.equal(await page.evaluate(() => window.__tuber.state.frames), framesPaused, 'no frames run while paused');

  await page.evaluate(() => window.__tuber.resume());
  assert.equal(await page.evaluate(() => window.__tuber.pendingReminders()), 0);
  await page.waitForFunction((n) => window.__tuber.state.frames > n, framesPaused);
  assert.deepEqual(log.errors, []);
  await context.close();
});
