// A frame costs what changed: the styles find the open tab and closed windows
// by the marks the renderer sets, never by matching inline styles, and a
// frame in which nothing visible changes leaves the page untouched.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { openGame, phoneContext, seedAndReload, startBrowser } from './helpers.mjs';

let browser;
before(async () => {
  browser = await startBrowser();
});
after(async () => {
  await browser?.close();
});

/** Runs `frames` frames of `dt` through the whole path and lists what they changed in the page. */
const mutationsOver = (page, dt, frames) =>
  page.evaluate(
    async ([step, count]) => {
      const t = window.__tuber;
      // The test drives the frames. Pausing saves, which rewrites counters the
      // missions watch: let the game show that before looking.
      t.pause();
      for (let i = 0; i < 10; i++) {
        t.step(0);
        await new Promise((resolve) => setTimeout(resolve, 30));
      }
      // The frames run in this one task, so every record is still queued at the end.
      const observer = new MutationObserver(() => {});
      observer.observe(document.getElementById('stage'), { subtree: true, attributes: true, childList: true, characterData: true });
      for (let i = 0; i < count; i++) t.step(step);
      const seen = observer.takeRecords().map((r) => {
        const owner = (r.target.nodeType === 1 ? r.target : r.target.parentElement).closest('[data-name]');
        return `${owner?.dataset.name ?? '?'} ${r.type}${r.attributeName ? ` ${r.attributeName}` : ''}`;
      });
      observer.disconnect();
      return seen;
    },
    [dt, frames],
  );

/** Store keys of an open producer with ten units; `auto` with its cycle in seconds, `lower` units of the one below it. */
const producer = (n, { cycle, lower } = {}) => {
  const s = (key, value) => ['string', `Card_${n}${key}`, value];
  const keys = [s('_isOpen', 'yes'), s('_isOpenFirst', 'yes'), s('_allCount', '10')];
  if (cycle !== undefined) keys.push(s('_isAuto', 'yes'), ['float', `Card_${n}Time`, cycle]);
  if (lower !== undefined) keys.push(s('Previosly', lower));
  return keys;
};
const PAST_THE_INTRODUCTION = ['string', 'LearnEnd', 'yes'];
const BIOME_2_BOUGHT = ['string', 'OpenBiom_2', 'yes'];

test('no style rule searches the scene with :has() or reads inline styles', async () => {
  const { context } = await phoneContext(browser);
  const page = await openGame(context);
  const offending = await page.evaluate(() => {
    const found = [];
    const visit = (rules) => {
      for (const rule of rules) {
        if (rule.cssRules) visit(rule.cssRules);
        if (rule.selectorText && /:has\(|\[style[\]*^$~|=]/.test(rule.selectorText)) found.push(rule.selectorText);
      }
    };
    for (const sheet of document.styleSheets) visit(sheet.cssRules);
    return found;
  });
  assert.deepEqual(offending, []);
  await context.close();
});

test('the open tab and the closed windows carry the marks their looks are keyed on', async () => {
  const { context, log } = await phoneContext(browser);
  const page = await openGame(context);
  const look = () =>
    page.evaluate(() => ({
      openTab: document.getElementById('stage').dataset.openTab,
      tab1: getComputedStyle(document.querySelector('[data-name="Button_tab_1"]')).opacity,
      tab2: getComputedStyle(document.querySelector('[data-name="Button_tab_2"]')).opacity,
      closedPages: [...document.querySelectorAll('[data-style~="tab-page"][data-closed]')].map((el) => el.dataset.name),
    }));
  assert.deepEqual(await look(), { openTab: 'Tab_1', tab1: '1', tab2: '0.7', closedPages: ['Tab_2', 'Tab_3', 'Tab_4', 'Tab_5'] });
  await page.locator('[data-name="Cover_Front"]').waitFor({ state: 'hidden', timeout: 10_000 });
  await page.locator('[data-name="Button_tab_2"]').tap();
  await page.waitForFunction(() => document.getElementById('stage').dataset.openTab === 'Tab_2');
  assert.deepEqual(await look(), { openTab: 'Tab_2', tab1: '0.7', tab2: '1', closedPages: ['Tab_1', 'Tab_3', 'Tab_4', 'Tab_5'] });

  // Every window starts closed and its contents are not drawn; an open one loses the mark.
  const menu = page.locator('[data-name="MainMenu"]');
  assert.equal(await menu.evaluate((el) => el.hasAttribute('data-closed') && getComputedStyle(el).contentVisibility), 'hidden');
  await page.locator('[data-name="Top_bar"] > [data-name="Level"]').tap();
  await page.waitForFunction(() => !document.querySelector('[data-name="MainMenu"]').hasAttribute('data-closed'));
  assert.equal(await menu.evaluate((el) => getComputedStyle(el).contentVisibility), 'visible');
  assert.deepEqual(log.errors, []);
  await context.close();
});

test('opening and closing windows makes the browser lay out nothing it skips; a list scrolled by finger still reopens at its top', async () => {
  const { context, log } = await phoneContext(browser);
  const page = await openGame(context);
  // Chromium says so in a verbose message whenever script forces layout inside a skipped subtree.
  const cdp = await context.newCDPSession(page);
  const skippedLaidOut = [];
  cdp.on('Log.entryAdded', ({ entry }) => {
    if (entry.text.includes('content-visibility')) skippedLaidOut.push(entry.text);
  });
  await cdp.send('Log.enable');
  await page.locator('[data-name="Cover_Front"]').waitFor({ state: 'hidden', timeout: 10_000 });
  const toggle = async (opener) => {
    await page.locator(`[data-name="${opener}"]`).tap();
    await page.waitForTimeout(700);
  };
  // Each window's elements are made as it first opens.
  for (const opener of ['Button_all_cards', 'Button_shop', 'Button_comrades', 'Button_tab_2', 'Button_tab_1']) {
    await toggle(opener);
    await page.keyboard.press('Escape');
    await page.waitForTimeout(700);
  }
  assert.deepEqual(skippedLaidOut, []);

  // A scroll the page made by itself is not written again; one by finger is undone as the window reopens.
  const list = page.locator('[data-name="Cards_list"]');
  await toggle('Button_all_cards');
  await list.evaluate((el) => el.scrollBy(0, 300));
  await page.waitForTimeout(200);
  assert.ok((await list.evaluate((el) => el.scrollTop)) > 0, 'the collection scrolls');
  await page.keyboard.press('Escape');
  await page.waitForTimeout(700);
  await toggle('Button_all_cards');
  assert.equal(await list.evaluate((el) => el.scrollTop), 0, 'the collection opens at its top');
  assert.deepEqual(log.errors, []);
  await context.close();
});

test('a frame with nothing visible to change writes nothing; the game at rest moves only the comrades bar and what counts them', async () => {
  const { context, log } = await phoneContext(browser);
  const page = await openGame(context);
  // The cover has finished its turn: the start-up's own motion is over.
  await page.waitForFunction(() => /rotateY\(-180deg\)/.test(document.querySelector('[data-name="Cover_Front"]').style.transform), null, {
    timeout: 10_000,
  });
  // The pause these frames run in saves, and a save writes each producer's
  // count into its mission counter: a mission slot on one shows that on its
  // next refresh, a tenth of a second later. Let that settle first.
  await page.evaluate(() => {
    window.__tuber.pause();
    for (let i = 0; i < 12; i++) window.__tuber.step(1 / 60);
  });
  assert.deepEqual(await mutationsOver(page, 0, 60), []);
  // A second of play: the comrades ticker's bar fills and the count goes up
  // once, which a mission counting comrades may show.
  const moved = new Set(await mutationsOver(page, 1 / 60, 61));
  const expected = ['Comrades_progress attributes data-fill', 'Comrades_progress attributes style'];
  for (const change of expected) assert.ok(moved.has(change), `${change} in ${[...moved]}`);
  const counts = /^(All_comrades|Comrades_rate|Mission_progress)/;
  const others = [...moved].filter((m) => !expected.includes(m) && !counts.test(m));
  assert.deepEqual(others, []);
  assert.deepEqual(log.errors, []);
  await context.close();
});

test('the producers of a closed tab draw nothing until it opens, then show where their cycles are', async () => {
  const { context, log } = await phoneContext(browser);
  const page = await openGame(context);
  await seedAndReload(page, [PAST_THE_INTRODUCTION, BIOME_2_BOUGHT, ...producer(11, { cycle: 5 })]);
  await page.locator('[data-name="Cover_Front"]').waitFor({ state: 'hidden', timeout: 10_000 });
  // Tab 2 is closed: its running producer changes nothing in the page.
  const inTab2 = (await mutationsOver(page, 1 / 60, 30)).filter((m) => m.startsWith('Card_11') || m.startsWith('Cycle_fill'));
  const cycle = '[data-name="Card_11"] [data-name="Cycle_fill"]';
  // A tab that has not opened yet has no elements to draw on: its producers are made as it opens.
  const fillOf = () => page.evaluate((sel) => Number(document.querySelector(sel)?.dataset.fill ?? 0), cycle);
  assert.deepEqual(inTab2, []);
  const before = await fillOf();
  await page.evaluate(() => window.__tuber.resume());
  await page.locator('[data-name="Button_tab_2"]').tap();
  await page.waitForFunction(() => document.getElementById('stage').dataset.openTab === 'Tab_2');
  await page.waitForFunction(([sel, was]) => Number(document.querySelector(sel)?.dataset.fill) > was, [cycle, before], { timeout: 3_000 });
  assert.deepEqual(log.errors, []);
  await context.close();
});

test('a pop-up in a closed tab plays nothing until the tab opens, then goes on from where it would be', async () => {
  const { context, log } = await phoneContext(browser);
  const page = await openGame(context);
  // The second producer of tab 2 pops what it delivers over the first every half second.
  await seedAndReload(page, [PAST_THE_INTRODUCTION, BIOME_2_BOUGHT, ...producer(11), ...producer(12, { cycle: 0.5, lower: '2' })]);
  const popupsOfTab2 = '[data-name="Tab_2"] [data-style~="number-mesh"]:not([hidden])';
  // The tab has not opened: its pop-ups wait, unmade or unplayed, while the producer delivers.
  const frames = await page.evaluate(() => window.__tuber.state.frames);
  await page.waitForFunction((from) => window.__tuber.state.frames > from + 90, frames, { timeout: 10_000 });
  const animationsOf = (sel) =>
    page.evaluate((popups) => [...document.querySelectorAll(popups)].flatMap((el) => el.getAnimations()).map((a) => ({ state: a.playState, at: Number(a.currentTime) })), sel);
  assert.deepEqual((await animationsOf(popupsOfTab2)).filter((a) => a.state === 'running'), []);

  await page.locator('[data-name="Button_tab_2"]').tap();
  await page.waitForFunction(() => document.getElementById('stage').dataset.openTab === 'Tab_2');
  const played = await animationsOf(popupsOfTab2);
  assert.ok(played.some((a) => a.state === 'running' && a.at > 100), `a pop-up from before goes on mid-flight: ${JSON.stringify(played)}`);
  assert.deepEqual(log.errors, []);
  await context.close();
});

test('a producer scrolled out of sight draws no fill and no count until it comes near again, then shows where it is', async () => {
  const { context, log } = await phoneContext(browser);
  const page = await openGame(context);
  const open = [];
  for (let n = 1; n <= 7; n++) open.push(...producer(n));
  await seedAndReload(page, [PAST_THE_INTRODUCTION, ...open, ...producer(8, { cycle: 0.5 })]);
  await page.locator('[data-name="Cover_Front"]').waitFor({ state: 'hidden', timeout: 10_000 });
  const cycle = '[data-name="Card_8"] [data-name="Cycle_fill"]';
  const below = await page.locator('[data-name="Card_8"]').evaluate((card) => card.getBoundingClientRect().top - card.closest('[data-style~="tab-page"]').getBoundingClientRect().bottom);
  assert.ok(below > 400, `the last producer lies well below the list's end (${below} px)`);
  // Its cycles run and start again, each adding units to the producer above
  // (also below the screen), yet the page is not touched for either.
  const count7 = '[data-name="Card_7"] [data-name="All_count_object"]';
  const units = () => page.evaluate(([kind, key]) => Number(window.__tuber.storeGet(kind, key)), ['string', 'Card_7_allCount']);
  const unitsBefore = await units();
  const writes = await page.evaluate(async (sels) => {
    let seen = 0;
    const observer = new MutationObserver((records) => {
      seen += records.length;
    });
    for (const sel of sels) observer.observe(document.querySelector(sel), { subtree: true, attributes: true, characterData: true, childList: true });
    await new Promise((resolve) => setTimeout(resolve, 1_200));
    observer.disconnect();
    return seen;
  }, [cycle, count7]);
  assert.ok((await units()) > unitsBefore, 'the producer above gained units meanwhile');
  assert.equal(writes, 0);
  const before = await page.locator(cycle).evaluate((el) => Number(el.dataset.fill ?? 0));
  // Scrolled into view, it shows where its cycle is, and the count above what it holds.
  await page.locator('[data-name="Card_8"]').evaluate((card) => card.scrollIntoView({ block: 'center' }));
  await page.waitForFunction(([sel, was]) => Number(document.querySelector(sel).dataset.fill) !== was, [cycle, before], { timeout: 3_000 });
  await page.waitForFunction(
    ([sel, kind, key]) => document.querySelector(sel).textContent.trim() === window.__tuber.storeGet(kind, key),
    [count7, 'string', 'Card_7_allCount'],
    { timeout: 3_000 },
  );
  assert.deepEqual(log.errors, []);
  await context.close();
});

test('a frame that fails is reported and the frames after it run', async () => {
  const { context, log } = await phoneContext(browser);
  const page = await openGame(context);
  const start = await page.evaluate(() => {
    const bridge = window.__tuber.bridge;
    const frame = bridge.frame;
    bridge.frame = () => {
      bridge.frame = frame;
      throw new Error('a failing frame');
    };
    return window.__tuber.state.frames;
  });
  await page.waitForFunction((was) => window.__tuber.state.frames > was + 10, start, { timeout: 10_000 });
  assert.equal(log.errors.length, 1);
  assert.match(log.errors[0], /a failing frame/);
  await context.close();
});
