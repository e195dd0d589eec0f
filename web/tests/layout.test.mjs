// The layout at three phone sizes with long amounts: no shown text is cut or
// broken between a number and its suffix, on the table or in any window. One
// page per size, on the page's faked clock; windows are opened in turn with
// touch.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { baseUrl, phoneContext, runToGame, startBrowser } from './helpers.mjs';
import { cutTexts } from './layout-probe.mjs';

let browser;
before(async () => {
  browser = await startBrowser();
});
after(async () => {
  await browser?.close();
});

const SIZES = [
  { width: 390, height: 844 },
  { width: 320, height: 568 },
  { width: 844, height: 390 },
];

const START = new Date(2024, 0, 1, 12, 0, 0);
const stamp = (d) => d.toLocaleString('en-US');

// A grown game with six-character amounts everywhere the top bar shows one,
// a boost with hours to run, Card_1 found with copies and OI to promote it,
// a collection card found, and the rank's steps done.
const s = (key, value) => ['string', key, value];
const n = (key, value) => ['int', key, value];
const GROWN = [
  s('AllOI', '210843'),
  s('AllGold', '467600'),
  s('CurrentComrades', '760.44K'),
  s('Commercial', 'yes'),
  n('CommercialTimer', 239),
  s('Commercial_Time', stamp(START)),
  s('Card_1_isAuto', 'yes'),
  n('Count_Card_1', 8),
  n('Card_1_level', 1),
  n('Count_Card_56', 3),
  n('Card_56_level', 1),
  n('LevelPlayer', 3),
];
for (let b = 1; b <= 5; b++) {
  if (b > 1) GROWN.push(s(`OpenBiom_${b}`, 'yes'));
  GROWN.push(s(`CurrentPotato_All_potato_${b}`, '760.44K'));
  for (let t = 1; t <= 4; t++) {
    const k = 10 * (b - 1) + t;
    GROWN.push(s(`Card_${k}_isOpen`, 'yes'), s(`Card_${k}_allCount`, '999.99K'), s(`Card_${k}_isOpenFirst`, 'yes'));
  }
}

// Each window by the taps that open it from the table.
const WINDOWS = [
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

async function run(page, ms) {
  await page.clock.runFor(ms);
  await page.waitForTimeout(50); // CSS transitions run on the real clock
}

/** A finger tap on the first shown element named `name`. */
async function tap(page, name) {
  const target = page.locator(`[data-name="${name}"]:visible`).first();
  await target.tap({ timeout: 5000 });
  await run(page, 700);
}

/** Escape until no game window is open. */
async function closeWindows(page) {
  for (let i = 0; i < 6; i++) {
    const open = await page.locator(`:is(${WINDOW_SEL}):not([data-closed])`).count();
    if (open === 0) return;
    await page.keyboard.press('Escape');
    await run(page, 700);
  }
  assert.fail('the windows did not close');
}

const problems = (page) => page.evaluate(cutTexts);

for (const size of SIZES) {
  const tag = `${size.width}x${size.height}`;
  test(`${tag}: every shown text has the room it needs`, async () => {
    const { context } = await phoneContext(browser, { viewport: size });
    const page = await context.newPage();
    await page.clock.install({ time: START });
    await page.goto(baseUrl);
    await page.clock.pauseAt(new Date(START.getTime() + 1000));
    await runToGame(page);
    await page.evaluate((entries) => {
      for (const [kind, key, value] of entries) if (!window.__tuber.storeSet(kind, key, value)) throw new Error(key);
      window.__tuber.save();
      window.__tuber.halt();
    }, GROWN);
    await page.reload();
    await runToGame(page);
    await run(page, 4000); // the cover has turned away
    const faults = [];

    // The table.
    faults.push(...(await problems(page)).map((f) => `table: ${f}`));

    // The windows in turn.
    for (const [name, taps] of WINDOWS) {
      for (const button of taps) await tap(page, button);
      await run(page, 600);
      const open = await page.locator(`[data-name="${name}"]:not([data-closed])`).count();
      assert.ok(open > 0, `${name} opens`);
      faults.push(...(await problems(page)).map((f) => `${name}: ${f}`));
      await closeWindows(page);
    }

    // Each fault once, where it was first seen (the top bar shows under every window).
    const seen = new Set();
    const distinct = faults.filter((f) => {
      const what = f.replace(/^[\w ]+: /, '').replace(/\d+/g, '#');
      return !seen.has(what) && seen.add(what);
    });
    assert.deepEqual(distinct, [], distinct.join('\n'));
    await context.close();
  });
}
