import { launchChromium, phone } from './lib/chromium.mjs';
import { serveDist } from './lib/server.mjs';
const server = await serveDist({ port: 0 });
const browser = await launchChromium();
const CYCLES = [0.1, 0.2, 0.25, 1, 2, 3, 5, 10, 30, 60];
const entries = [['string','LearnEnd','yes'],['string','FirstGame','yes'],['int','LevelPlayer',2]];
for (let n = 1; n <= 50; n++) { const name = `Card_${n}`; entries.push(['string',`${name}_isOpen`,'yes'],['string',`${name}_isOpenFirst`,'yes'],['string',`${name}_isAuto`,'yes'],['string',`${name}_allCount`,'10'],['string',`${name}Previosly`,'2'],['float',`${name}Time`,CYCLES[(n-1)%10]]); }
for (let k = 2; k <= 5; k++) entries.push(['string',`OpenBiom_${k}`,'yes']);
const variants = { base2: '', closedNone: '[data-closed]{display:none!important}', nofill: '[data-style~="cycle-fill"], [data-style~="oi-fill"]{display:none!important}', nomarker: '[data-style~="auto-marker"]{display:none!important}', notext: '[data-style~="timer"],[data-style~="count"],[data-style~="output"]{display:none!important}' };
const unused = { base: '', nopop: '[data-style~="number-mesh"]{display:none!important}', nomission: '[data-name="Missions"], [data-style~="missions"]{display:none!important}', nocards: '[data-style~="cards"] > :nth-child(n+3){display:none!important}', noperspective: '#stage{perspective:none!important}' };
for (const [name, css] of Object.entries(variants)) {
  const xs = [];
  for (let run = 0; run < 3; run++) {
  const context = await browser.newContext({ ...phone, serviceWorkers: 'block' });
  const page = await context.newPage();
  await page.goto(server.url);
  await page.waitForFunction(() => window.__tuber?.state.firstGameFrameMs != null);
  await page.evaluate((list) => { for (const [k,key,v] of list) window.__tuber.storeSet(k,key,String(v)); window.__tuber.save(); window.__tuber.halt(); }, entries);
  await page.reload();
  await page.waitForFunction(() => window.__tuber?.state.firstGameFrameMs != null);
  if (css) await page.addStyleTag({ content: css });
  await page.waitForTimeout(4000);
  const cdp = await context.newCDPSession(page);
  await cdp.send('Performance.enable');
  const m = async () => Object.fromEntries((await cdp.send('Performance.getMetrics')).metrics.map(x => [x.name, x.value]));
  const a = await m(); const f0 = await page.evaluate(() => window.__tuber.state.frames);
  await page.waitForTimeout(3000);
  const b = await m(); const f1 = await page.evaluate(() => window.__tuber.state.frames);
  xs.push(1000 * (b.TaskDuration - a.TaskDuration) / (f1 - f0));
  await context.close();
  }
  xs.sort((a,b)=>a-b);
  console.log(name, xs.map(x => x.toFixed(2)).join(' '));
}
await browser.close(); await server.close();
