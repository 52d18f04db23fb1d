// A second engine: Debian's Firefox ESR, driven over WebDriver BiDi, loads
// the page and runs hundredths on the real clock, its readings advancing.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { firefoxMissing, launchFirefox } from './support/firefox.mjs';
import { FORM, serve, siteFolder, tickCount } from './program_page.mjs';

test('Firefox runs 1/100秒', { skip: firefoxMissing() ?? false }, async (t) => {
  const server = await serve(siteFolder());
  let browser;
  t.after(async () => {
    await browser?.close();
    await server.close();
  });
  browser = await launchFirefox();
  const page = await browser.newPage();
  await page.goto(server.url);
  const named = (name) => `${FORM} [data-name="${name}"]`;
  const reading = (name) => page.$eval(named(name), (label) => label.textContent);
  await page.waitForSelector(named('Button4'), { visible: true });
  assert.equal(await page.title(), 'Form1');
  await page.click(named('Button4'));
  // A second on the clock, however many ticks came in it.
  await page.waitForFunction((label) => document.querySelector(label).textContent.startsWith('00:00:01:'),
                             { timeout: 20000 }, named('Label4'));
  const first = await reading('Label1');
  assert.match(first, /^00:00:0\d:( \d|\d\d)$/);
  assert.ok(tickCount(first) > 0, `ticks were counted: ${first}`);
  assert.equal(await reading('Label2'), '無法顯示    ');
  await page.waitForFunction((label, before) => document.querySelector(label).textContent !== before,
                             { timeout: 20000 }, named('Label1'), first);
  assert.ok(tickCount(await reading('Label1')) > tickCount(first), 'the tick count goes forward');
});
