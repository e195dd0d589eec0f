// The achievement list of the page's game services: an achievement reached
// while signed out waits, is reported at the sign-in, and shows once in the
// list, with its name and description, in the game's language.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { fingerTap, openGame, openSel, phoneContext, startBrowser, waitForGameScene } from './helpers.mjs';

let browser;
before(async () => {
  browser = await startBrowser();
});
after(async () => {
  await browser?.close();
});

const storeInt = (page, key) => page.evaluate((k) => window.__tuber.storeGet('int', k), key);

/** The settings window, through the main menu, as a player opens it. */
async function openSettings(page) {
  // After a start the turned cover is gone before anything takes a touch.
  await page.locator('[data-name="Cover_Front"]').waitFor({ state: 'hidden', timeout: 20_000 });
  await fingerTap(page, '[data-name="Level"]');
  await page.waitForSelector(openSel('MainMenu'), { state: 'attached', timeout: 20_000 });
  await page.locator('[data-name="Button_settings"]').tap();
  await page.waitForSelector(openSel('Settings'), { state: 'attached' });
}

test('an achievement reached signed out is reported at the sign-in and shows once in the list', async () => {
  const { context, log } = await phoneContext(browser);
  const page = await openGame(context);
  // The comrade total at its threshold: the next tick of the ticker reaches it.
  await page.evaluate(() => window.__tuber.storeSet('string', 'Achiv_comrades', '10QQ'));
  await page.waitForFunction(() => window.__tuber.storeGet('int', 'achievement_comrades') === '1', null, { timeout: 20_000 });
  assert.equal(await storeInt(page, 'achievement_comrades_pending'), '1');
  assert.deepEqual(await page.evaluate(() => window.__tuber.achievements()), {}, 'nothing reported while signed out');

  await openSettings(page);
  assert.equal(await page.locator('[data-name="Button_achievements"]').isVisible(), false);
  await page.locator('[data-name="Button_google_in"]').tap();
  await page.waitForFunction(() => window.__tuber.achievements().achievement_comrades === 100);
  assert.equal(await storeInt(page, 'achievement_comrades_pending'), '0');
  assert.equal(await page.evaluate(() => window.__tuber.storeGet('string', 'GoogleOnStart')), 'yes');

  await page.locator('[data-name="Button_achievements"]').tap();
  const list = page.locator('[data-name="AchievementList"]');
  await list.waitFor({ state: 'visible' });
  assert.equal(await list.locator('li').count(), 10);
  const reached = list.locator('li[data-reached="true"]');
  assert.equal(await reached.count(), 1);
  assert.equal(await reached.getAttribute('data-id'), 'achievement_comrades');
  const text = await reached.innerText();
  assert.match(text, /Friends Everywhere/);
  assert.match(text, /10QQ comrades/);
  assert.match(text, /Reached \d{1,2} \w{3,4} \d{4}/);
  assert.match(await list.locator('li[data-id="achievement_level_100"]').innerText(), /Not reached yet/);
  await page.locator('[data-name="AchievementListClose"]').tap();
  await list.waitFor({ state: 'detached' });

  // Signed in again at the next start: nothing waits, nothing doubles.
  await page.evaluate(() => window.__tuber.save());
  await page.reload();
  await waitForGameScene(page);
  assert.equal(await page.evaluate(() => window.__tuber.storeGet('string', 'GoogleOnStart')), 'yes');
  await openSettings(page);
  assert.equal(await page.locator('[data-name="Button_google_in"]').isVisible(), false);
  await page.locator('[data-name="Button_achievements"]').tap();
  await list.waitFor({ state: 'visible' });
  assert.equal(await list.locator('li[data-reached="true"]').count(), 1);
  assert.deepEqual(Object.keys(await page.evaluate(() => window.__tuber.achievements())), ['achievement_comrades']);
  assert.deepEqual(log.errors, []);
  await context.close();
});

test('the list speaks Russian on a Russian device, and Back closes it before the settings under it', async () => {
  const { context, log } = await phoneContext(browser, { locale: 'ru-RU' });
  const page = await openGame(context);
  await openSettings(page);
  await page.locator('[data-name="Button_google_in"]').tap();
  await page.locator('[data-name="Button_achievements"]').tap();
  const list = page.locator('[data-name="AchievementList"]');
  await list.waitFor({ state: 'visible' });
  assert.equal(await list.locator('h2').innerText(), 'Достижения');
  assert.match(await list.locator('li[data-id="achievement_level_100"]').innerText(), /Ранг 100[\s\S]*Ещё не получено/);
  assert.equal(await page.locator('[data-name="AchievementListClose"]').innerText(), 'Закрыть');
  // Back closes the list first; the settings under it stay, and the next Back closes them.
  await page.evaluate(() => history.back());
  await list.waitFor({ state: 'detached' });
  await page.waitForTimeout(300);
  assert.equal(await page.locator(openSel('Settings')).count(), 1, 'the settings under the list stay');
  await page.evaluate(() => history.back());
  await page.waitForSelector(`[data-name="Settings"][data-closed]`, { state: 'attached' });
  assert.deepEqual(log.errors, []);
  await context.close();
});
