// The producer table on a phone: what a new game shows, producing by hand,
// buying, unlocking the next producer, counts kept over a reload, the time
// away credited on return, and the effects landing on what they belong to.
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

const card = (n) => `[data-name="Card_${n}"]`;
const countOf = (n) => `${card(n)} [data-name="All_count_object"]`;
const POTATO = '[data-name="All_potato_1"]';
const COMRADES = '[data-name="All_comrades"]';
const s = (key, value) => ['string', key, value];

const textAmount = async (page, selector) => amount(await textOf(page, selector));

/** Waits until the amount in `selector` is within [min, max]. */
async function waitForAmount(page, selector, min, max = min, timeout = 10_000) {
  await page.waitForFunction(
    ([sel, lo, hi]) => {
      const text = document.querySelector(sel)?.textContent.trim() ?? '';
      const m = /^\+?(-?\d+(?:\.\d+)?)\s*([KMBT]?)\s*$/.exec(text);
      if (!m) return false;
      const v = Number(m[1]) * { '': 1, K: 1e3, M: 1e6, B: 1e9, T: 1e12 }[m[2]];
      return v >= lo && v <= hi;
    },
    [selector, min, max],
    { timeout },
  ).catch(async (error) => {
    // Say what the page was doing, so a rare stall shows its cause.
    const seen = await page
      .evaluate(async (sel) => {
        const frames = window.__tuber?.state?.frames;
        await new Promise((resolve) => setTimeout(resolve, 800));
        const { paused, quit, scene } = window.__tuber?.state ?? {};
        return { text: document.querySelector(sel)?.textContent.trim(), frames, framesHalfSecondLater: window.__tuber?.state?.frames, paused, quit, scene, visibility: document.visibilityState };
      }, selector)
      .catch((e) => String(e));
    throw new Error(`waiting for ${selector} in [${min}, ${max}]; the page: ${JSON.stringify(seen)}`, { cause: error });
  });
}

/** Centre of the element's box, or null when it is not drawn. */
const centre = (page, selector) =>
  page.locator(selector).first().evaluate((el) => {
    const r = el.getBoundingClientRect();
    return r.width || r.height ? { x: r.left + r.width / 2, y: r.top + r.height / 2 } : null;
  });

const box = (page, selector) => page.locator(selector).first().evaluate((el) => el.getBoundingClientRect().toJSON());

const inside = (point, rect, margin = 0) =>
  point.x >= rect.left - margin && point.x <= rect.right + margin && point.y >= rect.top - margin && point.y <= rect.bottom + margin;

/**
 * From now on, notes where each number pop-up (its text) is first drawn,
 * as the page shows it:
 * they rise by themselves, so a look taken a few round trips later on a busy
 * machine finds them higher. `popupsAtStart` then lists those places.
 */
const watchPopups = (page) =>
  page.evaluate(() => {
    const first = (window.__popupsAt = {});
    const look = () => {
      for (const el of document.querySelectorAll('[data-style~="number-mesh"]:not([hidden])')) {
        const text = el.textContent.trim();
        if (el.closest('[data-name="Templates"]') !== null || text === '' || first[`${el.dataset.id} ${text}`]) continue;
        const r = el.querySelector('.txt').getBoundingClientRect();
        first[`${el.dataset.id} ${text}`] = { text, x: r.left + r.width / 2, y: r.top + r.height / 2 };
      }
    };
    new MutationObserver(look).observe(document.body, { subtree: true, childList: true, attributes: true, characterData: true });
  });
const popupsAtStart = (page) => page.evaluate(() => Object.values(window.__popupsAt));

/** Pairs of shown elements among `selectors` (inside `scope`) whose boxes overlap. */
const overlapping = (page, scope, selectors) =>
  page.evaluate(
    ([scopeSel, sels]) => {
      const root = document.querySelector(scopeSel);
      const boxes = sels
        .map((sel) => [sel, root.querySelector(sel)])
        .filter(([, el]) => el && el.getClientRects().length > 0)
        .map(([sel, el]) => [sel, el.getBoundingClientRect()]);
      const pairs = [];
      for (let i = 0; i < boxes.length; i++) {
        for (let j = i + 1; j < boxes.length; j++) {
          const [a, ra] = boxes[i];
          const [b, rb] = boxes[j];
          const w = Math.min(ra.right, rb.right) - Math.max(ra.left, rb.left);
          const h = Math.min(ra.bottom, rb.bottom) - Math.max(ra.top, rb.top);
          if (w > 0.5 && h > 0.5) pairs.push(`${a} × ${b}`);
        }
      }
      return pairs;
    },
    [scope, selectors],
  );

// The parts of an open producer card, each in its own place.
const CARD_PARTS = ['[data-name="Panel"]', '[data-name="Name"]', '[data-name="Output"]', '[data-name="Output_picture"]', '[data-name="Timer"]', '[data-name="Cycle_fill"]', '[data-name="Buy_button"]', '[data-name="Card_marker"]'];

/** Shown buttons smaller than a fingertip, and shown texts too small to read. */
const tooSmall = (page) =>
  page.evaluate(() => {
    const shown = (el) => el.getClientRects().length > 0 && getComputedStyle(el).visibility !== 'hidden';
    const stage = document.getElementById('stage').getBoundingClientRect();
    const onScreen = (r) => r.bottom > stage.top && r.top < stage.bottom && r.width > 0;
    const buttons = [...document.querySelectorAll('#stage button[data-id]')]
      .filter((b) => shown(b) && onScreen(b.getBoundingClientRect()))
      .filter((b) => {
        const r = b.getBoundingClientRect();
        return r.width < 44 || r.height < 44;
      })
      .map((b) => b.dataset.name);
    const texts = [...document.querySelectorAll('#stage .txt')]
      .filter((t) => t.textContent.trim() !== '' && shown(t) && onScreen(t.getBoundingClientRect()))
      .filter((t) => parseFloat(getComputedStyle(t).fontSize) < 11)
      .map((t) => t.closest('[data-name]').dataset.name);
    return { buttons, texts };
  });

/** Hides or shows the page as the browser would when the player switches apps. */
async function setVisibility(page, state) {
  await page.evaluate((value) => {
    Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => value });
    Object.defineProperty(document, 'hidden', { configurable: true, get: () => value === 'hidden' });
    document.dispatchEvent(new Event('visibilitychange'));
  }, state);
}

test('a new game shows the table: the first producer open, the others locked, nothing overlapping', async () => {
  const { context, log } = await phoneContext(browser);
  const page = await openGame(context);
  await page.locator(`${card(1)} > [data-name="Open"]`).waitFor({ state: 'visible' });
  assert.equal(await page.locator(`${card(1)} > [data-name="Cover"]`).isVisible(), false);
  assert.equal(await textOf(page, countOf(1)), '1');
  assert.equal(await textOf(page, `${card(1)} [data-name="Name"]`), 'Seed Potato');
  assert.equal(await textOf(page, POTATO), '0');
  for (let n = 2; n <= 50; n++) {
    assert.equal(await page.locator(`${card(n)} > [data-name="Open"]`).isVisible(), false, `Card_${n} is not open`);
  }
  for (let k = 2; k <= 5; k++) assert.equal(await page.locator(`[data-name="Tab_${k}"]`).isVisible(), false, `tab ${k} is closed`);

  assert.deepEqual(await overlapping(page, card(1), CARD_PARTS), []);
  assert.deepEqual(await overlapping(page, '[data-name="Canvas"]', ['[data-name="All_potato_1"]', '[data-name="Speed_button"]', card(1)]), []);
  assert.deepEqual(await tooSmall(page), { buttons: [], texts: [] });
  // The buy label fits without being cut.
  const cut = await page.locator(`${card(1)} [data-name="Buy_label"] .txt`).evaluate((el) => el.scrollWidth > el.clientWidth);
  assert.equal(cut, false);
  assert.deepEqual(log.errors, []);
  await context.close();
});

test('a tap on the first producer runs one cycle, then its potato arrives', async () => {
  const { context, log } = await phoneContext(browser);
  const page = await openGame(context);
  const panel = page.locator(`${card(1)} [data-name="Panel"]`);
  await panel.tap({ timeout: 10_000 });
  const tapped = Date.now();
  assert.equal(await textOf(page, POTATO), '0', 'nothing arrives before the cycle ends');
  // The cycle fill runs, then the potato comes in.
  await page.waitForFunction((sel) => {
    const fill = Number(document.querySelector(sel)?.dataset.fill ?? 0);
    return fill > 0 && fill < 1;
  }, `${card(1)} [data-name="Cycle_fill"]`);
  await waitForAmount(page, POTATO, 1);
  assert.ok(Date.now() - tapped >= 800, 'a one-second cycle');
  assert.equal(await textOf(page, `${card(1)} [data-name="Timer"]`), '0s');
  assert.deepEqual(log.errors, []);
  await context.close();
});

test('the buy button shows the price when it cannot pay, and buys once the potato and comrades are there', async () => {
  const { context, log } = await phoneContext(browser);
  const page = await openGame(context);
  const buy = page.locator(`${card(1)} [data-name="Buy_button"]`);
  const prices = page.locator(`${card(1)} [data-name="Price_panel"]`);
  await buy.tap({ timeout: 10_000 });
  await prices.waitFor({ state: 'visible' });
  assert.equal(await textOf(page, `${card(1)} [data-name="Price_potato"] [data-name="Price"]`), '3');
  assert.equal(await textOf(page, `${card(1)} [data-name="Price_comrades"] [data-name="Price"]`), '2');
  assert.equal(await page.locator(`${card(1)} [data-name="Price_previosly"]`).isVisible(), false, 'the first producer costs no lower units');
  // It covers the button, yet the next press still reaches the button.
  const [panelBox, buttonBox] = [await box(page, `${card(1)} [data-name="Price_panel"]`), await box(page, `${card(1)} [data-name="Buy_button"]`)];
  assert.ok(Math.abs(panelBox.top - buttonBox.top) < 1 && Math.abs(panelBox.width - buttonBox.width) < 1, 'over the button');
  await buy.tap();
  await prices.waitFor({ state: 'hidden', timeout: 5_000 });

  // Three cycles by hand make the three potatoes one unit costs.
  const panel = page.locator(`${card(1)} [data-name="Panel"]`);
  for (let have = 1; have <= 3; have++) {
    await panel.tap();
    await waitForAmount(page, POTATO, have);
  }
  await waitForAmount(page, COMRADES, 2, Infinity);
  const comradesBefore = await textAmount(page, COMRADES);
  await watchPopups(page);
  await buy.tap();
  await page.waitForFunction((sel) => document.querySelector(sel)?.textContent.trim() === '2', countOf(1));
  assert.equal(await textOf(page, POTATO), '0');
  const spent = comradesBefore - (await textAmount(page, COMRADES));
  assert.ok(spent === 2 || spent === 1, `two comrades paid (a tick may land meanwhile): ${spent}`);

  // The "+1" rises over the producer's own panel.
  const panelRect = await box(page, `${card(1)} [data-name="Panel"]`);
  const shown = await popupsAtStart(page);
  const plusOne = shown.find((p) => p.text === '+1');
  assert.ok(plusOne, `a +1 pop-up: ${JSON.stringify(shown)}`);
  assert.ok(inside(plusOne, panelRect), `over the panel: ${JSON.stringify({ plusOne, panelRect })}`);

  // It rises and fades by an animation the page plays: the game writes nothing to it per frame.
  const flight = await page.evaluate(async () => {
    const el = [...document.querySelectorAll('[data-style~="number-mesh"]:not([hidden])')].find((e) => e.textContent.trim() === '+1');
    const look = () => ({
      transform: el.style.transform,
      top: el.querySelector('.txt').getBoundingClientRect().top,
      opacity: Number(getComputedStyle(el).opacity),
      playing: el.getAnimations().filter((a) => a.playState === 'running').length,
    });
    const before = look();
    await new Promise((resolve) => setTimeout(resolve, 800));
    return { before, after: look() };
  });
  assert.equal(flight.before.playing, 1, JSON.stringify(flight));
  assert.equal(flight.after.transform, flight.before.transform, 'no transform written while it flies');
  assert.notEqual(flight.after.top, flight.before.top, `it moves: ${JSON.stringify(flight)}`);
  assert.ok(flight.after.opacity < 1 && flight.after.opacity <= flight.before.opacity, `it fades: ${JSON.stringify(flight)}`);

  assert.deepEqual(log.errors, []);
  await context.close();
});

// Potato and comrades to spare, and one unit short of opening the second producer.
const ONE_SHORT_OF_SPROUT = [s('CurrentPotato_All_potato_1', '5K'), s('CurrentComrades', '500'), s('Card_1_allCount', '24')];

test('the 25th unit of the first producer opens the second, whose purchase takes units of the first', async () => {
  const { context, log } = await phoneContext(browser);
  const page = await openGame(context);
  await seedAndReload(page, ONE_SHORT_OF_SPROUT);
  assert.equal(await textOf(page, countOf(1)), '24');
  assert.equal(await page.locator(`${card(2)} > [data-name="Open"]`).isVisible(), false);

  await page.locator(`${card(1)} [data-name="Buy_button"]`).tap({ timeout: 10_000 });
  await page.locator(`${card(2)} > [data-name="Open"]`).waitFor({ state: 'visible' });
  assert.equal(await textOf(page, countOf(1)), '25');
  assert.equal(await page.locator(`${card(2)} > [data-name="Cover"]`).isVisible(), false);
  assert.equal(await textOf(page, countOf(2)), '1');
  assert.equal(await textOf(page, `${card(2)} [data-name="Name"]`), 'Sprout');

  // One Sprout costs ten Seed Potatoes: a red "-10" over the first producer's count.
  await watchPopups(page);
  await page.locator(`${card(2)} [data-name="Buy_button"]`).tap();
  await page.waitForFunction((sel) => document.querySelector(sel)?.textContent.trim() === '2', countOf(2));
  assert.equal(await textOf(page, countOf(1)), '15');
  const countRect = await box(page, countOf(1));
  const minus = (await popupsAtStart(page)).find((p) => p.text === '-10');
  assert.ok(minus, 'a -10 pop-up');
  assert.ok(inside(minus, countRect, 24), `over the count it took from: ${JSON.stringify({ minus, countRect })}`);
  assert.deepEqual(log.errors, []);
  await context.close();
});

test('a reload keeps every count', async () => {
  const { context, log } = await phoneContext(browser);
  const page = await openGame(context);
  await seedAndReload(page, ONE_SHORT_OF_SPROUT);
  await page.locator(`${card(1)} [data-name="Buy_button"]`).tap({ timeout: 10_000 });
  await page.locator(`${card(2)} [data-name="Buy_button"]`).tap();
  await page.waitForFunction((sel) => document.querySelector(sel)?.textContent.trim() === '2', countOf(2));
  const before = {
    first: await textOf(page, countOf(1)),
    second: await textOf(page, countOf(2)),
    potato: await textOf(page, POTATO),
    comrades: await textAmount(page, COMRADES),
  };

  await page.reload(); // the page's pagehide saves the game
  await page.locator(`${card(2)} > [data-name="Open"]`).waitFor({ state: 'visible', timeout: 30_000 });
  assert.equal(await textOf(page, countOf(1)), before.first);
  assert.equal(await textOf(page, countOf(2)), before.second);
  assert.equal(await textOf(page, POTATO), before.potato);
  assert.ok((await textAmount(page, COMRADES)) >= before.comrades - 3, 'the comrades are kept (the last tick wrote them)');
  assert.deepEqual(log.errors, []);
  await context.close();
});

const TWO_HOURS_MS = 2 * 3600 * 1000;

// Two ways to be away: the page hidden and shown again, or closed and opened again.
const waysAway = [
  {
    name: 'hidden, then shown again',
    async away(page) {
      await setVisibility(page, 'hidden');
      assert.equal(await page.evaluate(() => window.__tuber.state.paused), true);
      const potato = await textAmount(page, POTATO);
      await page.evaluate((ms) => {
        window.__tuberClockOffset = ms;
      }, TWO_HOURS_MS);
      await setVisibility(page, 'visible');
      return potato;
    },
  },
  {
    name: 'closed, then opened again',
    async away(page) {
      // The closing page saves at pagehide; the next one starts two hours later.
      await page.evaluate((ms) => localStorage.setItem('tuber.clockOffsetMs', String(ms)), TWO_HOURS_MS);
      await page.evaluate(() => window.__tuber.pause());
      const potato = await textAmount(page, POTATO);
      await page.reload();
      await waitForGameScene(page);
      return potato;
    },
  },
];

for (const way of waysAway) {
  test(`two hours away (${way.name}): the auto producer is credited, the come-back window offers the comrades, claimed once`, async () => {
    const { context, log } = await phoneContext(browser);
    const page = await openGame(context);
    await seedAndReload(page, [s('LearnEnd', 'yes'), s('Card_1_isAuto', 'yes'), s('Card_1_allCount', '3'), s('CurrentComrades', '10')]);
    // In auto mode the producer shows its card and runs by itself.
    await page.locator(`${card(1)} [data-name="Card_marker"]`).waitFor({ state: 'visible' });
    await waitForAmount(page, POTATO, 3, Infinity);

    const potatoBefore = await way.away(page);

    // Three units yielding one each per one-second cycle, for 7200 s.
    const potatoAfter = await textAmount(page, POTATO);
    assert.ok(potatoAfter >= potatoBefore + 21_600 - 5 && potatoAfter <= potatoBefore + 21_600 + 60, `credited ${potatoAfter - potatoBefore}`);

    const claim = page.locator('[data-name="ComeBack_claim"]');
    await claim.waitFor({ state: 'visible', timeout: 5_000 });
    const offered = await textAmount(page, '[data-name="ComeBack_money"]');
    assert.ok(offered >= 7_200 && offered <= 7_210, `one comrade a second for two hours: ${offered}`);
    assert.match(await textOf(page, '[data-name="ComeBack_time"]'), /^2h 0m \d+s$/);

    const comradesBefore = await textAmount(page, COMRADES);
    await watchPopups(page);
    await claim.tap();
    await waitForAmount(page, COMRADES, comradesBefore + 7_000, Infinity);
    const comradesClaimed = await textAmount(page, COMRADES);
    assert.ok(comradesClaimed - comradesBefore <= offered + 3, 'the amount is added once');
    await page.locator('[data-name="ComeBack_claimed"]').waitFor({ state: 'attached' });
    assert.equal(await claim.isDisabled(), true, 'the claim button takes no more taps');

    // The amount lands on the comrades counter.
    const counter = await box(page, '[data-name="Comrades_counter"]');
    await page.waitForFunction(() => Object.values(window.__popupsAt).some((p) => p.text.startsWith('+7')));
    const landed = (await popupsAtStart(page)).find((p) => p.text.startsWith('+7'));
    assert.ok(inside(landed, counter, 24), `on the counter: ${JSON.stringify({ landed, counter })}`);

    // A second press, by the page or straight to the game, adds nothing.
    await claim.dispatchEvent('click');
    const claimId = Number(await claim.getAttribute('data-id'));
    assert.equal(await page.evaluate((id) => window.__tuber.bridge.tap(id), claimId), false);
    await page.waitForTimeout(1_200);
    const comradesLater = await textAmount(page, COMRADES);
    assert.ok(comradesLater - comradesClaimed <= 4, `only the ticker adds: ${comradesLater - comradesClaimed}`);
    assert.deepEqual(log.errors, []);
    await context.close();
  });
}

test('collected OI flies from the producer to the OI counter', async () => {
  const { context, log } = await phoneContext(browser);
  const page = await openGame(context);
  await seedAndReload(page, [['int', 'LevelPlayer', 2], ['int', 'Card_1SavingOI', 3]]);
  const badge = page.locator(`${card(1)} [data-name="OI_badge"]`);
  await badge.waitFor({ state: 'visible' });
  assert.equal(await textOf(page, `${card(1)} [data-name="OI_number"]`), '3');
  assert.equal(await textOf(page, '[data-name="Tab_badge_number_1"]'), '1');

  const from = await centre(page, `${card(1)} [data-name="Panel"]`);
  const to = await centre(page, '[data-name="All_OI"]');
  // The test runs the frames itself, a sixtieth of a second each, and records
  // where each flying icon is drawn after every one until the icons are back
  // in their pool: a busy machine's long frames then cannot hide a step.
  // The start-up cover has turned away first, or it would take the tap.
  await page.locator('[data-name="Cover_Front"]').waitFor({ state: 'hidden', timeout: 10_000 });
  await page.evaluate(() => window.__tuber.pause());
  await badge.tap({ timeout: 10_000 });
  const flights = Object.values(
    await page.evaluate(() => {
      const paths = {};
      const icons = () => [...document.querySelectorAll('[data-style~="fly-icon"]')].filter((el) => !el.closest('[data-name="Templates"]'));
      for (let frame = 0; frame < 600; frame++) {
        window.__tuber.step(1 / 60);
        for (const el of icons()) {
          if (el.hidden) continue;
          const r = el.querySelector('.pic').getBoundingClientRect();
          (paths[el.dataset.id] ??= []).push({ x: r.left + r.width / 2, y: r.top + r.height / 2 });
        }
        const flying = icons().some((el) => !el.hidden);
        if (Object.keys(paths).length > 0 && !flying) break;
      }
      return paths;
    }),
  );
  assert.equal(await textOf(page, '[data-name="All_OI"]'), '3');

  assert.equal(await badge.isVisible(), false, 'the badge is collected');
  assert.equal(await page.locator('[data-name="Tab_badge_1"]').isVisible(), false);
  assert.equal(flights.length, 3, 'one icon per OI');
  const distance = (a, b) => Math.hypot(a.x - b.x, a.y - b.y);
  const span = distance(from, to);
  for (const path of flights) {
    assert.ok(distance(path[0], from) < 0.2 * span, `starts at the panel: ${JSON.stringify(path[0])} vs ${JSON.stringify(from)}`);
    assert.ok(distance(path.at(-1), to) < 0.1 * span, `ends at the counter: ${JSON.stringify(path.at(-1))} vs ${JSON.stringify(to)}`);
  }
  assert.deepEqual(log.errors, []);
  await context.close();
});

test('a grown table and its windows fit the phone: fingertip buttons, readable texts, no overlaps', async () => {
  const { context, log } = await phoneContext(browser);
  const page = await openGame(context);
  await seedAndReload(page, [
    ['int', 'LevelPlayer', 2],
    s('LearnEnd', 'yes'),
    s('CurrentPotato_All_potato_1', '1.5K'),
    s('CurrentComrades', '120'),
    s('Card_1_allCount', '40'),
    s('Card_2_isOpen', 'yes'),
    s('Card_2_isOpenFirst', 'yes'),
    s('Card_2_allCount', '31'),
    s('Card_3_isOpen', 'yes'),
    s('Card_3_isOpenFirst', 'yes'),
    s('Card_3_allCount', '12.345M'),
    s('Card_4_isOpenFirst', 'yes'),
    ['int', 'Card_1SavingOI', 3],
    ['int', 'Card_3SavingOI', 12],
    s('Card_1_isAuto', 'yes'),
    ['int', 'Card_1_level', 3],
  ]);
  await page.locator(`${card(4)} > [data-name="Cover"]`).waitFor({ state: 'visible' });
  // A producer opened once before shows what opens it again.
  assert.equal(await textOf(page, `${card(4)} [data-name="Cover_unlock"]`), 'Unlock Farmer');
  assert.equal(await textOf(page, `${card(4)} [data-name="Cover_get"]`), 'Get 35 Garden Beds');
  assert.equal(await page.locator(`${card(4)} > [data-name="Open"]`).isVisible(), false);
  // A cycle too short to watch shows the moving marker in place of the fill.
  await page.locator(`${card(1)} [data-name="Auto_marker"]`).waitFor({ state: 'visible' });
  // It lies over the bar, drawn after it in the same place.
  assert.deepEqual(
    await page.locator(`${card(1)} [data-name="Auto_marker"]`).evaluate((marker) => {
      const fill = marker.parentElement.querySelector(':scope > [data-name="Cycle_fill"]');
      const [m, f] = [marker, fill].map((el) => el.getBoundingClientRect());
      return {
        covers: m.left <= f.left && m.right >= f.right && m.top <= f.top && m.bottom >= f.bottom,
        after: Boolean(fill.compareDocumentPosition(marker) & Node.DOCUMENT_POSITION_FOLLOWING),
      };
    }),
    { covers: true, after: true },
  );

  for (const n of [1, 2, 3]) assert.deepEqual(await overlapping(page, card(n), CARD_PARTS), [], `Card_${n}`);
  assert.deepEqual(await overlapping(page, '[data-name="Cards_1"]', [1, 2, 3, 4].map(card)), []);
  assert.deepEqual(await overlapping(page, '[data-name="Tabs_bar"]', [1, 2, 3, 4, 5].map((k) => `[data-name="Button_tab_${k}"]`)), []);
  assert.deepEqual(await tooSmall(page), { buttons: [], texts: [] });

  // A biome tab: its potato and the lock over the unaffordable purchase.
  await page.locator('[data-name="Button_tab_2"]').tap();
  await page.locator('[data-name="Buy_biom_2"]').waitFor({ state: 'visible' });
  assert.equal(await page.locator('[data-name="Buy_biom_2"] [data-name="Biom_unaffordable_mark"]').isVisible(), true);
  assert.equal(await page.locator('[data-name="Buy_biom_2"] [data-name="Biom_affordable"]').isVisible(), false);
  assert.deepEqual(await overlapping(page, '[data-name="Canvas"]', ['[data-name="All_potato_2"]', '[data-name="Buy_biom_2"]', '[data-name="Speed_button"]']), []);
  assert.deepEqual(await tooSmall(page), { buttons: [], texts: [] });

  // Each window: inside the screen, fingertip buttons, readable texts.
  const windows = [
    ['[data-name="Top_bar"] > [data-name="Level"]', 'MainMenu', '[data-name="MainMenu_close"]'],
    ['[data-name="Button_comrades"]', 'UpdateComrades', '[data-name="UpdateComrades_close"]'],
  ];
  for (const [opener, name, closer] of windows) {
    await page.locator(opener).tap();
    const panel = `[data-name="${name}_panel"]`;
    // A window's panel is made as it first opens.
    await page.waitForFunction((sel) => {
      const r = document.querySelector(sel)?.getBoundingClientRect();
      return r !== undefined && r.width > 0 && r.top >= 0 && r.bottom <= innerHeight;
    }, panel);
    await page.waitForTimeout(400); // the slide ends
    const rect = await box(page, panel);
    assert.ok(rect.left >= 0 && rect.right <= 390 && rect.top >= 0 && rect.bottom <= 844, `${name} fits: ${JSON.stringify(rect)}`);
    assert.deepEqual(await tooSmall(page), { buttons: [], texts: [] }, name);
    if (name === 'MainMenu') {
      await page.locator('[data-name="Button_settings"]').tap();
      await page.waitForTimeout(700);
      assert.deepEqual(await tooSmall(page), { buttons: [], texts: [] }, 'Settings');
      // Settings lie above the menu they were opened from.
      await page.locator('[data-name="Settings_close"]').tap();
      await page.waitForTimeout(700);
    }
    await page.locator(closer).tap();
    await page.waitForTimeout(700);
  }
  assert.deepEqual(log.errors, []);
  await context.close();
});
