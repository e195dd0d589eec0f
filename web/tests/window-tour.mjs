// A tour of the game's windows on the page's faked clock, shared by the tests
// that look at the table and at each window in turn.
import assert from 'node:assert/strict';
import { baseUrl, runToGame } from './helpers.mjs';

/** Each window by the taps that open it from the table. */
export const WINDOWS = [
  ['MainMenu', ['Level']],
  ['Settings', ['Level', 'Button_settings']],
  ['AchievementList', ['Level', 'Button_settings', 'Button_google_in', 'Button_achievements']],
  ['SaveTransfer', ['Level', 'Button_settings', 'Button_save_transfer']],
  ['UpdateComrades', ['Button_comrades']],
  ['AllCards', ['Button_all_cards']],
  ['CardInfoEpic', ['Button_all_cards', 'Collection_Card_56']],
  ['Shop', ['Button_shop']],
  ['CardInfoShop', ['Button_shop', 'Shop_card_0_picture']],
  ['Commercial', ['Button_ads']],
  ['CardInfo', ['Card_marker']],
  ['Promote_card', ['Card_marker', 'CardInfo_promote']],
];

const WINDOW_SEL = '[data-style~="window-sliding"], [data-style~="window-plain"]';

/** Runs the faked clock, then lets the CSS transitions, which run on the real clock, catch up. */
export async function run(page, ms) {
  await page.clock.runFor(ms);
  await page.waitForTimeout(50);
}

/** A finger tap on the first shown element named `name`. */
export async function tap(page, name) {
  await page.locator(`[data-name="${name}"]:visible`).first().tap({ timeout: 5000 });
  await run(page, 700);
}

/** Escape until no game window is open. */
export async function closeWindows(page) {
  for (let i = 0; i < 6; i++) {
    if ((await page.locator(`:is(${WINDOW_SEL}):not([data-closed])`).count()) === 0) return;
    await page.keyboard.press('Escape');
    await run(page, 700);
  }
  assert.fail('the windows did not close');
}

/** A page on a faked clock paused at `start` + 1 s, holding the saved game `entries`, its cover turned away. */
export async function openSeeded(context, start, entries) {
  const page = await context.newPage();
  await page.clock.install({ time: start });
  await page.goto(baseUrl);
  await page.clock.pauseAt(new Date(start.getTime() + 1000));
  await runToGame(page);
  await page.evaluate((seed) => {
    for (const [kind, key, value] of seed) if (!window.__tuber.storeSet(kind, key, value)) throw new Error(key);
    window.__tuber.save();
    window.__tuber.halt();
  }, entries);
  await page.reload();
  await runToGame(page);
  await run(page, 4000); // the cover has turned away
  return page;
}
