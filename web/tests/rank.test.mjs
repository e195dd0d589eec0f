// The rank on a phone: a claimed mission fills the level bar, the rank-up
// indicator opens the new-rank window whose card previews come in one after
// another, its claim opens the level chest, and that chest's claim (once)
// puts the table back to its start with the cards kept and the level one
// higher. A reload in the middle of each step leaves a consistent game.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { amount, openGame, phoneContext, seedAndReload, startBrowser, textOf, waitForGameScene } from './helpers.mjs';

let browser;
before(async () => {
  browser = await startBrowser();
});
after(async () => {
  await browser?.close();
});

const byName = (name) => `[data-name="${name}"]`;
const open = (window) => `${byName(window)}:not([data-closed])`;
const s = (key, value) => ['string', key, value];
const i = (key, value) => ['int', key, value];

async function reload(page) {
  await page.reload();
  await waitForGameScene(page);
}

const fillOf = (page, name) => page.locator(byName(name)).getAttribute('data-fill');
const stored = (page, kind, key) => page.evaluate(([k, n]) => window.__tuber.storeGet(k, n), [kind, key]);

/** The game as it is between the steps, read from the page and its store. */
async function levelState(page) {
  return {
    level: await textOf(page, byName('Level_number')),
    rank: await textOf(page, byName('Level_rank')),
    storedLevel: await stored(page, 'int', 'LevelPlayer'),
    steps: await stored(page, 'int', 'CurStep'),
    rankUp: await page.locator(byName('RankUp')).isVisible(),
  };
}

test('missions fill the level bar; the new rank, its previews, the level chest claimed once and the reset, with a reload in every step', async () => {
  const { context, log } = await phoneContext(browser);
  const page = await openGame(context);
  const progress = `${byName('Mission_1')} ${byName('Mission_progress_text')}`;
  await page.waitForFunction((sel) => /^0\/\S+$/.test(document.querySelector(sel)?.textContent.trim() ?? ''), progress);
  const price = (await textOf(page, progress)).split('/')[1];
  // Two of level one's three steps done, the first mission finished, a card
  // found, and Card_2 opened before.
  await seedAndReload(page, [
    i('CurStep', 2),
    s('All_potato_1_allCount_start', '0'),
    s('All_potato_1_allCount', price),
    i('Count_Card_81', 3),
    i('Card_81_level', 1),
    s('Card_2_isOpen', 'yes'),
    s('Card_2_isOpenFirst', 'yes'),
  ]);
  assert.equal(await fillOf(page, 'Level_bar_fill'), '0.667');
  assert.equal(await page.locator(byName('RankUp')).isVisible(), false);

  // The mission's claim fills the bar and brings the indicator.
  await page.locator(`${byName('Mission_1')} ${byName('Mission_reward')}`).tap();
  await page.locator(byName('LootBox_claim_0')).tap();
  await page.locator(byName('Reward_chest')).waitFor({ state: 'visible' });
  assert.equal(await fillOf(page, 'Level_bar_fill'), '1');
  assert.equal(await page.locator(byName('RankUp_mark')).isVisible(), true);
  // Reload during the mission's reward: the step is kept, the indicator comes back.
  await reload(page);
  assert.deepEqual(await levelState(page), { level: '1', rank: 'Rank 1', storedLevel: '1', steps: '3', rankUp: true });

  // The new-rank window: the ranks, then the previews one after another.
  // The times are taken in the page as the game writes them, from the moment
  // the window opens: the test's own round trips take no part in them.
  await page.evaluate(() => {
    const times = (window.__previews = { opened: null, seen: [] });
    const look = () => {
      const now = performance.now();
      if (times.opened === null && document.querySelector('[data-name="NewRank"]:not([data-closed])')) times.opened = now;
      if (times.opened === null) return;
      for (let k = 0; k < 6; k++) {
        const slot = document.querySelector(`[data-name="NewRank_card_${k}"]`);
        if (slot && !slot.hidden && !times.seen.some((e) => e.k === k)) times.seen.push({ k, ms: now - times.opened });
      }
      if (times.seen.length === 6) times.observer.disconnect();
    };
    times.observer = new MutationObserver(look);
    times.observer.observe(document.body, { subtree: true, childList: true, attributes: true });
  });
  await page.locator(byName('RankUp')).tap();
  await page.locator(open('NewRank')).waitFor({ state: 'attached' });
  assert.equal(await textOf(page, byName('NewRank_old')), 'Rank 1');
  assert.equal(await textOf(page, byName('NewRank_new')), 'Rank 2');
  assert.equal(await page.locator(byName('RankUp_mark')).isVisible(), false);
  await page.waitForFunction(() => window.__previews.seen.length === 6);
  const order = await page.evaluate(() => window.__previews.seen);
  assert.deepEqual(order.map((e) => e.k), [0, 1, 2, 3, 4, 5], 'each slot in its turn');
  assert.ok(order[0].ms > 300, 'the first preview waits for the window');
  assert.ok(order[5].ms - order[0].ms > 900, 'the previews come in one after another');
  const pictures = await page.locator('[data-style~="newrank-card-picture"]').evaluateAll((els) =>
    els.map((el) => el.querySelector('.pic')?.getAttribute('data-picture') ?? el.dataset.picture ?? ''),
  );
  assert.equal(new Set(pictures).size, pictures.length, 'no card is previewed twice');
  // Reload with the window open: nothing is stored yet, the indicator waits.
  await reload(page);
  assert.deepEqual(await levelState(page), { level: '1', rank: 'Rank 1', storedLevel: '1', steps: '3', rankUp: true });
  assert.equal(await page.locator(open('NewRank')).count(), 0);

  // The claim leads to the level chest; a reload there stores no rank-up either.
  await page.locator(byName('RankUp')).tap();
  await page.locator(byName('NewRank_claim')).tap();
  await page.locator(byName('LootBox_claim_0')).waitFor({ state: 'visible' });
  assert.equal(await page.locator(open('NewRank')).count(), 0);
  assert.equal(await textOf(page, byName('LootBox_title')), 'Rank 1 Chest');
  assert.equal(await textOf(page, byName('LootBox_subtitle')), 'Free Chest');
  await reload(page);
  assert.deepEqual(await levelState(page), { level: '1', rank: 'Rank 1', storedLevel: '1', steps: '3', rankUp: true });

  // The level chest's claim: the level rises at once.
  await page.locator(byName('RankUp')).tap();
  await page.locator(byName('NewRank_claim')).tap();
  await page.locator(byName('LootBox_claim_0')).tap();
  await page.locator(byName('Reward_chest')).waitFor({ state: 'visible' });
  const after = { level: '2', rank: 'Rank 2', storedLevel: '2', steps: '0', rankUp: false };
  assert.deepEqual(await levelState(page), after);
  const oi = await textOf(page, byName('All_OI'));
  assert.ok(Number(oi) > 0, 'the level chest gave OI');
  // Reload in the reveal: the chest is not offered again and nothing is credited twice.
  await reload(page);
  assert.deepEqual(await levelState(page), after);
  assert.equal(await textOf(page, byName('All_OI')), oi);
  assert.equal(await page.locator(open('LootBox')).count(), 0);
  assert.equal(await fillOf(page, 'Level_bar_fill'), '0');

  // The table at its start, the cards kept.
  const card1 = byName('Card_1');
  assert.equal(await page.locator(card1).isVisible(), true);
  assert.equal(await textOf(page, `${card1} ${byName('Count')}`), '1');
  assert.equal(await page.locator(`${byName('Card_2')} ${byName('Cover')}`).isVisible(), true, 'Card_2 waits behind its cover');
  assert.equal(await page.locator(byName('Card_3')).isVisible(), false);
  // The chests may have drawn the first producer's card, which runs it by itself from the reset on.
  const potato = amount(await textOf(page, byName('All_potato_1')));
  if ((await stored(page, 'string', 'Card_1_isAuto')) === 'yes') assert.ok(potato < 100, `only what the first producer made since: ${potato}`);
  else assert.equal(potato, 0);
  assert.equal(await stored(page, 'int', 'Card_81_level'), '1');
  assert.ok(Number(await stored(page, 'int', 'Count_Card_81')) >= 3);
  for (const n of [1, 2, 3]) {
    assert.equal(await page.locator(byName(`Mission_${n}`)).isVisible(), true, `level two's mission ${n}`);
  }
  assert.deepEqual(log.errors, []);
  await context.close();
});
// The level chest's window shows the level chest's own record, above the
// chest of the level's last mission: at rank 1 eleven cards and 31-62 OI where
// that bronze chest holds 10 and 30-59; at rank 10 the rarities and
// guarantees of the chest after the silver one.
test('the level chest shows contents of its own, above the mission chest before it', async () => {
  for (const [level, steps, rows] of [
    [1, 3, { LootBox_cards_text: '11', LootBox_oi_text: '31-62', LootBox_odds_common: 'Common: ×11 (100%)' }],
    [10, 10, { LootBox_cards_text: '48', LootBox_odds_rare: 'Rare: ×18 (100%)', LootBox_odds_epic: 'Epic: ×2 (100%)',
      LootBox_atleast_rare: '18 RARE', LootBox_atleast_epic: '2 EPIC' }],
  ]) {
    const { context, log } = await phoneContext(browser, { viewport: { width: 390, height: 844 } });
    const page = await openGame(context);
    await seedAndReload(page, [i('LevelPlayer', level), i('CurStep', steps)]);
    await page.locator(byName('RankUp')).tap();
    await page.locator(byName('NewRank_claim')).tap();
    await page.locator(byName('LootBox_claim_0')).waitFor({ state: 'visible' });
    assert.equal(await textOf(page, byName('LootBox_title')), `Rank ${level} Chest`);
    for (const [name, text] of Object.entries(rows)) assert.equal(await textOf(page, byName(name)), text, `rank ${level}: ${name}`);
    if (process.env.RANK_SHOTS) await page.screenshot({ path: `${process.env.RANK_SHOTS}/level-chest-${level}.png` });
    assert.deepEqual(log.errors, []);
    await context.close();
  }
});

// Every line of what the rank-up starts over and keeps is shown whole, in
// both languages, on a large and a small phone, with the claim in reach.
test('the new-rank window says what starts over and what stays, and all of it fits', async () => {
  for (const viewport of [{ width: 390, height: 844 }, { width: 320, height: 568 }]) {
    for (const language of ['English', 'Russian']) {
      const { context } = await phoneContext(browser, { viewport });
      const page = await openGame(context);
      await seedAndReload(page, [i('CurStep', 3), s('Language', language)]);
      await page.locator(byName('RankUp')).tap();
      await page.locator(open('NewRank')).waitFor({ state: 'attached' });
      await page.waitForTimeout(2200); // the previews and the window's own entrance
      const lines = await page.locator('[data-style~="newrank-summary-title"], [data-style~="newrank-summary-item"]')
        .evaluateAll((els) =>
          els.map((el) => {
            const box = el.getBoundingClientRect();
            const column = el.parentElement.getBoundingClientRect();
            return {
              text: el.textContent.trim(),
              cut: el.scrollWidth > el.clientWidth + 1 || box.right > column.right + 1 || box.left < column.left - 1,
              shown: box.width > 0 && box.height > 0,
            };
          }),
        );
      const where = `${viewport.width}x${viewport.height} ${language}`;
      assert.equal(lines.length, 10, where);
      for (const line of lines) {
        assert.ok(line.text.length > 0 && !line.text.startsWith('Localization.'), `${where}: ${line.text}`);
        assert.ok(line.shown && !line.cut, `${where}: "${line.text}" shown whole`);
      }
      // The list sits below the previews, never over them.
      const cardsBottom = await page.locator('[data-style~="newrank-card"]').evaluateAll((els) =>
        Math.max(...els.filter((el) => !el.hidden).map((el) => el.getBoundingClientRect().bottom)),
      );
      const summary = await page.locator(byName('NewRank_summary')).boundingBox();
      assert.ok(summary.y >= cardsBottom - 1, `${where}: the list is clear of the previews`);
      const claim = await page.locator(byName('NewRank_claim')).boundingBox();
      assert.ok(claim && claim.y + claim.height <= viewport.height, `${where}: the claim is on the screen`);
      if (process.env.RANK_SHOTS) await page.screenshot({ path: `${process.env.RANK_SHOTS}/newrank-${viewport.width}-${language}.png` });
      await context.close();
    }
  }
});
