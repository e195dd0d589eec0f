// Card promotion at a phone viewport with touch: a producer's card goes up a
// level and its producer's speed with it, the result window shows the effect
// before and after, and too little OI for the next level opens the shop at
// its OI section.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { openGame, openSel, phoneContext, seedAndReload, startBrowser, textOf } from './helpers.mjs';

let browser;
before(async () => {
  browser = await startBrowser();
});
after(async () => {
  await browser?.close();
});

const s = (key, value) => ['string', key, value];
const i = (key, value) => ['int', key, value];

const closedSel = (name) => `[data-name="${name}"][data-closed]`;

/** A short tap of the finger at the middle of `selector`, as raw touch events. */
async function fingerTap(page, selector) {
  const r = await page.locator(selector).first().evaluate((el) => el.getBoundingClientRect().toJSON());
  const at = [{ x: r.left + r.width / 2, y: r.top + r.height / 2, id: 1 }];
  const cdp = await page.context().newCDPSession(page);
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: at });
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  await cdp.detach();
}

/** Whether the middle of `selector` is what a finger there would touch. */
const onTop = (page, selector) =>
  page.locator(selector).first().evaluate((el) => {
    const r = el.getBoundingClientRect();
    const hit = document.elementFromPoint(r.left + r.width / 2, r.top + r.height / 2);
    return Boolean(hit && (hit === el || el.contains(hit)));
  });

test('a promotion raises a card and its producer, and too little OI for the next one opens the shop at OI', async () => {
  const { context, log } = await phoneContext(browser);
  const page = await openGame(context);
  // Card_1 at level 1 with the copies of two levels, OI for one promotion.
  await seedAndReload(page, [
    s('LearnEnd', 'yes'),
    s('Card_1_isAuto', 'yes'),
    i('Count_Card_1', 8),
    i('Card_1_level', 1),
    s('AllOI', '35'),
  ]);
  await page.locator('[data-name="Cover_Front"]').waitFor({ state: 'hidden', timeout: 10_000 });
  const marker = '[data-name="Card_1"] [data-name="Card_marker"]';
  assert.equal(await textOf(page, `${marker} [data-name="Card_effect"]`), 'x2');

  await fingerTap(page, marker);
  await page.waitForSelector(openSel('CardInfo'), { state: 'attached' });
  await page.waitForTimeout(400);
  assert.equal(await textOf(page, '[data-name="CardInfo_copies"]'), '8/3');
  assert.equal(await textOf(page, '[data-name="CardInfo_next_value"]'), 'x4');
  assert.equal(await textOf(page, '[data-name="CardInfo_promote_cost"]'), '10');
  assert.ok(await onTop(page, '[data-name="CardInfo_promote"]'), 'the promote button takes the finger');

  await fingerTap(page, '[data-name="CardInfo_promote"]');
  await page.waitForSelector(openSel('Promote_card'), { state: 'attached' });
  await page.waitForTimeout(400);
  assert.equal(await textOf(page, '[data-name="Promote_card_name"]'), 'Seed Potato');
  assert.equal(await textOf(page, '[data-name="Promote_card_caption"]'), 'Speed');
  assert.equal(await textOf(page, '[data-name="Promote_card_value"]'), 'x2');
  assert.equal(await textOf(page, '[data-name="Promote_card_next_value"]'), 'x4');
  assert.ok(await onTop(page, '[data-name="Promote_card_close"]'), 'the result lies above the card window');
  assert.equal(await page.evaluate(() => window.__tuber.storeGet('int', 'Card_1_level')), '2');
  assert.equal(await textOf(page, '[data-name="All_OI"]'), '25');
  assert.equal(await textOf(page, `${marker} [data-name="Card_effect"]`), 'x4');
  assert.equal(await textOf(page, '[data-name="CardInfo_stat_speed_value"]'), 'x4');

  await fingerTap(page, '[data-name="Promote_card_close"]');
  await page.waitForSelector(closedSel('Promote_card'), { state: 'attached' });
  assert.equal(await textOf(page, '[data-name="CardInfo_promote_cost"]'), '30');
  await fingerTap(page, '[data-name="CardInfo_promote"]');
  await page.waitForSelector(openSel('Shop'), { state: 'attached' });
  await page.waitForTimeout(400);
  assert.ok(await onTop(page, '[data-name="Shop_close"]'), 'the shop lies above the card window');
  // The shop jumped to its OI section: its heading shows inside the list.
  const [list, oi] = await Promise.all(
    ['Shop_list', 'Shop_oi'].map((n) =>
      page.locator(`[data-name="${n}"]`).first().evaluate((el) => el.getBoundingClientRect().toJSON()),
    ),
  );
  assert.ok(oi.top >= list.top - 1 && oi.top < list.bottom, `the OI section shows (${oi.top} in ${list.top}..${list.bottom})`);
  assert.equal(await page.evaluate(() => window.__tuber.storeGet('int', 'Card_1_level')), '2');
  assert.equal(await textOf(page, '[data-name="All_OI"]'), '25');
  await fingerTap(page, '[data-name="Shop_close"]');
  await page.waitForSelector(closedSel('Shop'), { state: 'attached' });

  assert.deepEqual(log.errors, []);
  await context.close();
});
