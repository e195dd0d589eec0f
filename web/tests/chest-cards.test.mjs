// What a new game's first chest leaves behind: the cards it drew are found
// in the collection under both filters, a producer whose card came runs
// without taps, and a reload keeps the cards, the bonus and the run.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { amount, openGame, phoneContext, seedAndReload, startBrowser, textOf } from './helpers.mjs';

let browser;
before(async () => {
  browser = await startBrowser();
});
after(async () => {
  await browser?.close();
});

const s = (key, value) => ['string', key, value];
const PROGRESS = '[data-name="Mission_1"] [data-name="Mission_progress_text"]';
const REWARD = '[data-name="Mission_1"] [data-name="Mission_reward"]';

const store = (page, kind, key) => page.evaluate(([k, name]) => window.__tuber.storeGet(k, name), [kind, key]);

/** Card number → copies held, for every card the store has copies of. */
async function copiesHeld(page) {
  return page.evaluate(() => {
    const held = {};
    for (let n = 1; n <= 85; n++) {
      const copies = Number(window.__tuber.storeGet('int', `Count_Card_${n}`));
      if (copies > 0) held[n] = copies;
    }
    return held;
  });
}

const cardsIn = (page, container) =>
  page.locator(`[data-name="${container}"] > [data-style~="card-view"]`).evaluateAll((els) => els.map((el) => el.dataset.name.replace('Collection_', '')));

const producer = (n) => `[data-style="producer"][data-name="Card_${n}"]`;

/** What producer `n` delivers to: the count below it, or its biome's potato. */
const deliveredTo = (n) => (n % 10 === 1 ? `[data-name="All_potato_${Math.ceil(n / 10)}"]` : `${producer(n - 1)} [data-name="All_count_object"]`);

/** The label changes over a few seconds with nothing tapped in between: a delivery. */
async function deliversUntouched(page, selector) {
  const start = await textOf(page, selector);
  await page.waitForFunction(([sel, from]) => (document.querySelector(sel)?.textContent.trim() ?? from) !== from, [selector, start], {
    timeout: 10_000,
  });
}

async function openCollection(page) {
  await page.locator('[data-name="Button_all_cards"]').tap();
  await page.waitForSelector('[data-name="AllCards"]:not([data-closed])', { state: 'attached' });
}

test('the cards of the first chest are in the collection, their producer runs without taps, and a reload keeps both', async () => {
  const { context, log } = await phoneContext(browser);
  const page = await openGame(context);
  await page.waitForFunction((sel) => /^0\/\S+$/.test(document.querySelector(sel)?.textContent.trim() ?? ''), PROGRESS);
  const price = (await textOf(page, PROGRESS)).split('/')[1];  // as the game writes it
  assert.equal(await store(page, 'string', 'Card_1_isAuto'), '', 'a new game taps by hand');

  // The first mission counts the first biome's potato: finish it, then claim.
  await seedAndReload(page, [s('All_potato_1_allCount_start', '0'), s('All_potato_1_allCount', price)]);
  await page.locator(REWARD).tap();
  await page.locator('[data-name="LootBox_claim_0"]').tap();
  await page.locator('[data-name="Reward_chest"]').waitFor({ state: 'visible' });

  // Every copy the chest counted went to a card, and each card drawn is found.
  const held = await copiesHeld(page);
  const total = Object.values(held).reduce((a, b) => a + b, 0);
  assert.ok(total > 0, 'the chest held cards');
  assert.equal(amount(await store(page, 'string', 'Cards_allCount')), total);
  for (const n of Object.keys(held)) assert.equal(await store(page, 'int', `Card_${n}_level`), '1', `Card_${n} is found`);
  // Open the producer of the first producer card drawn, with its biome, and
  // watch it deliver on its own: its card gave it auto mode.
  const n = Number(Object.keys(held).find((k) => Number(k) <= 50));
  assert.ok(n, `a producer card came: ${JSON.stringify(held)}`);
  assert.equal(await store(page, 'string', `Card_${n}_isAuto`), 'yes');
  const biome = Math.ceil(n / 10);
  // Its cycle is made short so the test need not wait out a late producer's long one.
  await seedAndReload(page, [
    s(`OpenBiom_${biome}`, 'yes'),
    s(`Card_${n}_isOpen`, 'yes'),
    s(`Card_${n}_allCount`, '5'),
    ['float', `Card_${n}Time`, '0.5'],
  ]);
  assert.deepEqual(await copiesHeld(page), held, 'a reload keeps the copies');
  assert.equal(await store(page, 'string', `Card_${n}_isAuto`), 'yes', 'and the bonus');
  if (biome > 1) await page.locator(`[data-name="Button_tab_${biome}"]`).tap();
  await page.locator(`${producer(n)} > [data-name="Open"]`).waitFor({ state: 'visible' });
  await deliversUntouched(page, deliveredTo(n));

  await openCollection(page);
  const drawn = Object.keys(held).map((n) => `Card_${n}`).sort();
  assert.deepEqual((await cardsIn(page, 'Open_cards')).sort(), drawn, 'the rarity filter lists what the chest gave');
  assert.equal(await textOf(page, '[data-name="Count_cards"]'), `${drawn.length}/85`);
  await page.locator('[data-name="Filter_to_industry"]').tap();
  await page.waitForSelector('[data-name="Filter_industry"]:not([hidden])');
  assert.deepEqual((await cardsIn(page, 'Open_cards')).sort(), drawn, 'so does the industry filter');

  assert.deepEqual(log.errors, []);
  await context.close();
});
