import { launchChromium, phone } from './lib/chromium.mjs';
import { serveDist } from './lib/server.mjs';
const server = await serveDist({ port: 0 });
const browser = await launchChromium();
const out = process.argv[2] ?? '/tmp/perfwork';
const sizes = (process.argv[3] ?? '390x844,320x568,844x390').split(',');
const seed = [['int','LevelPlayer',2],['string','LearnEnd','yes'],['string','FirstGame','yes'],['string','CurrentPotato_All_potato_1','1.5K'],['string','CurrentComrades','120']];
for (let n = 1; n <= 7; n++) seed.push(['string',`Card_${n}_isOpen`,'yes'],['string',`Card_${n}_isOpenFirst`,'yes'],['string',`Card_${n}_allCount`,String(40 - n)]);
seed.push(['string','Card_1_isAuto','yes'],['float','Card_2Time',1]);
for (const size of sizes) {
  const [w, h] = size.split('x').map(Number);
  const context = await browser.newContext({ ...phone, viewport: { width: w, height: h }, serviceWorkers: 'block' });
  const page = await context.newPage();
  const ready = () => page.waitForFunction(() => window.__tuber?.state.firstGameFrameMs != null);
  await page.goto(server.url); await ready();
  await page.evaluate((list) => { for (const [k,key,v] of list) window.__tuber.storeSet(k,key,String(v)); window.__tuber.save(); window.__tuber.halt(); }, seed);
  await page.reload(); await ready();
  await page.waitForTimeout(3800);
  await page.screenshot({ path: `${out}/${size}-table.png` });
  const windows = [['Level','MainMenu'],['Button_settings','Settings'],['Button_comrades','UpdateComrades'],['Button_shop','Shop'],['Button_all_cards','AllCards']];
  for (const [opener, name] of windows) {
    const el = page.locator(`[data-name="${opener}"]`);
    if (!(await el.isVisible())) { console.log('not visible', opener); continue; }
    await el.click();
    await page.waitForTimeout(500);
    await page.screenshot({ path: `${out}/${size}-${name}.png` });
    if (name !== 'MainMenu') { await page.keyboard.press('Escape'); await page.waitForTimeout(500); }
    if (name === 'Settings') { await page.keyboard.press('Escape'); await page.waitForTimeout(500); }
  }
  await page.keyboard.press('Escape'); await page.waitForTimeout(400);
  await context.close();
}
await browser.close(); await server.close();
