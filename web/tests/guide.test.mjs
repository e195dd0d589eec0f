// The guided introduction on a phone: a new game walks through every step by
// doing what the notes say. Each note must leave what it talks about in
// view, with its arrow next to that element, at the three phone sizes; the
// note is dismissed with a tap and what the arrow points at is tapped when the
// note asks for it. The long waits of a first session (harvests, missions)
// are shortened by seeding the saved game and restarting, which also takes the
// guide through its reopening after a restart.
// GUIDE_SHOTS=DIR saves a screenshot of each note at each size.
import assert from 'node:assert/strict';
import { mkdirSync } from 'node:fs';
import path from 'node:path';
import { after, before, test } from 'node:test';
import { openGame, phoneContext, seedAndReload, startBrowser } from './helpers.mjs';

let browser;
before(async () => {
  browser = await startBrowser();
});
after(async () => {
  await browser?.close();
});

const shots = process.env.GUIDE_SHOTS ? path.resolve(process.env.GUIDE_SHOTS) : null;
if (shots) mkdirSync(shots, { recursive: true });

const PHONE = { width: 390, height: 844 };
const SIZES = [PHONE, { width: 320, height: 568 }, { width: 844, height: 390 }];
const name = (n) => `[data-name="${n}"]`;
const panel = (step) => name(`NPC_step_${step}`);
const arrow = (step) => name(`NPC_arrow_${step}`);
const CLAIMS = [0, 1, 2].map((k) => name(`LootBox_claim_${k}`));

// What each note points at (the shown one of the candidates); none for the
// notes that only talk.
const TARGETS = {
  1: [`${name('Card_1')} ${name('Panel')}`],
  2: [`${name('Tab_1')} > ${name('Potato_1')}`],
  3: [name('Comrades_counter')],
  4: [`${name('Card_1')} ${name('Buy_button')}`],
  5: [name('Card_2')],
  6: [`${name('Card_2')} ${name('Panel')}`],
  7: [`${name('Card_2')} ${name('Buy_button')}`],
  9: [name('Mission_2')],
  10: [`${name('Mission_2')} > ${name('Mission_reward')}`],
  11: CLAIMS,
  12: [name('RankUp')],
  13: [name('LootBox_chest_back')],
  14: CLAIMS,
  15: [name('Mission_1')],
  16: [name('Level_bar')],
  17: [`${name('Card_1')} ${name('OI_badge')}`],
  18: [`${name('Card_1')} ${name('Card_marker')}`],
  19: [name('CardInfo_promote')],
  20: [name('Button_comrades')],
  21: [name('Button_upgrade_1')],
};

const s = (key, value) => ['string', key, value];
const i = (key, value) => ['int', key, value];

async function visibleOf(page, selectors) {
  for (const selector of selectors) {
    const candidate = page.locator(selector).first();
    if (await candidate.isVisible()) return candidate;
  }
  return null;
}

const box = (locator) => locator.evaluate((el) => el.getBoundingClientRect().toJSON());
// The part of an element its scrolling ancestors leave in view.
const shownBox = (locator) =>
  locator.evaluate((el) => {
    const r = el.getBoundingClientRect();
    let { left, top, right, bottom } = r;
    for (let up = el.parentElement; up; up = up.parentElement) {
      const style = getComputedStyle(up);
      if (style.overflowX === 'visible' && style.overflowY === 'visible') continue;
      const clip = up.getBoundingClientRect();
      left = Math.max(left, clip.left);
      top = Math.max(top, clip.top);
      right = Math.min(right, clip.right);
      bottom = Math.min(bottom, clip.bottom);
    }
    return { left, top, right: Math.max(left, right), bottom: Math.max(top, bottom) };
  });
const overlap = (a, b) => a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
const inside = (a, size) => a.left >= -1 && a.top >= -1 && a.right <= size.width + 1 && a.bottom <= size.height + 1;
// The gap between two boxes (0 when they touch or overlap).
const gap = (a, b) => Math.hypot(Math.max(0, b.left - a.right, a.left - b.right), Math.max(0, b.top - a.bottom, a.top - b.bottom));

/** The note and its arrow as the player sees them at one size. */
async function checkNote(page, step, size) {
  const where = `step ${step} at ${size.width}x${size.height}`;
  const note = page.locator(panel(step));
  await note.waitFor({ state: 'visible', timeout: 20_000 });
  const noteBox = await box(note);
  assert.ok(inside(noteBox, size), `${where}: the note lies on the screen`);
  const text = await note.locator(name(`NPC_text_${step}`)).evaluate((el) => el.textContent.trim());
  assert.ok(text.length > 20 && !text.startsWith('Localization.'), `${where}: the note says something (${text})`);
  if (!TARGETS[step]) return;
  const target = await visibleOf(page, TARGETS[step]);
  assert.ok(target, `${where}: what the note talks about is shown`);
  const targetBox = await shownBox(target);
  assert.ok(targetBox.bottom - targetBox.top >= 4 && targetBox.right - targetBox.left >= 8, `${where}: what the note talks about is in view`);
  assert.ok(!overlap(noteBox, targetBox), `${where}: the note leaves what it talks about in view`);
  const hand = page.locator(arrow(step));
  await hand.waitFor({ state: 'visible', timeout: 5_000 });
  const handBox = await box(hand);
  assert.ok(inside(handBox, size), `${where}: the arrow lies on the screen`);
  assert.ok(!overlap(noteBox, handBox), `${where}: the note does not hide the arrow`);
  // Beside the element or above or below it, in line with it.
  const across = (handBox.left + handBox.right) / 2;
  const down = (handBox.top + handBox.bottom) / 2;
  const inLine = (across >= targetBox.left - 1 && across <= targetBox.right + 1) || (down >= targetBox.top - 1 && down <= targetBox.bottom + 1);
  assert.ok(inLine, `${where}: the arrow is in line with its element`);
  // It swings 25 px towards the element and back.
  assert.ok(gap(handBox, targetBox) <= 34, `${where}: the arrow is next to its element (${gap(handBox, targetBox)} px away)`);
}

/** Waits for the step's note, looks at it at every size, and dismisses it. */
async function read(page, step) {
  for (const size of SIZES) {
    if (size !== PHONE) await page.setViewportSize(size);
    await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));
    await page.locator(panel(step)).waitFor({ state: 'visible', timeout: 20_000 });
    // The note fades in over a quarter of a second.
    if (shots) await page.waitForTimeout(300);
    if (shots) await page.screenshot({ path: path.join(shots, `guide-${step}-${size.width}x${size.height}.png`), scale: 'css' });
    await checkNote(page, step, size);
  }
  await page.setViewportSize(PHONE);
  await fadedIn(page, step);
  await page.locator(panel(step)).tap();
  await page.locator(panel(step)).waitFor({ state: 'hidden', timeout: 10_000 });
}

/** Waits until the step's note has faded in: it takes no tap before. */
const fadedIn = (page, step) =>
  page.locator(panel(step)).evaluate((el) => Promise.all(el.getAnimations().map((a) => a.finished)));

/** Reads the note, then taps what its arrow points at. */
async function follow(page, step) {
  await read(page, step);
  const target = await visibleOf(page, TARGETS[step]);
  assert.ok(target, `step ${step}: its element is still there after the note`);
  await target.tap();
}

/** Taps through the reward window until it closes. */
async function takeRewards(page) {
  const window = page.locator(name('Reward_window'));
  await window.waitFor({ state: 'visible', timeout: 20_000 });
  for (let n = 0; n < 60 && (await window.isVisible()); n++) {
    const next = await visibleOf(page, [name('Reward_close'), name('Reward_chest'), name('Reward_tap')]);
    // The reveal keeps its pictures moving: no waiting for them to settle.
    if (next) await next.tap({ force: true, timeout: 2_000 }).catch(() => {});
    await page.waitForTimeout(250);
  }
  assert.equal(await window.isVisible(), false, 'the reward window closes');
}

/** Makes the shown missions' counters reach their prices, as play would. */
async function finishMission(page, slot) {
  const reward = page.locator(`${name(`Mission_${slot}`)} > ${name('Mission_reward')}`);
  for (let n = 0; n < 40 && !(await reward.isVisible()); n++) {
    await page.evaluate(() => {
      for (const counter of ['Card_1_allCount', 'All_OI_allCount', 'Cards_allCount', 'All_potato_1_allCount'])
        window.__tuber.storeSet('string', counter, '900M');
    });
    await page.waitForTimeout(250);
  }
  await reward.waitFor({ state: 'visible', timeout: 5_000 });
  return reward;
}

test('a note takes no tap while it fades in, and a tap once it is shown dismisses it alone', async () => {
  const { context, log } = await phoneContext(browser, { introduction: true });
  // Each note is held half faded in, as a quick thumb or a slow first load finds it.
  await context.addInitScript(() => {
    window.__heldFades = 0;
    document.addEventListener('animationstart', (event) => {
      if (!event.target.matches('[data-style~="npc-panel"]') || window.__heldFades > 0) return;
      for (const fade of event.target.getAnimations()) {
        fade.pause();
        fade.currentTime = 100;
      }
      window.__heldFades++;
    });
  });
  const page = await openGame(context);
  const first = page.locator(panel(0));
  await first.waitFor({ state: 'visible', timeout: 20_000 });
  await page.waitForFunction(() => window.__heldFades > 0, null, { timeout: 5_000 });
  const fading = await first.evaluate((el) => el.getAnimations().filter((fade) => fade.playState === 'paused').length);
  assert.ok(fading > 0, 'the note fades in');
  await first.tap();
  await page.waitForTimeout(800);
  assert.equal(await first.isVisible(), true, 'a tap during the fade leaves the note');
  assert.equal(await page.locator(panel(1)).isVisible(), false, 'and brings no next note');

  await first.evaluate((el) => Promise.all(el.getAnimations().map((fade) => (fade.play(), fade.finished))));
  await first.tap();
  await first.waitFor({ state: 'hidden', timeout: 10_000 });
  const next = page.locator(panel(1));
  await next.waitFor({ state: 'visible', timeout: 10_000 });
  await page.waitForTimeout(1000);
  assert.equal(await next.isVisible(), true, 'the one tap leaves the next note up');
  assert.deepEqual(log.errors, []);
  await context.close();
});

const stepShown = (page, step) => page.evaluate((n) => window.__tuber.storeGet('string', `NPC${n}`), step);

test('a new game walks through the whole introduction by following its notes', async () => {
  const { context, log } = await phoneContext(browser, { introduction: true });
  const page = await openGame(context);
  page.setDefaultTimeout(15_000);
  for (const held of ['Button_comrades', 'Button_all_cards', 'Button_shop', 'Mission_1', 'Mission_2', 'Mission_3'])
    assert.equal(await page.locator(name(held)).isVisible(), false, `${held} waits for its step`);

  // Welcome, the producer, the potato, the comrades.
  await read(page, 0);
  await follow(page, 1);
  await read(page, 2);
  await read(page, 3);

  // A restart a potato short of ten: the last note comes back, and the next
  // harvest brings the buying step.
  await seedAndReload(page, [s('Card_1_allCount', '1'), s('CurrentPotato_All_potato_1', '9'), s('CurrentComrades', '60')]);
  await read(page, 3);
  await page.locator(TARGETS[1][0]).tap();
  await follow(page, 4);
  await read(page, 5);

  // Enough seed potatoes for the second producer and five of it.
  await seedAndReload(page, [s('Card_1_allCount', '60'), s('CurrentPotato_All_potato_1', '50K'), s('CurrentComrades', '200')]);
  await read(page, 5);
  await page.locator(TARGETS[4][0]).tap();
  await read(page, 6);
  await follow(page, 7);
  const buySecond = page.locator(TARGETS[7][0]);
  for (let n = 0; n < 10 && (await stepShown(page, 8)) !== 'yes'; n++) {
    await buySecond.tap();
    await page.waitForTimeout(300);
  }
  await read(page, 8);
  await read(page, 9);

  // The first mission, its chest, and a level bar one step short.
  await finishMission(page, 2);
  await follow(page, 10);
  await page.evaluate(() => window.__tuber.storeSet('int', 'CurStep', '2'));
  await follow(page, 11);
  await takeRewards(page);

  // The rank-up goes straight to the level chest.
  await follow(page, 12);
  await read(page, 13);
  await follow(page, 14);
  await takeRewards(page);
  await read(page, 15);
  await read(page, 16);
  assert.equal(await page.evaluate(() => window.__tuber.storeGet('int', 'LevelPlayer')), '2');

  // Rank two: nine seed potatoes with OI waiting, the card found and OI to promote it.
  await seedAndReload(page, [
    s('Card_1_allCount', '9'), s('CurrentPotato_All_potato_1', '1M'), s('CurrentComrades', '5K'),
    i('Card_1SavingOI', 3), i('Count_Card_1', 8), i('Card_1_level', 1), s('AllOI', '500'),
  ]);
  await read(page, 16);
  await page.locator(TARGETS[4][0]).tap();
  await follow(page, 17);
  const chest = await finishMission(page, 1).catch(() => finishMission(page, 2));
  await chest.tap();
  await page.locator(name('LootBox')).waitFor({ state: 'visible', timeout: 10_000 });
  (await visibleOf(page, CLAIMS)).tap();
  await takeRewards(page);
  await follow(page, 18);
  await follow(page, 19);
  // The promotion's result, then the card window, closed.
  await page.locator(name('Promote_card_close')).tap({ timeout: 10_000 });
  await page.locator(name('CardInfo_close')).tap({ timeout: 10_000 });

  // The third step of the level brings the comrades.
  await page.evaluate(() => window.__tuber.storeSet('int', 'CurStep', '2'));
  const next = await finishMission(page, 3).catch(() => finishMission(page, 2));
  await next.tap();
  await page.locator(name('LootBox')).waitFor({ state: 'visible', timeout: 10_000 });
  (await visibleOf(page, CLAIMS)).tap();
  await takeRewards(page);
  await follow(page, 20);
  await follow(page, 21);
  await read(page, 22);

  assert.equal(await page.evaluate(() => window.__tuber.storeGet('string', 'LearnEnd')), 'yes');
  for (const element of ['Button_comrades', 'Button_all_cards', 'Button_shop'])
    assert.equal(await page.locator(name(element)).isVisible(), true, `${element} is back`);
  assert.deepEqual(log.errors, []);
  await context.close();
});
