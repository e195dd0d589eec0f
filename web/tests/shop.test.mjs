// The shop in the browser at a phone size with touch, on the page's faked
// clock: the free chest is taken, counts down and comes back four hours
// later and not before; a card bought with OI opens and runs its producer; a
// thief pays hours of comrades; the weekly special shows for a day and hides;
// a gold chest lists its odds, and short of gold its price and shortfall.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { amount, baseUrl, brokenWords, fingerTap, openGame, phoneContext, runToGame, startBrowser } from './helpers.mjs';

let browser;
before(async () => {
  browser = await startBrowser();
});
after(async () => {
  await browser?.close();
});

const START = new Date(2024, 0, 1, 12, 0, 0);
const HOUR = 3600 * 1000;

async function openOnClock(context, seed = []) {
  const page = await context.newPage();
  await page.clock.install({ time: START });
  await page.goto(baseUrl);
  await page.clock.pauseAt(new Date(START.getTime() + 1000));
  await runToGame(page);
  const entries = [['string', 'LearnEnd', 'yes'], ...seed];
  await page.evaluate((list) => {
    for (const [kind, key, value] of list) window.__tuber.storeSet(kind, key, String(value));
    window.__tuber.save();
    window.__tuber.halt();
  }, entries);
  await reloadAt(page, 0);
  return page;
}

/** Reloads with the game's clock `offsetMs` away from the page clock. */
async function reloadAt(page, offsetMs) {
  await page.evaluate((ms) => localStorage.setItem('tuber.clockOffsetMs', String(ms)), offsetMs);
  await page.reload();
  await runToGame(page);
  await page.clock.runFor(600);
}

const label = (page, name) => page.locator(`[data-name="${name}"]`).first().evaluate((el) => el.textContent);
const stored = (page, kind, key) => page.evaluate(([k, n]) => window.__tuber.storeGet(k, n), [kind, key]);
const visible = (page, name) => page.locator(`[data-name="${name}"]`).first().isVisible();

async function tapName(page, name) {
  const target = page.locator(`[data-name="${name}"]`).first();
  await target.waitFor({ state: 'visible' });
  await target.scrollIntoViewIfNeeded();
  await target.tap();
  await page.clock.runFor(600);
}

test('the free chest is taken, counts down and is offered again four hours later and not before', async () => {
  const { context, log } = await phoneContext(browser);
  const page = await openOnClock(context);
  await tapName(page, 'Button_shop');
  assert.equal(await visible(page, 'Chest_free_name'), true);
  await tapName(page, 'Chest_free_button');
  assert.equal(await visible(page, 'LootBox'), true);
  await tapName(page, 'LootBox_claim_3');
  await page.clock.runFor(2000);
  assert.equal(await stored(page, 'string', 'Chest_free'), 'yes');

  await reloadAt(page, 0);
  await tapName(page, 'Button_shop');
  assert.equal(await label(page, 'Chest_free'), '03h 59m');
  assert.equal(await visible(page, 'Chest_free_name'), false);

  await reloadAt(page, 4 * HOUR - 60_000);
  await tapName(page, 'Button_shop');
  assert.equal(await visible(page, 'Chest_free_name'), false);
  assert.equal(await label(page, 'Chest_free'), '00m');

  await reloadAt(page, 4 * HOUR + 5000);
  await tapName(page, 'Button_shop');
  assert.equal(await visible(page, 'Chest_free_name'), true);
  assert.equal(await visible(page, 'Chest_free'), false);
  assert.equal(await stored(page, 'string', 'Chest_free'), 'no');
  assert.deepEqual(log.errors, []);
  await context.close();
});

test('a card bought with OI opens and automates its producer', async () => {
  const { context, log } = await phoneContext(browser);
  // The offers of this period: the first is three copies of the second producer's card.
  const page = await openOnClock(context, [
    ['string', 'AllOI', '1000'],
    ['string', 'Card_free_Time', '1/1/2024 12:00:00 PM'],
    ['string', 'Card_free', 'yes'],
    ['int', 'Card_freeTimer', 240],
    ['string', 'ShopNameCardShop_card_0', 'Card_2'],
    ['string', 'ShopNameRarityShop_card_0', 'common'],
    ['string', 'ShopNameProductShop_card_0', 'Card_2'],
    ['int', 'ShopNk_Shop_card_0', 3],
    ['int', 'ShopNkx_Shop_card_0', 100],
  ]);
  await tapName(page, 'Button_shop');
  const card = 'Card_2';
  assert.equal(await page.locator('[data-name="Shop_card_0_picture"] [data-picture]').first().getAttribute('data-picture'), card);
  assert.equal(await visible(page, 'Card_2'), false, 'the second producer is still locked');
  const price = Number(await label(page, 'Shop_card_0_price'));
  await tapName(page, 'Shop_card_0_buy');
  assert.equal(await visible(page, 'CardReward'), true);
  assert.equal(Number(await label(page, 'All_OI')), 1000 - price);
  assert.equal(await stored(page, 'string', `${card}_isAuto`), 'yes');
  assert.equal(await stored(page, 'string', `${card}_isOpen`), 'yes');
  await page.clock.runFor(1000);
  await tapName(page, 'CardReward_close');
  assert.equal(await visible(page, 'CardReward'), false);
  assert.equal(await visible(page, 'Shop_card_0_bought'), true);
  await tapName(page, 'Shop_close');
  assert.equal(await page.locator('[data-name="Card_2"] [data-name="Open"]').first().isVisible(), true);
  assert.deepEqual(log.errors, []);
  await context.close();
});

for (const locale of ['en-US', 'ru-RU'])
  test(`on the narrowest phone the thieves' rows keep their words whole (${locale})`, async () => {
    const { context, log } = await phoneContext(browser, { viewport: { width: 320, height: 568 }, locale });
    const page = await openGame(context);
    await page.locator('[data-name="Cover_Front"]').waitFor({ state: 'hidden', timeout: 10_000 });
    await fingerTap(page, '[data-name="Comrades_counter_shop"]');
    await page.locator('[data-name="Shop"]:not([data-closed])').waitFor({ state: 'attached', timeout: 5_000 });
    await page.waitForTimeout(700);
    assert.deepEqual(await page.evaluate(brokenWords, '[data-style~="shop-thief-text"]'), []);
    assert.deepEqual(log.errors, []);
    await context.close();
  });

test('a thief pays its hours of comrade income, and too little gold changes nothing', async () => {
  const { context, log } = await phoneContext(browser);
  const page = await openOnClock(context, [['string', 'AllGold', '100']]);
  const before = amount(await label(page, 'All_comrades'));
  await tapName(page, 'Comrades_counter_shop');
  assert.equal(await visible(page, 'Thief_2_buy'), true);
  await tapName(page, 'Thief_2_buy');
  assert.equal(await label(page, 'All_gold'), '0');
  const after = amount(await label(page, 'All_comrades'));
  assert.ok(after - before >= 14_400 - 10, `four hours at one a second: ${before} → ${after}`);
  await tapName(page, 'Thief_1_buy');
  assert.equal(await label(page, 'All_gold'), '0');
  assert.ok(amount(await label(page, 'All_comrades')) < after + 100);
  assert.deepEqual(log.errors, []);
  await context.close();
});

test('the weekly special shows for a day, hides for the week, and a clock set back does not bring it back', async () => {
  const { context, log } = await phoneContext(browser);
  const page = await openOnClock(context);
  await tapName(page, 'Button_shop');
  assert.equal(await visible(page, 'Special_parent'), true);
  assert.match(await label(page, 'Special_free'), /^23h 5\dm$/);

  await reloadAt(page, 23 * HOUR);
  await tapName(page, 'Button_shop');
  assert.equal(await visible(page, 'Special_parent'), true);

  await reloadAt(page, 25 * HOUR);
  await tapName(page, 'Button_shop');
  assert.equal(await visible(page, 'Special_parent'), false);

  await reloadAt(page, -2 * 24 * HOUR);
  await tapName(page, 'Button_shop');
  assert.equal(await visible(page, 'Special_parent'), false);
  assert.deepEqual(log.errors, []);
  await context.close();
});

test('a gold chest lists its odds before buying; short of gold it shows its price and the shortfall; the weekly "i" opens in view', async () => {
  const { context, log } = await phoneContext(browser, { viewport: { width: 320, height: 568 } });
  const page = await openOnClock(context, [['int', 'LevelPlayer', 5], ['string', 'AllGold', '120']]);
  await tapName(page, 'Button_shop');
  const price = Number(await label(page, 'Chest_3_price'));
  assert.ok(price > 120, 'the golden chest costs more than the player holds');
  await tapName(page, 'Chest_3_buy');
  assert.equal(await visible(page, 'LootBox_odds'), true);
  assert.equal(await label(page, 'LootBox_odds_rare'), 'Rare: ×32 (100%)');
  assert.equal(await label(page, 'LootBox_odds_epic'), 'Epic: ×6 (33%), ×5 (67%)');
  assert.equal(await label(page, 'LootBox_odds_supreme'), 'Supreme: ×1 (8%)');
  assert.match(await label(page, 'LootBox_odds_common'), /^Common: ×\d+-\d+$/);
  assert.match(await label(page, 'LootBox_gold_text'), /^\d+-\d+$/);
  const claim = page.locator('[data-name="LootBox_claim_4"]');
  assert.equal(await claim.isVisible(), true);
  assert.equal(await claim.isDisabled(), true);
  assert.equal(await label(page, 'LootBox_price'), String(price));
  assert.equal(await label(page, 'LootBox_shortfall'), `Not enough gold, short by ${price - 120}`);
  for (const part of ['LootBox_odds', 'LootBox_claim_4', 'LootBox_shortfall']) {
    const r = await page.locator(`[data-name="${part}"]`).boundingBox();
    assert.ok(r.y >= 0 && r.y + r.height <= 568, `${part} is on the screen`);
  }
  await tapName(page, 'LootBox_close');
  await page.clock.runFor(600);
  assert.equal(await stored(page, 'string', 'AllGold'), '120');

  // The player scrolls until the "i" shows at the list's lower edge and taps it once.
  // Rows coming into view take their real height a frame later, which moves
  // the "i": the finger goes where it has come to rest.
  const info = page.locator('[data-name="Special_info"]');
  let rest = null;
  for (let n = 0; n < 20; n++) {
    await info.evaluate((el) => el.scrollIntoView({ block: 'end' }));
    await page.clock.runFor(100);
    await page.waitForTimeout(50);
    const at = await info.evaluate((el) => el.getBoundingClientRect().top);
    if (at === rest) break;
    rest = at;
  }
  await fingerTap(page, '[data-name="Special_info"]');
  // A loaded machine may take a few more frames to draw what the one tap opened.
  let panel = null;
  for (let n = 0; n < 20 && !panel; n++) {
    await page.clock.runFor(100);
    panel = await page.locator('[data-name="InfoBackWeekly"]').boundingBox();
  }
  assert.ok(panel, 'one tap on the "i" opens the weekly panel');
  await page.clock.runFor(600);
  panel = await page.locator('[data-name="InfoBackWeekly"]').boundingBox();
  const list = await page.locator('[data-name="Shop_list"]').boundingBox();
  assert.ok(panel.y >= list.y - 1 && panel.y + panel.height <= list.y + list.height + 1, 'the first tap shows the whole panel');
  assert.match(await label(page, 'InfoBackWeekly_title'), /Capsule$/);
  assert.match(await label(page, 'InfoBackWeekly_cards_caption'), /^Cards$/);
  assert.deepEqual(log.errors, []);
  await context.close();
});
