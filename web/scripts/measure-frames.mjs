// npm run measure:frames: what the running page costs the main thread, in
// headless chromium at the phone viewport, from the DevTools protocol's own
// counters (Performance.getMetrics). Needs a build (npm run build).
//
//   idle        an untouched new game, once the cover has turned away:
//               main-thread time as a share of one core
//   full table  all 50 producers open and automatic at mixed cycle lengths:
//               main-thread time per frame, the game, the DOM update, style,
//               layout and paint included
//   reference   a bare page that changes one short text every frame: what
//               one drawn frame costs on this machine at this moment, so
//               figures taken on a loaded or slow machine can be compared
//
// Each figure is the median of several fresh pages and is printed beside the
// figure measured the same way on the code before the frame work (BEFORE).
import path from 'node:path';
import { launchChromium, phone } from './lib/chromium.mjs';
import { serveDist } from './lib/server.mjs';

// Measured with this script (DIST=a build of main at e911f5a) before the
// renderer marked open tabs and closed windows, kept layout reads out of the
// writes and moved bars on the compositor.
const BEFORE = {
  idle: { task: 22.4, script: 1.0, style: 17.1, layout: 0.0 },
  full: { task: 15.84, script: 0.59, style: 11.25, layout: 0.21, fps: 60 },
};

const RUNS = Number(process.env.RUNS ?? 5);
const SECONDS = Number(process.env.SECONDS ?? 3);
// ONLY=idle or ONLY=full measures one of the two; DIST=folder measures
// another build (how the figures before were taken).
const ONLY = process.env.ONLY ?? '';
// Cycle lengths by place in the biome, as the native frame benchmark uses them.
const CYCLES = [0.1, 0.2, 0.25, 1, 2, 3, 5, 10, 30, 60];

const median = (xs) => {
  const s = [...xs].sort((a, b) => a - b);
  return s.length % 2 ? s[(s.length - 1) / 2] : (s[s.length / 2 - 1] + s[s.length / 2]) / 2;
};

function fullTableEntries() {
  const entries = [
    ['string', 'LearnEnd', 'yes'],
    ['string', 'FirstGame', 'yes'],
    ['int', 'LevelPlayer', 2],
  ];
  for (let n = 1; n <= 50; n++) {
    const name = `Card_${n}`;
    entries.push(
      ['string', `${name}_isOpen`, 'yes'],
      ['string', `${name}_isOpenFirst`, 'yes'],
      ['string', `${name}_isAuto`, 'yes'],
      ['string', `${name}_allCount`, '10'],
      ['string', `${name}Previosly`, '2'],
      ['float', `${name}Time`, CYCLES[(n - 1) % 10]],
    );
  }
  for (let k = 2; k <= 5; k++) entries.push(['string', `OpenBiom_${k}`, 'yes']);
  return entries;
}

async function openPage(browser, url, seed) {
  const context = await browser.newContext({ ...phone, serviceWorkers: 'block' });
  const page = await context.newPage();
  const ready = () => page.waitForFunction(() => window.__tuber?.state.firstGameFrameMs != null, null, { timeout: 30_000 });
  await page.goto(url);
  await ready();
  if (seed) {
    await page.evaluate((list) => {
      for (const [kind, key, value] of list) {
        if (!window.__tuber.storeSet(kind, key, String(value))) throw new Error(`could not seed ${key}`);
      }
      window.__tuber.save();
      window.__tuber.halt();
    }, seed);
    await page.reload();
    await ready();
  }
  // Past the start: the cover has turned away and the first cycles run.
  await page.waitForTimeout(4000);
  return { context, page };
}

/** Main-thread seconds by kind and frames drawn over `seconds` of wall time. */
async function sample(context, page, seconds) {
  const cdp = await context.newCDPSession(page);
  // Thread ticks: the main thread's own CPU time, which other programs on a
  // busy machine do not inflate as they do wall time.
  await cdp.send('Performance.enable', { timeDomain: 'threadTicks' });
  const metrics = async () => Object.fromEntries((await cdp.send('Performance.getMetrics')).metrics.map((m) => [m.name, m.value]));
  const frames = () => page.evaluate(() => window.__tuber.state.frames);
  const a = await metrics();
  const f0 = await frames();
  await page.waitForTimeout(seconds * 1000);
  const b = await metrics();
  const f1 = await frames();
  const d = (k) => b[k] - a[k];
  return {
    wall: d('Timestamp'),
    frames: f1 - f0,
    task: d('TaskDuration'),
    script: d('ScriptDuration'),
    style: d('RecalcStyleDuration'),
    layout: d('LayoutDuration'),
  };
}

async function measure(browser, url, seed, runs) {
  const results = [];
  for (let i = 0; i < runs; i++) {
    const { context, page } = await openPage(browser, url, seed);
    results.push(await sample(context, page, SECONDS));
    await context.close();
  }
  return results;
}

const fmt = (now, before, unit, digits = 1) => `${now.toFixed(digits).padStart(6)} ${unit}   (before: ${before.toFixed(digits)} ${unit})`;

const server = await serveDist({ port: 0, ...(process.env.DIST ? { dir: path.resolve(process.env.DIST) } : {}) });
const browser = await launchChromium();
try {
  console.log(`Headless chromium at ${phone.viewport.width}x${phone.viewport.height}, median of ${RUNS} fresh pages, ${SECONDS} s each.`);

  if (ONLY !== 'full') await reportIdle();
  if (ONLY !== 'idle') await reportFull();
  await reportReference();
} finally {
  await browser.close();
  await server.close();
}

async function reportReference() {
  const runs = [];
  for (let i = 0; i < RUNS; i++) {
    const context = await browser.newContext({ ...phone });
    const page = await context.newPage();
    await page.setContent(
      '<p id="n">0</p><script>let n = 0; requestAnimationFrame(function f() { document.getElementById("n").firstChild.data = String(n++); requestAnimationFrame(f); });</script>',
    );
    await page.waitForTimeout(1000);
    const cdp = await context.newCDPSession(page);
    await cdp.send('Performance.enable', { timeDomain: 'threadTicks' });
    const metrics = async () => Object.fromEntries((await cdp.send('Performance.getMetrics')).metrics.map((m) => [m.name, m.value]));
    const count = () => page.evaluate(() => Number(document.getElementById('n').textContent));
    const a = await metrics();
    const n0 = await count();
    await page.waitForTimeout(SECONDS * 1000);
    const b = await metrics();
    runs.push((1000 * (b.TaskDuration - a.TaskDuration)) / Math.max(1, (await count()) - n0));
    await context.close();
  }
  console.log('\nReference: a bare page changing one text per frame, main-thread time per frame:');
  console.log(`  all main-thread tasks ${median(runs).toFixed(2).padStart(6)} ms   (each page ${runs.map((r) => r.toFixed(2)).join(', ')} ms)`);
}

async function reportIdle() {
  const idle = await measure(browser, server.url, null, RUNS);
  const share = (k) => median(idle.map((r) => (100 * r[k]) / r.wall));
  console.log('\nUntouched new game, main-thread time as a share of one core:');
  console.log(`  all main-thread tasks ${fmt(share('task'), BEFORE.idle.task, '%')}   target <= 5 %`);
  console.log(`  script                ${fmt(share('script'), BEFORE.idle.script, '%')}`);
  console.log(`  style recalculation   ${fmt(share('style'), BEFORE.idle.style, '%')}`);
  console.log(`  layout                ${fmt(share('layout'), BEFORE.idle.layout, '%')}`);
  console.log(`  each page             ${idle.map((r) => ((100 * r.task) / r.wall).toFixed(1)).join(', ')} %`);
}

async function reportFull() {
  const full = await measure(browser, server.url, fullTableEntries(), RUNS);
  const perFrame = (k) => median(full.map((r) => (1000 * r[k]) / Math.max(1, r.frames)));
  const fps = median(full.map((r) => r.frames / r.wall));
  console.log('\nFull table (50 producers open, automatic, mixed cycles), main-thread time per frame:');
  console.log(`  all main-thread tasks ${fmt(perFrame('task'), BEFORE.full.task, 'ms', 2)}   target <= 2 ms`);
  console.log(`  script                ${fmt(perFrame('script'), BEFORE.full.script, 'ms', 2)}`);
  console.log(`  style recalculation   ${fmt(perFrame('style'), BEFORE.full.style, 'ms', 2)}`);
  console.log(`  layout                ${fmt(perFrame('layout'), BEFORE.full.layout, 'ms', 2)}`);
  console.log(`  frames per second     ${fmt(fps, BEFORE.full.fps, 'fps', 0)}`);
  console.log(`  each page             ${full.map((r) => ((1000 * r.task) / Math.max(1, r.frames)).toFixed(2)).join(', ')} ms`);
}
