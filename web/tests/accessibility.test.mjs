// The page under an automated accessibility audit (WCAG 2.x A and AA rules):
// no violation on the table, nor with each game window open. One page, on the
// page's faked clock; windows are opened in turn with touch.
import assert from 'node:assert/strict';
import { createRequire } from 'node:module';
import { after, before, test } from 'node:test';
import { phoneContext, startBrowser } from './helpers.mjs';
import { WINDOWS, closeWindows, openSeeded, run, tap } from './window-tour.mjs';

const AXE = createRequire(import.meta.url).resolve('axe-core/axe.min.js');

let browser;
before(async () => {
  browser = await startBrowser();
});
after(async () => {
  await browser?.close();
});

const START = new Date(2024, 0, 1, 12, 0, 0);
const s = (key, value) => ['string', key, value];
const n = (key, value) => ['int', key, value];
// A game with Card_1 found with copies and OI to promote it, a collection card
// found and a second biome open, so every window has its controls to show.
const GROWN = [
  s('AllOI', '2108'),
  s('AllGold', '4676'),
  s('CurrentComrades', '1194'),
  s('Card_1_isAuto', 'yes'),
  n('Count_Card_1', 8),
  n('Card_1_level', 1),
  n('Count_Card_56', 3),
  n('Card_56_level', 1),
  n('LevelPlayer', 3),
  s('OpenBiom_2', 'yes'),
];

/** Each violation as "rule: target (summary)". The audit waits on timers, so the faked clock runs meanwhile. */
async function audit(page) {
  // A name still in the form of its text's key was never translated.
  const keys = await page.evaluate(() =>
    Array.from(document.querySelectorAll('[aria-label]'))
      .filter((el) => /^\w+\.\w+$/.test(el.getAttribute('aria-label') ?? '') && !el.closest('[hidden], [data-closed]'))
      .map((el) => `untranslated name: ${el.closest('[data-name]')?.dataset.name} "${el.getAttribute('aria-label')}"`),
  );
  await page.evaluate(() => {
    window.__audit = null;
    window.axe
      .run(document, {
        runOnly: { type: 'tag', values: ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa', 'wcag22aa'] },
        // The page's heading is no success criterion, yet a reader finds the page by it.
        rules: { 'page-has-heading-one': { enabled: true } },
        resultTypes: ['violations'],
        elementRef: true,
      })
      .then((result) => {
        window.__audit = result.violations.flatMap((v) =>
          v.nodes.map((node) => `${v.id}: ${node.element?.closest('[data-name]')?.dataset.name ?? node.target.join(' ')} "${node.element?.getAttribute('aria-label') ?? ''}" (${node.failureSummary?.split('\n')[1]?.trim() ?? ''})`),
        );
      }, (error) => {
        window.__audit = [`the audit failed: ${error}`];
      });
  });
  for (let i = 0; i < 600; i++) {
    const found = await page.evaluate(() => window.__audit);
    if (found) return [...keys, ...found];
    await page.clock.runFor(50);
  }
  throw new Error('the audit never finished');
}

// In each language the game speaks: names and texts differ in length and form.
for (const locale of ['en-US', 'ru-RU']) test(`no accessibility violation on the table or in any window (${locale})`, async () => {
  // The page's own policy admits no injected script; the audit is no part of it.
  const { context } = await phoneContext(browser, { bypassCSP: true, locale });
  const page = await openSeeded(context, START, GROWN);
  await page.addScriptTag({ path: AXE });
  assert.equal(await page.evaluate(() => document.documentElement.lang), locale.slice(0, 2), 'the page says which language it speaks');

  const faults = (await audit(page)).map((f) => `table: ${f}`);
  for (const [name, taps] of WINDOWS) {
    for (const button of taps) await tap(page, button);
    await run(page, 600);
    assert.ok((await page.locator(`[data-name="${name}"]:not([data-closed])`).count()) > 0, `${name} opens`);
    faults.push(...(await audit(page)).map((f) => `${name}: ${f}`));
    if (name === 'Settings') {
      // Each choice says whether it is the one chosen, one per row.
      const states = await page.locator('[data-style~="settings-option"]').evaluateAll((els) =>
        els.map((el) => `${el.closest('[data-style~="settings-controls"]')?.dataset.name}:${el.getAttribute('aria-pressed')}`),
      );
      const rows = new Map();
      for (const state of states) {
        const [row, pressed] = state.split(':');
        assert.ok(pressed === 'true' || pressed === 'false', `${state}: a choice says its state`);
        rows.set(row, (rows.get(row) ?? 0) + (pressed === 'true' ? 1 : 0));
      }
      for (const [row, chosen] of rows) assert.equal(chosen, 1, `${row}: one choice is pressed`);
    }
    await closeWindows(page);
  }
  // Each fault once, where it was first seen (the table shows under every window).
  const seen = new Set();
  const distinct = faults.filter((f) => {
    const what = f.replace(/^\w+: /, '');
    return !seen.has(what) && seen.add(what);
  });
  assert.deepEqual(distinct, [], distinct.join('\n'));
  await context.close();
});
