// The page's platform services as the bridge sees them: the clock a test can
// move, and the stand-in rewarded video with its events.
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

// "12/17/2024 3:57:00 PM" → milliseconds on the same local clock.
function stampMs(stamp) {
  const m = /^(\d+)\/(\d+)\/(\d+) (\d+):(\d+):(\d+) (AM|PM)$/.exec(stamp);
  assert.ok(m, `a time stamp: ${stamp}`);
  const hour = (Number(m[4]) % 12) + (m[7] === 'PM' ? 12 : 0);
  return Date.UTC(Number(m[3]), Number(m[1]) - 1, Number(m[2]), hour, Number(m[5]), Number(m[6]));
}

test('a stored clock offset moves the game clock after a reload', async () => {
  const { context, log } = await phoneContext(browser);
  const page = await context.newPage();
  await page.goto(baseUrl);
  await waitForGameScene(page);
  const before = stampMs(await page.evaluate(() => window.__tuber.clockNow()));
  await page.evaluate(() => localStorage.setItem('tuber.clockOffsetMs', String(2 * 3600 * 1000)));
  await page.reload();
  await waitForGameScene(page);
  const later = stampMs(await page.evaluate(() => window.__tuber.clockNow()));
  const moved = (later - before) / 1000;
  assert.ok(moved >= 7200 && moved < 7260, `the clock moved ${moved} s`);
  assert.deepEqual(log.errors, []);
  await context.close();
});

test('the stand-in video loads, plays to its reward and closes', async () => {
  const { context, log } = await phoneContext(browser);
  const page = await context.newPage();
  await page.goto(baseUrl);
  await waitForGameScene(page);
  // The game asks for a video itself at start, so it may be loaded already.
  await page.evaluate(() => window.__tuber.requestAd('load'));
  await page.waitForFunction(() => window.__tuber.adsLoaded(), null, { timeout: 5_000 });
  await page.evaluate(() => window.__tuber.requestAd('show'));
  const player = page.locator('[data-name="AdPlayer"]');
  await player.waitFor({ state: 'visible' });
  // Showing uses the video up.
  assert.equal(await page.evaluate(() => window.__tuber.adsLoaded()), false);
  await page.locator('[data-name="AdCountdown"]').filter({ hasText: 'Reward granted' }).waitFor({ timeout: 8_000 });
  await page.locator('[data-name="AdClose"]').tap();
  await player.waitFor({ state: 'detached' });
  assert.deepEqual(log.errors, []);
  await context.close();
});

test('with ads=fail the video never loads', async () => {
  const { context, log } = await phoneContext(browser);
  const page = await context.newPage();
  await page.goto(`${baseUrl}?ads=fail`);
  await waitForGameScene(page);
  await page.evaluate(() => window.__tuber.requestAd('load'));
  await page.waitForTimeout(1_000);
  assert.equal(await page.evaluate(() => window.__tuber.adsLoaded()), false);
  await page.evaluate(() => window.__tuber.requestAd('show'));
  assert.equal(await page.locator('[data-name="AdPlayer"]').count(), 0);
  assert.deepEqual(log.errors, []);
  await context.close();
});
