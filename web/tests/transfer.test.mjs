// The saved game out and in: a code or a file made on one page restores the
// game on a fresh one, the game it replaced is kept and can be gone back to,
// and whatever is damaged or foreign is refused with words and changes nothing.
import assert from 'node:assert/strict';
import { createHash } from 'node:crypto';
import { readFile } from 'node:fs/promises';
import { after, before, test } from 'node:test';
import { crc32 } from 'node:zlib';
import { fingerTap, openGame, openSel, phoneContext, seedAndReload, startBrowser, waitForGameScene } from './helpers.mjs';

let browser;
before(async () => {
  browser = await startBrowser();
});
after(async () => {
  await browser?.close();
});

const BEFORE_IMPORT_KEY = 'tuber.snapshot.beforeImport';
const gold = (page) => page.evaluate(() => window.__tuber.storeGet('string', 'AllGold'));

async function openTransfer(page) {
  // After a start the turned cover is gone before anything takes a touch.
  await page.locator('[data-name="Cover_Front"]').waitFor({ state: 'hidden', timeout: 20_000 });
  await fingerTap(page, '[data-name="Level"]');
  await page.waitForSelector(openSel('MainMenu'), { state: 'attached', timeout: 20_000 });
  await page.locator('[data-name="Button_settings"]').tap();
  await page.waitForSelector(openSel('Settings'), { state: 'attached' });
  await page.locator('[data-name="Button_save_transfer"]').tap();
  await page.locator('[data-name="SaveTransfer"][data-ready]').waitFor({ state: 'visible' });
  return page.locator('[data-name="SaveTransfer"]');
}

/** Asks for a game to be loaded, says yes to replacing the current one where asked, and waits for the page to restart into it. */
async function importAndRestart(page, load, { confirm = true } = {}) {
  const reloaded = page.waitForEvent('load', { timeout: 30_000 });
  await load();
  if (confirm) await page.locator('[data-name="SaveTransferConfirm"]').tap();
  await reloaded;
  await waitForGameScene(page);
}

function codeOf(snapshot) {
  const bytes = Buffer.from(snapshot, 'utf8');
  return `TUBER-SAVE-1.${bytes.toString('base64')}.${createHash('sha256').update(bytes).digest('hex').slice(0, 16)}`;
}

test('a code and a file made on one page restore the game on a fresh one, which keeps its own game to go back to', async () => {
  const first = await phoneContext(browser);
  await first.context.grantPermissions(['clipboard-read', 'clipboard-write']);
  const page = await openGame(first.context);
  await seedAndReload(page, [['string', 'AllGold', '4321']]);
  const win = await openTransfer(page);
  const code = await win.locator('[data-name="SaveTransferCode"]').inputValue();
  assert.match(code, /^TUBER-SAVE-1\.[A-Za-z0-9+/=]+\.[0-9a-f]{16}$/);
  await win.locator('[data-name="SaveTransferCopy"]').tap();
  await win.locator('[data-name="SaveTransferStatus"]').filter({ hasText: 'The code is copied.' }).waitFor();
  assert.equal(await page.evaluate(() => navigator.clipboard.readText()), code);
  const download = page.waitForEvent('download');
  await win.locator('[data-name="SaveTransferDownload"]').tap();
  const file = await (await download).path();
  assert.equal((await readFile(file, 'utf8')).trim(), code);

  // A fresh page: a new game, then the code pasted in.
  const second = await phoneContext(browser);
  const fresh = await openGame(second.context);
  assert.notEqual(await gold(fresh), '4321');
  const freshGold = await gold(fresh);
  let target = await openTransfer(fresh);
  assert.equal(await target.locator('[data-name="SaveTransferRestore"]').count(), 0, 'nothing kept before any import');
  // Chats wrap long codes: the line breaks do not matter.
  await target.locator('[data-name="SaveTransferPaste"]').fill(code.replace(/(.{76})/g, '$1\n'));
  await importAndRestart(fresh, () => target.locator('[data-name="SaveTransferImport"]').tap());
  assert.equal(await gold(fresh), '4321');
  const kept = JSON.parse(await fresh.evaluate((key) => localStorage.getItem(key), BEFORE_IMPORT_KEY));
  assert.match(kept.snapshot, /^tuber-store 1\n/);
  assert.ok(!kept.snapshot.includes('AllGold\t4321'), 'the copy is of the game before the import');

  // Back to the game from before the import.
  target = await openTransfer(fresh);
  await importAndRestart(fresh, () => target.locator('[data-name="SaveTransferRestore"]').tap(), { confirm: false });
  assert.equal(await gold(fresh), freshGold);

  // And in again from the file.
  target = await openTransfer(fresh);
  await importAndRestart(fresh, () => target.locator('[data-name="SaveTransferFile"]').setInputFiles(file));
  assert.equal(await gold(fresh), '4321');
  assert.deepEqual(first.log.errors, []);
  assert.deepEqual(second.log.errors, []);
  await first.context.close();
  await second.context.close();
});

test('damaged, foreign and newer codes are refused with a message and change nothing', async () => {
  const { context, log } = await phoneContext(browser);
  const page = await openGame(context);
  await seedAndReload(page, [['string', 'AllGold', '777']]);
  const win = await openTransfer(page);
  const code = await win.locator('[data-name="SaveTransferCode"]').inputValue();
  const snapshot = await page.evaluate(() => localStorage.getItem('tuber.snapshot.a') || localStorage.getItem('tuber.snapshot.b'));

  // A snapshot that checks out but whose keys come from a newer build.
  const version = Number(/\ni\tSaveVersion\t(\d+)\n/.exec(snapshot)[1]);
  let newerKeys = snapshot.replace(/\ni\tSaveVersion\t\d+\n/, `\ni\tSaveVersion\t${version + 1}\n`);
  const endAt = newerKeys.lastIndexOf('end ');
  const body = newerKeys.slice(0, endAt);
  const count = /^end (\d+) /.exec(newerKeys.slice(endAt))[1];
  newerKeys = `${body}end ${count} ${(crc32(Buffer.from(body, 'utf8')) >>> 0).toString(16).padStart(8, '0')}\n`;
  const middle = Math.floor(code.length / 2);
  const flipped = code.slice(0, middle) + (code[middle] === 'A' ? 'B' : 'A') + code.slice(middle + 1);

  const cases = [
    ['empty', '   ', 'empty'],
    ['garbage', 'hello, this is not a game', 'format'],
    ['another format', '{"level": 7}', 'format'],
    ['a changed letter', flipped, 'damaged'],
    ['a wrong checksum', `${code.slice(0, -1)}${code.endsWith('0') ? '1' : '0'}`, 'damaged'],
    ['cut short', code.slice(0, middle), 'damaged'],
    ['a newer code format', code.replace('TUBER-SAVE-1.', 'TUBER-SAVE-2.'), 'newer'],
    ['newer keys', codeOf(newerKeys), 'newer'],
    ['an unreadable game with a good checksum', codeOf('tuber-store 1\nsave 1\nend 5 00000000\n'), 'unreadable'],
  ];
  await page.evaluate(() => {
    window.__sameDocument = true;
  });
  const status = win.locator('[data-name="SaveTransferStatus"]');
  // Each answer must be new: the last one's words are wiped first.
  const wipe = () =>
    status.evaluate((el) => {
      el.textContent = '';
      delete el.dataset.problem;
    });
  for (const [what, text, problem] of cases) {
    await wipe();
    await win.locator('[data-name="SaveTransferPaste"]').fill(text);
    await win.locator('[data-name="SaveTransferImport"]').tap();
    await page.waitForFunction(
      (expected) => document.querySelector('[data-name="SaveTransferStatus"]')?.dataset.problem === expected,
      problem,
      { timeout: 10_000 },
    ).catch(() => assert.fail(`${what}: refused as ${problem}`));
    assert.ok((await status.innerText()).includes('Nothing was changed') || problem === 'empty', what);
  }
  await wipe();
  await win.locator('[data-name="SaveTransferFile"]').setInputFiles({ name: 'photo.txt', mimeType: 'text/plain', buffer: Buffer.from('\x89PNG') });
  await page.waitForFunction(() => document.querySelector('[data-name="SaveTransferStatus"]')?.dataset.problem === 'format');
  assert.equal(await page.evaluate(() => window.__sameDocument), true, 'the page did not restart');
  assert.equal(await page.evaluate((key) => localStorage.getItem(key), BEFORE_IMPORT_KEY), null);
  await page.evaluate(() => window.__tuber.save());
  await page.reload();
  await waitForGameScene(page);
  assert.equal(await gold(page), '777');
  assert.deepEqual(log.errors, []);
  await context.close();
});

/** The snapshot with `key` holding `value` (a line replaced, or added before the end), its checksum made good again: a code that checks out. */
function withValue(snapshot, kind, key, value) {
  const line = new RegExp(`\\n${kind}\\t${key}\\t[^\\n]*\\n`);
  const had = line.test(snapshot);
  const without = snapshot.replace(line, '\n');
  const endAt = without.lastIndexOf('end ');
  const count = Number(/^end (\d+) /.exec(without.slice(endAt))[1]) + (had ? 0 : 1);
  const body = `${without.slice(0, endAt)}${kind}\t${key}\t${value}\n`;
  return `${body}end ${count} ${(crc32(Buffer.from(body, 'utf8')) >>> 0).toString(16).padStart(8, '0')}\n`;
}

test('a code holding a value the game never writes is refused with its key named and changes nothing', async () => {
  const { context, log } = await phoneContext(browser);
  const page = await openGame(context);
  await seedAndReload(page, [['string', 'AllGold', '777'], ['int', 'LevelPlayer', '3']]);
  const win = await openTransfer(page);
  const snapshot = await page.evaluate(() => localStorage.getItem('tuber.snapshot.a') || localStorage.getItem('tuber.snapshot.b'));
  const cases = [
    ['s', 'AllGold', '-5000'],
    ['s', 'AllGold', 'NaN'],
    ['s', 'AllOI', '9'.repeat(400)],
    ['i', 'LevelPlayer', '5000000'],
    ['f', 'Card_1Time', '1e38'],
    ['s', 'CloseTime', '1/1/9999 12:00:00 AM'],
  ];
  await page.evaluate(() => {
    window.__sameDocument = true;
  });
  const status = win.locator('[data-name="SaveTransferStatus"]');
  for (const [kind, key, value] of cases) {
    await status.evaluate((el) => {
      el.textContent = '';
      delete el.dataset.problem;
    });
    await win.locator('[data-name="SaveTransferPaste"]').fill(codeOf(withValue(snapshot, kind, key, value)));
    await win.locator('[data-name="SaveTransferImport"]').tap();
    await win.locator('[data-name="SaveTransferStatus"][data-problem="value"]').waitFor({ timeout: 10_000 })
      .catch(() => assert.fail(`${key} = ${value}: refused for its value`));
    assert.equal(await status.innerText(), `This saved game holds an impossible value for “${key}”. Nothing was changed.`);
  }
  assert.equal(await page.evaluate(() => window.__sameDocument), true, 'the page did not restart');
  assert.equal(await page.evaluate((key) => localStorage.getItem(key), BEFORE_IMPORT_KEY), null);
  assert.equal(await gold(page), '777');
  assert.equal(await page.evaluate(() => window.__tuber.storeGet('int', 'LevelPlayer')), '3');
  // The same snapshot with its own values goes in.
  await win.locator('[data-name="SaveTransferPaste"]').fill(codeOf(withValue(snapshot, 's', 'AllGold', '5000')));
  await importAndRestart(page, () => win.locator('[data-name="SaveTransferImport"]').tap());
  assert.equal(await gold(page), '5000');
  assert.deepEqual(log.errors, []);
  await context.close();
});

test('a good code only replaces the game once the player says so; Escape or keeping it changes nothing', async () => {
  const { context, log } = await phoneContext(browser);
  const page = await openGame(context);
  await seedAndReload(page, [['string', 'AllGold', '777']]);
  const win = await openTransfer(page);
  const snapshot = await page.evaluate(() => localStorage.getItem('tuber.snapshot.a') || localStorage.getItem('tuber.snapshot.b'));
  await page.evaluate(() => {
    window.__sameDocument = true;
  });
  const question = win.locator('[data-name="SaveTransferQuestion"]');
  assert.equal(await question.isVisible(), false);
  await win.locator('[data-name="SaveTransferPaste"]').fill(codeOf(withValue(snapshot, 's', 'AllGold', '5000')));
  for (const [how, keep] of [
    ['Escape', () => page.keyboard.press('Escape')],
    ['the keep button', () => win.locator('[data-name="SaveTransferKeep"]').tap()],
  ]) {
    await win.locator('[data-name="SaveTransferImport"]').tap();
    await question.waitFor({ state: 'visible' });
    assert.equal(await page.evaluate(() => document.activeElement?.dataset.name), 'SaveTransferConfirm', how);
    await keep();
    await question.waitFor({ state: 'hidden' });
    assert.equal(await win.isVisible(), true, `${how}: the window stays open`);
    assert.equal(await win.locator('[data-name="SaveTransferStatus"]').innerText(), 'Your game is as it was. Nothing was changed.');
    assert.equal(await page.evaluate(() => window.__sameDocument), true, `${how}: the page did not restart`);
    assert.equal(await page.evaluate((key) => localStorage.getItem(key), BEFORE_IMPORT_KEY), null, how);
    assert.equal(await gold(page), '777', how);
  }
  await importAndRestart(page, () => win.locator('[data-name="SaveTransferImport"]').tap());
  assert.equal(await gold(page), '5000');
  assert.deepEqual(log.errors, []);
  await context.close();
});

test('a refused code says so in Russian on a Russian device', async () => {
  const { context, log } = await phoneContext(browser, { locale: 'ru-RU' });
  const page = await openGame(context);
  const win = await openTransfer(page);
  assert.equal(await win.locator('h2').innerText(), 'Сохранение игры');
  await win.locator('[data-name="SaveTransferPaste"]').fill('TUBER-SAVE-1.AAAA.0000000000000000');
  await win.locator('[data-name="SaveTransferImport"]').tap();
  await win
    .locator('[data-name="SaveTransferStatus"][data-problem="damaged"]')
    .filter({ hasText: 'Этот код повреждён' })
    .waitFor();
  const snapshot = await page.evaluate(() => localStorage.getItem('tuber.snapshot.a') || localStorage.getItem('tuber.snapshot.b'));
  await win.locator('[data-name="SaveTransferPaste"]').fill(codeOf(withValue(snapshot, 's', 'AllGold', '-5000')));
  await win.locator('[data-name="SaveTransferImport"]').tap();
  await win
    .locator('[data-name="SaveTransferStatus"][data-problem="value"]')
    .filter({ hasText: 'В этой сохранённой игре недопустимое значение у «AllGold»' })
    .waitFor();
  assert.deepEqual(log.errors, []);
  await context.close();
});
