// npm run measure:start: what starting the game costs a phone, from a build
// (npm run build) served by `make play`'s own compressing server.
//
//   download      each file the service worker precaches, raw, gzipped and
//                 in Brotli, and their totals: the compressed forms the build
//                 wrote and the server sends (computed where there is none)
//   elements      the page's elements once a new game has started
//   first frame   navigation to the first game frame, headless chromium at
//                 the phone viewport, quiet and at a 4x CPU throttle
//   longest task  the longest main-thread task up to two seconds past the
//                 first game frame, quiet and at 4x
//   blocking      each main-thread task's time past 50 ms, summed over the
//                 tasks that start up to a second past the first game frame
//   Lighthouse    mobile scores (simulated slow 4G, 4x CPU): performance,
//                 accessibility, best practices, with the timings behind
//                 performance
//
// Timings are the median of RUNS fresh pages (5), Lighthouse of LH_RUNS (3).
// DIST=folder measures another build (a build of older code, to compare);
// ONLY=sizes,start,lighthouse measures part of it.
import { readFile, stat } from 'node:fs/promises';
import path from 'node:path';
import { promisify } from 'node:util';
import { brotliCompress, constants as zlib, gzip } from 'node:zlib';
import { launch as launchChrome } from 'chrome-launcher';
import lighthouse from 'lighthouse';
import { chromiumPath, launchChromium, phone } from './lib/chromium.mjs';
import { distDir } from './lib/paths.mjs';
import { serveDist } from './lib/server.mjs';

const dir = process.env.DIST ? path.resolve(process.env.DIST) : distDir;
const RUNS = Number(process.env.RUNS ?? 5);
const LH_RUNS = Number(process.env.LH_RUNS ?? 3);
const ONLY = (process.env.ONLY ?? 'sizes,start,lighthouse').split(',');

const kib = (n) => `${(n / 1024).toFixed(1)} KiB`;
const ms = (n) => `${Math.round(n)} ms`;
const median = (xs) => {
  const s = [...xs].sort((a, b) => a - b);
  return s.length % 2 ? s[(s.length - 1) / 2] : (s[s.length / 2 - 1] + s[s.length / 2]) / 2;
};

/** The service worker's precache list, as the build wrote it into sw.js. */
async function precacheList() {
  const worker = await readFile(path.join(dir, 'sw.js'), 'utf8');
  const list = worker.match(/const FILES = (\[[^\]]*\])/);
  if (!list) throw new Error(`${dir}/sw.js holds no precache list`);
  return JSON.parse(list[1]);
}

async function sizes() {
  const brotli = promisify(brotliCompress);
  const gzipped = promisify(gzip);
  const files = await precacheList();
  console.log(`Download: the ${files.length} files the service worker precaches`);
  console.log(`  ${'file'.padEnd(34)} ${'raw'.padStart(11)} ${'gzip'.padStart(11)} ${'brotli'.padStart(11)}`);
  const total = { raw: 0, gz: 0, br: 0 };
  for (const entry of files) {
    const name = entry === './' ? 'index.html' : entry.replace(/^\.\//, '');
    const full = path.join(dir, name);
    const raw = await readFile(full);
    // What the server sends: the build's own form, else zlib's best.
    const sent = async (suffix, make) => (await stat(full + suffix).catch(() => null))?.size ?? (await make()).length;
    const gz = await sent('.gz', () => gzipped(raw, { level: zlib.Z_BEST_COMPRESSION }));
    const br = await sent('.br', () =>
      brotli(raw, {
        params: {
          [zlib.BROTLI_PARAM_QUALITY]: zlib.BROTLI_MAX_QUALITY,
          [zlib.BROTLI_PARAM_MODE]: name.endsWith('.wasm') ? zlib.BROTLI_MODE_GENERIC : zlib.BROTLI_MODE_TEXT,
          [zlib.BROTLI_PARAM_SIZE_HINT]: raw.length,
        },
      }),
    );
    // A file smaller raw than compressed travels raw.
    const row = { raw: raw.length, gz: Math.min(gz, raw.length), br: Math.min(br, raw.length) };
    for (const key of Object.keys(total)) total[key] += row[key];
    console.log(`  ${entry.padEnd(34)} ${kib(row.raw).padStart(11)} ${kib(row.gz).padStart(11)} ${kib(row.br).padStart(11)}`);
  }
  console.log(`  ${'total precached'.padEnd(34)} ${kib(total.raw).padStart(11)} ${kib(total.gz).padStart(11)} ${kib(total.br).padStart(11)}`);
}

/** One cold start of a new game: no HTTP cache, no service worker, no save. */
async function coldStart(browser, url, throttle) {
  const context = await browser.newContext({ ...phone, serviceWorkers: 'block' });
  const page = await context.newPage();
  // Runs before any of the page's scripts, so every long task from the start is seen.
  await page.addInitScript(() => {
    window.__tasks = [];
    new PerformanceObserver((list) => {
      for (const entry of list.getEntries()) window.__tasks.push({ start: entry.startTime, duration: entry.duration });
    }).observe({ type: 'longtask', buffered: true });
  });
  const cdp = await context.newCDPSession(page);
  await cdp.send('Emulation.setCPUThrottlingRate', { rate: throttle });
  await page.goto(url);
  await page.waitForFunction(() => window.__tuber?.state.firstGameFrameMs != null, null, { timeout: 120_000, polling: 100 });
  const firstFrame = await page.evaluate(() => window.__tuber.state.firstGameFrameMs);
  await page.waitForTimeout(2000 * throttle);
  const result = await page.evaluate((frame) => {
    const tasks = window.__tasks;
    const early = tasks.filter((t) => t.start <= frame + 1000);
    return {
      elements: document.getElementsByTagName('*').length,
      longestTask: Math.max(0, ...tasks.map((t) => t.duration)),
      blocking: early.reduce((sum, t) => sum + Math.max(0, t.duration - 50), 0),
    };
  }, firstFrame);
  await context.close();
  return { firstFrame, ...result };
}

async function start(url) {
  const browser = await launchChromium();
  try {
    console.log(`\nStart of a new game, headless chromium at ${phone.viewport.width}x${phone.viewport.height}, median of ${RUNS} cold starts:`);
    for (const throttle of [1, 4]) {
      const runs = [];
      for (let i = 0; i < RUNS; i++) runs.push(await coldStart(browser, url, throttle));
      const label = throttle === 1 ? 'quiet' : `${throttle}x CPU`;
      if (throttle === 1) console.log(`  elements at start          ${median(runs.map((r) => r.elements))}`);
      console.log(`  first game frame, ${label.padEnd(8)} ${ms(median(runs.map((r) => r.firstFrame))).padStart(8)}   (${runs.map((r) => ms(r.firstFrame)).join(', ')})`);
      console.log(`  longest task, ${label.padEnd(12)} ${ms(median(runs.map((r) => r.longestTask))).padStart(8)}   (${runs.map((r) => ms(r.longestTask)).join(', ')})`);
      console.log(`  blocking time, ${label.padEnd(11)} ${ms(median(runs.map((r) => r.blocking))).padStart(8)}   (${runs.map((r) => ms(r.blocking)).join(', ')})`);
    }
  } finally {
    await browser.close();
  }
}

async function lighthouseScores(url) {
  const flags = ['--headless=new', '--disable-gpu', '--no-first-run', '--no-default-browser-check', '--mute-audio'];
  if (typeof process.getuid === 'function' && process.getuid() === 0) flags.push('--no-sandbox');
  const runs = [];
  for (let i = 0; i < LH_RUNS; i++) {
    // A fresh browser for each run, as Lighthouse's own command line does.
    const chrome = await launchChrome({ chromePath: chromiumPath(), chromeFlags: flags, logLevel: 'silent' });
    try {
      const result = await lighthouse(url, {
        port: chrome.port,
        output: 'json',
        logLevel: 'error',
        onlyCategories: ['performance', 'accessibility', 'best-practices'],
      });
      const { categories, audits } = result.lhr;
      if (result.lhr.runtimeError) throw new Error(`Lighthouse: ${result.lhr.runtimeError.message}`);
      runs.push({
        performance: categories.performance.score * 100,
        accessibility: categories.accessibility.score * 100,
        bestPractices: categories['best-practices'].score * 100,
        lcp: audits['largest-contentful-paint'].numericValue,
        tbt: audits['total-blocking-time'].numericValue,
        tti: audits.interactive.numericValue,
        transfer: audits['total-byte-weight'].numericValue,
      });
    } finally {
      await chrome.kill();
    }
  }
  const m = (key) => median(runs.map((r) => r[key]));
  console.log(`\nLighthouse ${(await import('lighthouse/package.json', { with: { type: 'json' } })).default.version}, mobile, median of ${LH_RUNS} runs:`);
  console.log(`  performance ${m('performance')}, accessibility ${m('accessibility')}, best practices ${m('bestPractices')}`);
  console.log(`  runs: ${runs.map((r) => `${r.performance}/${r.accessibility}/${r.bestPractices}`).join(', ')}`);
  console.log(`  largest contentful paint ${(m('lcp') / 1000).toFixed(1)} s, total blocking time ${ms(m('tbt'))}, time to interactive ${(m('tti') / 1000).toFixed(1)} s`);
  console.log(`  transferred ${kib(m('transfer'))}`);
}

const server = await serveDist({ port: 0, dir });
try {
  console.log(`Measuring ${path.relative(process.cwd(), dir) || '.'} at ${server.url}\n`);
  if (ONLY.includes('sizes')) await sizes();
  if (ONLY.includes('start')) await start(server.url);
  if (ONLY.includes('lighthouse')) await lighthouseScores(server.url);
} finally {
  await server.close();
}
