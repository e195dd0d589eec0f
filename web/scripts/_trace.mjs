import { launchChromium, phone } from './lib/chromium.mjs';
import { serveDist } from './lib/server.mjs';
const server = await serveDist({ port: 0 });
const browser = await launchChromium();
const full = process.argv[2] === 'full';
const context = await browser.newContext({ ...phone, serviceWorkers: 'block' });
const page = await context.newPage();
await page.goto(server.url);
await page.waitForFunction(() => window.__tuber?.state.firstGameFrameMs != null);
if (full) {
const CYCLES = [0.1, 0.2, 0.25, 1, 2, 3, 5, 10, 30, 60];
const entries = [['string','LearnEnd','yes'],['string','FirstGame','yes'],['int','LevelPlayer',2]];
for (let n = 1; n <= 50; n++) { const name = `Card_${n}`; entries.push(['string',`${name}_isOpen`,'yes'],['string',`${name}_isOpenFirst`,'yes'],['string',`${name}_isAuto`,'yes'],['string',`${name}_allCount`,'10'],['string',`${name}Previosly`,'2'],['float',`${name}Time`,CYCLES[(n-1)%10]]); }
for (let k = 2; k <= 5; k++) entries.push(['string',`OpenBiom_${k}`,'yes']);
await page.evaluate((list) => { for (const [k,key,v] of list) window.__tuber.storeSet(k,key,String(v)); window.__tuber.save(); window.__tuber.halt(); }, entries);
await page.reload();
await page.waitForFunction(() => window.__tuber?.state.firstGameFrameMs != null);
}
await page.waitForTimeout(4500);
const cdp = await context.newCDPSession(page);
const events = [];
cdp.on('Tracing.dataCollected', (d) => events.push(...d.value));
await cdp.send('Tracing.start', { categories: 'devtools.timeline,disabled-by-default-devtools.timeline,v8.execute,blink,cc', transferMode: 'ReportEvents' });
await page.waitForTimeout(2000);
const done = new Promise((r) => cdp.once('Tracing.tracingComplete', r));
await cdp.send('Tracing.end');
await done;
// main thread: find CrRendererMain tid
const main = events.find((e) => e.name === 'thread_name' && e.args?.name === 'CrRendererMain');
const mine = events.filter((e) => e.pid === main.pid && e.tid === main.tid && e.ph === 'X' && e.dur);
// self time by name
mine.sort((a, b) => a.ts - b.ts || b.dur - a.dur);
const self = {};
const stack = [];
for (const e of mine) {
  while (stack.length && stack[stack.length - 1].ts + stack[stack.length - 1].dur <= e.ts) stack.pop();
  if (stack.length) self[stack[stack.length - 1].name] = (self[stack[stack.length - 1].name] ?? 0) - e.dur;
  self[e.name] = (self[e.name] ?? 0) + e.dur;
  stack.push(e);
}
const total = mine.filter((e) => e.name === 'RunTask' || e.name === 'ThreadControllerImpl::RunTask').reduce((a, e) => a + e.dur, 0);
console.log('RunTask total ms over 2s', total / 1000);
Object.entries(self).sort((a, b) => b[1] - a[1]).slice(0, 25).forEach(([k, v]) => console.log((v / 1000).toFixed(2).padStart(8), k));
await browser.close(); await server.close();
