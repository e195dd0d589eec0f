// The layout at three phone sizes with long amounts: no shown text is cut or
// broken between a number and its suffix, on the table or in any window, and
// nothing covers what it must not (pop-up numbers and counts, the promote
// button and its producer's timer, the call and the bars, the rank number and
// the avatar's face). One page per size, on the page's faked clock so a call
// comes to ring; windows are opened in turn with touch.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { fingerTap, phoneContext, startBrowser } from './helpers.mjs';
import { WINDOWS, closeWindows, openSeeded, run, tap } from './window-tour.mjs';
import { boxes, cutTexts, overlap } from './layout-probe.mjs';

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

const problems = (page) => page.evaluate(cutTexts);

/** The drawn text boxes of the pop-up numbers and of the producers' counts. */
function popupsAndCounts() {
  const rect = (el) => {
    const range = document.createRange();
    range.selectNodeContents(el);
    return range.getBoundingClientRect().toJSON();
  };
  const shown = (el) => !el.closest('[hidden], [data-closed]') && el.textContent.trim() !== '';
  return {
    popups: [...document.querySelectorAll('[data-style~="number-mesh"] > .txt')].filter(shown).map(rect),
    counts: [...document.querySelectorAll('[data-style~="count"] > .txt')].filter(shown).map(rect),
  };
}

for (const size of SIZES) {
  const tag = `${size.width}x${size.height}`;
  test(`${tag}: every shown text has the room it needs and nothing covers what it must not`, async () => {
    const { context } = await phoneContext(browser, { viewport: size });
    const page = await openSeeded(context, START, GROWN);
    const faults = [];

    // At least two producers above the missions.
    const table = await page.evaluate(boxes, ['Card_1', 'Card_2', 'Missions']);
    if (!(table.Card_2.bottom <= table.Missions.top + 1)) faults.push('the second producer does not fit above the missions');

    // The table, and pop-up numbers over the producers' panels.
    faults.push(...(await problems(page)).map((f) => `table: ${f}`));
    for (const card of ['Card_1', 'Card_2', 'Card_3']) {
      await page.locator(`[data-name="${card}"] [data-name="Panel"]`).tap();
    }
    // A cycle started by hand ends in its number over the panel.
    let numbers = { popups: [], counts: [] };
    for (let i = 0; i < 30 && numbers.popups.length < 2; i++) {
      await run(page, 100);
      numbers = await page.evaluate(popupsAndCounts);
    }
    assert.ok(numbers.popups.length >= 2, `taps on the panels raise numbers (${numbers.popups.length})`);
    for (const popup of numbers.popups)
      for (const count of numbers.counts)
        if (overlap(popup, count) > 0) faults.push(`a pop-up number covers a count at ${Math.round(count.left)},${Math.round(count.top)}`);
    // A window opened while they fly draws over them.
    await tap(page, 'Button_comrades');
    const overWindow = await page.evaluate(() =>
      [...document.querySelectorAll('[data-style~="number-mesh"]:not([hidden]) > .txt')].filter((txt) => {
        const r = txt.getBoundingClientRect();
        if (!r.width || r.left < 0 || r.top < 0 || r.right > innerWidth || r.bottom > innerHeight) return false;
        txt.style.pointerEvents = 'auto';
        const hit = document.elementFromPoint(r.left + r.width / 2, r.top + r.height / 2);
        txt.style.pointerEvents = '';
        return txt.contains(hit);
      }).length,
    );
    if (overWindow > 0) faults.push(`${overWindow} pop-up numbers draw over an open window`);
    await closeWindows(page);

    // The promote button names its cost and leaves the producer's timer and card marker free.
    const promote = '[data-name="Card_1"] [data-name="Promote_button"]';
    assert.equal(await page.locator(promote).isVisible(), true, 'Card_1 can be promoted');
    const promoteText = (await page.locator(promote).textContent()).trim();
    if (!/\p{L}.*\d/u.test(promoteText)) faults.push(`the promote button does not say what it does and costs: "${promoteText}"`);
    const card1 = await page.locator('[data-name="Card_1"]').evaluate((card) => {
      const box = (name) => card.querySelector(`[data-name="${name}"]`)?.getBoundingClientRect().toJSON();
      const text = (name) => {
        const range = document.createRange();
        range.selectNodeContents(card.querySelector(`[data-name="${name}"] > .txt`));
        return range.getBoundingClientRect().toJSON();
      };
      return { promote: box('Promote_button'), timer: text('Timer'), marker: box('Card_marker'), buy: box('Buy_button'), effect: box('Card_effect') };
    });
    for (const other of ['timer', 'marker', 'buy'])
      if (overlap(card1.promote, card1[other]) > 0) faults.push(`the promote button lies over the ${other}`);
    if (overlap(card1.effect, card1.timer) > 0) faults.push("the card's effect badge lies over the timer");

    // The rank number stands clear of the avatar's face (the middle of its picture).
    const level = await page.evaluate(() => {
      const avatar = document.querySelector('[data-name="Level_avatar"] > [data-style~="avatar-plain"] > .pic, [data-name="Level_avatar"] .pic');
      const a = avatar.getBoundingClientRect();
      const side = Math.min(a.width, a.height, parseFloat(getComputedStyle(avatar).backgroundSize) || Infinity);
      const face = { left: a.left + a.width / 2 - side / 4, right: a.left + a.width / 2 + side / 4, top: a.top + a.height / 2 - side / 4, bottom: a.top + a.height / 2 + side / 4 };
      const range = document.createRange();
      range.selectNodeContents(document.querySelector('[data-name="Level_number"] > .txt'));
      return { face, number: range.getBoundingClientRect().toJSON() };
    });
    if (overlap(level.face, level.number) > 0) faults.push('the rank number covers the avatar\'s face');

    // The windows in turn.
    for (const [name, taps] of WINDOWS) {
      for (const button of taps) await tap(page, button);
      await run(page, 600);
      const open = await page.locator(`[data-name="${name}"]:not([data-closed])`).count();
      assert.ok(open > 0, `${name} opens`);
      faults.push(...(await problems(page)).map((f) => `${name}: ${f}`));
      if (name === 'UpdateComrades') {
        const parts = await page.evaluate(boxes, ['Button_comrades_shop', 'UpdateComrades']);
        const panel = await page
          .locator('[data-name="UpdateComrades"] [data-style~="window-panel"]')
          .first()
          .evaluate((el) => el.getBoundingClientRect().toJSON());
        const gift = parts.Button_comrades_shop;
        const inside = gift && gift.top >= panel.top && gift.bottom <= panel.bottom && gift.bottom <= size.height;
        if (!inside) faults.push('UpdateComrades: the gift button is not whole in view');
      }
      await closeWindows(page);
    }

    // The same amounts in scientific notation ("7.6e5").
    for (const button of ['Level', 'Button_settings', 'Notation_scientific']) await tap(page, button);
    await closeWindows(page);
    await run(page, 1000);
    assert.match(await page.locator('[data-name="All_comrades"]').textContent(), /^\d(\.\d+)?e\d+$/);
    faults.push(...(await problems(page)).map((f) => `scientific: ${f}`));

    // A call rings: small, clear of the bars and missions, its text whole, and
    // answering it leaves the window that is open where it was.
    for (let t = 0; t < 100 && !(await page.locator('[data-name="Call"].anim-isEnd').count()); t++) await page.clock.runFor(1000);
    await run(page, 100);
    const call = await page.evaluate(boxes, [
      'Call',
      'Call_text',
      'Missions',
      'Tabs_bar',
      'Bottom_bar',
      'Button_shop',
      'Speed_button',
      'Mission_1',
      'Mission_2',
      'Mission_3',
    ]);
    assert.ok(call.Call, 'a call rings');
    for (const part of ['Call', 'Call_text'])
      for (const other of Object.keys(call))
        if (!other.startsWith('Call') && overlap(call[part], call[other]) > 0) faults.push(`${part} covers ${other}`);
    if (call.Call.width > 64 || call.Call.height > 64) faults.push(`the call is large (${call.Call.width}x${call.Call.height})`);
    faults.push(...(await problems(page)).filter((f) => f.startsWith('Call')).map((f) => `ringing: ${f}`));

    // With the shop open, a tap where the call rings stays with the shop: it
    // does not close it, nor answer into a video offer hidden beneath it.
    await tap(page, 'Button_shop');
    await fingerTap(page, '[data-name="Call"]');
    await run(page, 700);
    if ((await page.locator('[data-name="Shop"]:not([data-closed])').count()) === 0) faults.push('a tap on the call closed the shop');
    const answered = (await page.locator('[data-name="Call"].anim-isEnd').count()) === 0;
    const offerOnTop = await page.evaluate(() => {
      const offer = document.querySelector('[data-name="WatchAd"]:not([data-closed]) [data-style~="window-panel"]');
      if (!offer) return false;
      const r = offer.getBoundingClientRect();
      return offer.contains(document.elementFromPoint(r.left + r.width / 2, r.top + r.height / 2));
    });
    if (answered && !offerOnTop) faults.push('the call was answered under the open shop');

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
