// Effects in the browser at a phone size with touch, on the page's faked
// clock: a reward burst flies five icons to the counter with the amount and
// ends; reduced motion (the system's or the player's choice) turns the flight
// into a fade at the counter and changes nothing the game keeps; the rank
// window's stars and background run only while it is open.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { amount, baseUrl, phoneContext, runToGame, startBrowser } from './helpers.mjs';

let browser;
before(async () => {
  browser = await startBrowser();
});
after(async () => {
  await browser?.close();
});

const START = new Date(2024, 0, 1, 12, 0, 0);

async function openOnClock(context, seed = []) {
  const page = await context.newPage();
  await page.clock.install({ time: START });
  await page.goto(baseUrl);
  await page.clock.pauseAt(new Date(START.getTime() + 1000));
  await runToGame(page);
  const entries = [['string', 'LearnEnd', 'yes'], ['string', 'AllGold', '100'], ...seed];
  await page.evaluate((list) => {
    for (const [kind, key, value] of list) window.__tuber.storeSet(kind, key, String(value));
    window.__tuber.save();
    window.__tuber.halt();
  }, entries);
  await page.reload();
  await runToGame(page);
  await page.clock.runFor(600);
  return page;
}

const label = (page, name) => page.locator(`[data-name="${name}"]`).first().evaluate((el) => el.textContent);
const stored = (page, kind, key) => page.evaluate(([k, n]) => window.__tuber.storeGet(k, n), [kind, key]);

async function tapName(page, name, thenMs = 600) {
  const target = page.locator(`[data-name="${name}"]`).first();
  await target.waitFor({ state: 'visible' });
  await target.scrollIntoViewIfNeeded();
  await target.tap();
  await page.clock.runFor(thenMs);
}

/** The burst's icons and amounts on screen: where each is drawn and how. */
function effects(page) {
  return page.evaluate(() => {
    const shown = (selector) =>
      Array.from(document.querySelectorAll(selector)).filter((el) => !el.closest('[hidden]'));
    const box = (el) => {
      const r = el.getBoundingClientRect();
      return { x: Math.round(r.left + r.width / 2), y: Math.round(r.top + r.height / 2) };
    };
    return {
      icons: shown('[data-style~="fly-icon"]').map((el) => ({
        name: el.dataset.name,
        ...box(el),
        transform: el.style.transform,
        animation: getComputedStyle(el).animationName,
      })),
      amounts: shown('[data-style~="number-mesh"]').map((el) => el.textContent),
      reduced: document.querySelector('[data-name="Canvas"]').classList.contains('anim-reducedMotion'),
    };
  });
}

const counterCentre = (page) =>
  page.locator('[data-name="All_comrades"]').first().evaluate((el) => {
    const r = el.getBoundingClientRect();
    return { x: r.left + r.width / 2, y: r.top + r.height / 2 };
  });

/**
 * Buys the thief that pays comrades and looks at the burst 0.45 s in (the
 * icons), 0.75 s in (the amount, which comes 0.5 s after the first icon) and
 * after it.
 */
async function thiefBurst(page) {
  await tapName(page, 'Comrades_counter_shop');
  const before = amount(await label(page, 'All_comrades'));
  await tapName(page, 'Thief_2_buy', 450);
  const mid = await effects(page);
  assert.deepEqual(mid.amounts, [], 'the amount waits for the icons');
  await page.clock.runFor(300);
  mid.amounts = (await effects(page)).amounts;
  await page.clock.runFor(3000);
  const end = await effects(page);
  const gained = amount(await label(page, 'All_comrades')) - before;
  return { mid, end, gained };
}

test('a reward burst flies five icons to the counter, shows the amount there and ends', async () => {
  const { context, log } = await phoneContext(browser);
  const page = await openOnClock(context);
  const { mid, end, gained } = await thiefBurst(page);
  assert.equal(mid.reduced, false);
  const icons = mid.icons.filter((i) => i.name.startsWith('Fly_comrades'));
  assert.equal(icons.length, 5, JSON.stringify(mid.icons));
  // In flight: spread out along the way, each turned by its spin.
  assert.ok(new Set(icons.map((i) => `${i.x},${i.y}`)).size >= 4, JSON.stringify(icons));
  assert.ok(icons.every((i) => /rotateZ/.test(i.transform)), JSON.stringify(icons));
  assert.ok(mid.amounts.some((t) => /^\+\d/.test(t)), JSON.stringify(mid.amounts));
  assert.deepEqual(end.icons, [], 'every icon went back to the pool');
  assert.ok(gained >= 14_400 - 10, `the thief paid ${gained}`);
  assert.deepEqual(log.errors, []);
  await context.close();
});

test('with the system asking for less motion the icons fade at the counter, and the game keeps the same', async () => {
  const { context, log } = await phoneContext(browser);
  const page = await openOnClock(context);
  await page.emulateMedia({ reducedMotion: 'reduce' });
  await page.clock.runFor(100);
  const { mid, end, gained } = await thiefBurst(page);
  assert.equal(mid.reduced, true);
  const icons = mid.icons.filter((i) => i.name.startsWith('Fly_comrades'));
  assert.equal(icons.length, 5, JSON.stringify(mid.icons));
  const counter = await counterCentre(page);
  for (const icon of icons) {
    assert.equal(icon.animation, 'effect-fade-out');
    assert.doesNotMatch(icon.transform, /rotate/);
    assert.ok(Math.abs(icon.x - counter.x) < 30 && Math.abs(icon.y - counter.y) < 30, `${JSON.stringify(icon)} vs ${JSON.stringify(counter)}`);
  }
  assert.ok(mid.amounts.some((t) => /^\+\d/.test(t)));
  assert.deepEqual(end.icons, []);
  assert.ok(gained >= 14_400 - 10, `the thief paid ${gained}`);
  // Following the system is not a choice of the player's: nothing is stored for it.
  assert.equal(await stored(page, 'int', 'ReducedMotion'), '0');
  assert.deepEqual(log.errors, []);
  await context.close();
});

test('the settings row switches motion whatever the system says and keeps the choice in the save', async () => {
  const { context, log } = await phoneContext(browser);
  const page = await openOnClock(context);
  const reduced = () => page.evaluate(() => document.querySelector('[data-name="Canvas"]').classList.contains('anim-reducedMotion'));
  const chosen = () =>
    page.evaluate(() =>
      ['Motion_device', 'Motion_reduced', 'Motion_full'].filter((name) => {
        const mark = document.querySelector(`[data-name="${name}_mark"]`);
        return mark && !mark.hidden;
      }),
    );
  await tapName(page, 'Level');
  await tapName(page, 'Button_settings');
  assert.deepEqual(await chosen(), ['Motion_device']);
  await tapName(page, 'Motion_reduced', 100);
  assert.deepEqual(await chosen(), ['Motion_reduced']);
  assert.equal(await reduced(), true);
  assert.equal(await stored(page, 'int', 'ReducedMotion'), '1');
  await page.emulateMedia({ reducedMotion: 'reduce' });
  await tapName(page, 'Motion_full', 100);
  assert.equal(await reduced(), false, 'the player chose full motion over the system');
  await tapName(page, 'Motion_device', 100);
  assert.equal(await reduced(), true, 'as the device again');
  assert.equal(await stored(page, 'int', 'ReducedMotion'), '0');
  assert.deepEqual(log.errors, []);
  await context.close();
});

test('the chest light and the rank window\'s stars and background run only while their window is open', async () => {
  const { context, log } = await phoneContext(browser);
  const page = await openOnClock(context, [['int', 'CurStep', '3']]);
  const loops = () =>
    page.evaluate(() =>
      ['Reward_light', 'NewRank_stars_0', 'NewRank_rays'].map((name) => {
        // A window that has not opened yet has no elements to run loops on.
        const el = document.querySelector(`[data-name="${name}"]`);
        if (!el) return 'unmade';
        const target = name === 'NewRank_rays' ? el.querySelector('.pic') : el;
        return target.getAnimations().map((a) => a.playState).join(',');
      }),
    );
  const held = (state) => state === 'paused' || state === 'unmade';
  assert.ok((await loops()).every(held), 'closed windows hold their loops');

  await tapName(page, 'Button_shop');
  await tapName(page, 'Chest_free_button');
  await tapName(page, 'LootBox_claim_3');
  await page.locator('[data-name="Reward_chest"]').waitFor({ state: 'visible' });
  const [light, ...rank] = await loops();
  assert.equal(light, 'running');
  assert.ok(rank.every(held), rank.join(' '));

  // The light dims within its first wait and dimming (the page runs it in real time).
  await page.waitForFunction(() => Number(getComputedStyle(document.querySelector('[data-name="Reward_light"]')).opacity) < 0.9, null, {
    timeout: 20_000,
  });
  assert.deepEqual(log.errors, []);
  await context.close();
});

test('the rank window twinkles its stars and scrolls its background while it is open', async () => {
  const { context, log } = await phoneContext(browser);
  const page = await openOnClock(context, [['int', 'CurStep', '3']]);
  await tapName(page, 'RankUp');
  await page.locator('[data-name="NewRank"]:not([data-closed])').waitFor({ state: 'attached' });
  const states = await page.evaluate(() => {
    const stars = Array.from(document.querySelectorAll('[data-style~="ambient-star"]'));
    const rays = document.querySelector('[data-name="NewRank_rays"] > .pic');
    return [...stars, rays].map((el) => el.getAnimations().map((a) => a.playState).join(','));
  });
  assert.deepEqual(states, ['running', 'running', 'running', 'running', 'running', 'running']);
  const rays = '[data-name="NewRank_rays"] > .pic';
  const first = await page.locator(rays).evaluate((el) => getComputedStyle(el).translate);
  await page.waitForFunction(([sel, from]) => getComputedStyle(document.querySelector(sel)).translate !== from, [rays, first], {
    timeout: 20_000,
  });
  assert.deepEqual(log.errors, []);
  await context.close();
});
