// Calls and rewarded videos in the browser, on the page's faked clock: a call
// rings only while the stand-in video is loaded and pays once; with the video
// failing nothing rings and nothing is paid; the boost video's countdown
// survives a reload and the lying clocks; Escape and Back skip a video and
// leave the game and the window under the video as they were.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { amount, baseUrl, openSel, phoneContext, runToGame, startBrowser } from './helpers.mjs';

let browser;
before(async () => {
  browser = await startBrowser();
});
after(async () => {
  await browser?.close();
});

const START = new Date(2024, 0, 1, 12, 0, 0);

/** A page on a paused fake clock with the game running. */
async function openOnClock(context, url = baseUrl) {
  const page = await context.newPage();
  await page.clock.install({ time: START });
  await page.goto(url);
  await page.clock.pauseAt(new Date(START.getTime() + 1000));
  await runToGame(page);
  return page;
}

const label = (page, name) => page.locator(`[data-name="${name}"]`).first().evaluate((el) => el.textContent);
const ringing = (page) => page.locator('[data-name="Call"]').evaluate((el) => el.classList.contains('anim-isEnd'));

async function tapName(page, name) {
  const target = page.locator(`[data-name="${name}"]`).first();
  await target.waitFor({ state: 'visible' });
  await target.tap();
  await page.clock.runFor(50);
}

/** Runs the clock in steps until `done` holds (at most `ms`). */
async function runUntil(page, ms, done) {
  for (let t = 0; t < ms; t += 1000) {
    if (await done()) return true;
    await page.clock.runFor(1000);
  }
  return done();
}

test('a call rings only while a video is loaded, and its video pays its reward once', async () => {
  const { context, log } = await phoneContext(browser);
  const page = await openOnClock(context);
  await page.clock.runFor(1000); // the stand-in has loaded its video
  assert.equal(await page.evaluate(() => window.__tuber.adsLoaded()), true);
  assert.equal(await ringing(page), false);
  assert.ok(await runUntil(page, 95_000, () => ringing(page)), 'a call rings about 90 s in');
  assert.equal(await page.locator('[data-name="Call"]').isVisible(), true);
  await tapName(page, 'Call');
  assert.equal(await ringing(page), false);

  // The first call ever offers a video: OI or comrades.
  await page.clock.runFor(500);
  const offer = await label(page, 'WatchAd_amount');
  const oi = (await page.locator('[data-name="WatchAd_reward"] [data-picture]').first().getAttribute('data-picture')) !== 'main_resource_gleen';
  const before = { oi: Number(await label(page, 'All_OI')), comrades: amount(await label(page, 'All_comrades')) };
  await tapName(page, 'WatchAd_watch');
  const player = page.locator('[data-name="AdPlayer"]');
  await player.waitFor({ state: 'visible' });
  await page.clock.runFor(3200);
  await page.locator('[data-name="AdCountdown"]').filter({ hasText: 'Reward granted' }).waitFor();
  await page.locator('[data-name="AdClose"]').tap();
  await player.waitFor({ state: 'detached' });
  await page.clock.runFor(100);
  const paid = { oi: Number(await label(page, 'All_OI')), comrades: amount(await label(page, 'All_comrades')) };
  if (oi) {
    assert.equal(paid.oi, before.oi + Number(offer), `the offer of ${offer} OI, once`);
  } else {
    const gained = paid.comrades - before.comrades;
    assert.ok(gained >= amount(offer) && gained < amount(offer) + 10, `the offer of ${offer} comrades, once: ${gained}`);
  }
  // Tapping the call again pays nothing more.
  await page.locator('[data-name="Call"]').evaluate((el) => el.click());
  await page.clock.runFor(100);
  if (oi) assert.equal(Number(await label(page, 'All_OI')), paid.oi);
  assert.deepEqual(log.errors, []);
  await context.close();
});

test('with the video failing to load no call rings and nothing is paid', async () => {
  const { context, log } = await phoneContext(browser);
  const page = await openOnClock(context, `${baseUrl}?ads=fail`);
  const oi = await label(page, 'All_OI');
  for (let i = 0; i < 25; i++) {
    await page.clock.runFor(10_000);
    assert.equal(await ringing(page), false, `no call at ${(i + 1) * 10} s`);
  }
  assert.equal(await page.evaluate(() => window.__tuber.adsLoaded()), false);
  assert.equal(await label(page, 'All_OI'), oi);
  assert.equal(await page.evaluate(() => window.__tuber.storeGet('string', 'LastCallAds')), '');
  assert.equal(await page.locator('[data-name="AdPlayer"]').count(), 0);
  assert.deepEqual(log.errors, []);
  await context.close();
});

test('a boost video runs four hours and its countdown survives a reload and a lying clock', async () => {
  const { context, log } = await phoneContext(browser);
  const page = await openOnClock(context);
  await page.clock.runFor(1000);
  await tapName(page, 'Button_ads');
  await page.clock.runFor(500);
  await tapName(page, 'Commercial_watch');
  await page.clock.runFor(3100); // the window waits 3 s before the video
  const player = page.locator('[data-name="AdPlayer"]');
  await player.waitFor({ state: 'visible' });
  assert.equal(await page.evaluate(() => window.__tuber.storeGet('int', 'PowerAds')), '0');
  await page.clock.runFor(3200);
  await page.locator('[data-name="AdClose"]').tap();
  await player.waitFor({ state: 'detached' });
  await page.clock.runFor(1000);
  assert.equal(await page.evaluate(() => window.__tuber.storeGet('int', 'PowerAds')), '1');
  assert.equal(await page.evaluate(() => window.__tuber.storeGet('int', 'CommercialTimer')), '240');
  assert.equal(await label(page, 'Commercial_timer'), '03h 59m');
  assert.equal(await label(page, 'Commercial_indicator'), '03h 59m');

  // A reload an hour later keeps the countdown where the clock says.
  await page.evaluate(() => localStorage.setItem('tuber.clockOffsetMs', String(3600 * 1000)));
  await page.reload();
  await runToGame(page);
  await page.clock.runFor(500);
  assert.equal(await label(page, 'Commercial_indicator'), '02h 59m');
  assert.equal(await page.evaluate(() => window.__tuber.storeGet('int', 'PowerAds')), '1');

  // The clock set back a day: the boost keeps no more than its whole period.
  await page.evaluate(() => localStorage.setItem('tuber.clockOffsetMs', String(-86400 * 1000)));
  await page.reload();
  await runToGame(page);
  await page.clock.runFor(500);
  assert.equal(await label(page, 'Commercial_indicator'), '03h 59m');
  assert.equal(await page.evaluate(() => window.__tuber.storeGet('int', 'CommercialTimer')), '240');

  // The clock ten days on: the boost ended once, nothing more.
  await page.evaluate(() => localStorage.setItem('tuber.clockOffsetMs', String(10 * 86400 * 1000)));
  await page.reload();
  await runToGame(page);
  await page.clock.runFor(500);
  assert.equal(await label(page, 'Commercial_indicator'), '');
  assert.equal(await page.evaluate(() => window.__tuber.storeGet('string', 'Commercial')), 'no');
  assert.equal(await page.evaluate(() => window.__tuber.storeGet('int', 'PowerAds')), '0');
  assert.equal(await page.evaluate(() => window.__tuber.storeGet('int', 'CommercialTimer')), '0');
  assert.deepEqual(log.errors, []);
  await context.close();
});

/** Opens the boost window and starts its video; resolves with the player shown. */
async function startBoostVideo(page) {
  await page.clock.runFor(1000); // the stand-in has loaded its video
  await tapName(page, 'Button_ads');
  await page.clock.runFor(500);
  await tapName(page, 'Commercial_watch');
  await page.clock.runFor(3100); // the window waits 3 s before the video
  await page.locator('[data-name="AdPlayer"]').waitFor({ state: 'visible' });
}

// Escape and Back on a video do what its close does: the video is skipped and pays nothing.
for (const [way, leave] of [
  ['Escape', (page) => page.keyboard.press('Escape')],
  ['Back', (page) => page.goBack()],
]) {
  test(`${way} on the boost video skips it: no boost, the boost window stays and the table takes taps after`, async () => {
    const { context, log } = await phoneContext(browser);
    const page = await openOnClock(context);
    await startBoostVideo(page);
    const url = page.url();
    await leave(page);
    await page.locator('[data-name="AdPlayer"]').waitFor({ state: 'detached', timeout: 5000 });
    await page.clock.runFor(5000); // past the whole video
    assert.equal(await page.evaluate(() => window.__tuber.storeGet('int', 'PowerAds')), '0', 'no boost for a skipped video');
    assert.equal(await page.locator(openSel('Commercial')).count(), 1, 'the boost window under the video stays open');

    // The next press closes the boost window, as its own close does, and the
    // page stays; a tap on the table then opens the window again.
    await leave(page);
    await page.clock.runFor(1000);
    assert.equal(await page.locator(openSel('Commercial')).count(), 0);
    assert.equal(page.url(), url);
    await page.locator('[data-name="Button_ads"]').tap({ timeout: 3000 });
    await page.clock.runFor(1000);
    assert.equal(await page.locator(openSel('Commercial')).count(), 1, 'a tap on the table reaches the game');
    assert.deepEqual(log.errors, []);
    await context.close();
  });
}

test('Back on the video of a call skips it and stays in the game', async () => {
  const { context, log } = await phoneContext(browser);
  const page = await openOnClock(context);
  await page.clock.runFor(1000);
  assert.ok(await runUntil(page, 95_000, () => ringing(page)), 'a call rings about 90 s in');
  await tapName(page, 'Call');
  await page.clock.runFor(500);
  const before = { oi: await label(page, 'All_OI'), comrades: await label(page, 'All_comrades') };
  await tapName(page, 'WatchAd_watch');
  const player = page.locator('[data-name="AdPlayer"]');
  await player.waitFor({ state: 'visible' });
  await page.clock.runFor(1000); // the offer window has closed under the video
  const url = page.url();

  await page.goBack();
  await player.waitFor({ state: 'detached' });
  await page.clock.runFor(5000);
  assert.equal(page.url(), url, 'Back leaves the page where it was');
  assert.equal(await page.locator('[data-name="All_OI"]').first().isVisible(), true, 'the game is shown');
  assert.equal(await label(page, 'All_OI'), before.oi, 'no OI for a skipped video');
  assert.ok(amount(await label(page, 'All_comrades')) < amount(before.comrades) + 10, 'no comrades for a skipped video');
  await page.locator('[data-name="Button_ads"]').tap({ timeout: 3000 });
  await page.clock.runFor(1000);
  assert.equal(await page.locator(openSel('Commercial')).count(), 1, 'a tap on the table reaches the game');
  assert.deepEqual(log.errors, []);
  await context.close();
});
