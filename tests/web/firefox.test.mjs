// A second engine: Debian's Firefox ESR, driven over WebDriver BiDi, loads
// the page and runs hundredths on the real clock, its readings advancing.
import assert from 'node:assert/strict';
import { accessSync, constants } from 'node:fs';
import { mkdtemp, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { test } from 'node:test';
import { serve } from '../../backends/web/serve.mjs';
import { siteFolder } from './site.mjs';

const FIREFOX = process.env.FIREFOX || '/usr/bin/firefox-esr';

function installed(file) {
  try {
    accessSync(file, constants.X_OK);
    return true;
  } catch {
    return false;
  }
}

// "00:00:01: 2" → 102: the tick-count reading at hundredths as a count.
const hundredths = (reading) => {
  const [hours, minutes, seconds, rest] = reading.split(':').map((field) => Number(field.trim()));
  return ((hours * 60 + minutes) * 60 + seconds) * 100 + rest;
};

test('Firefox runs 1/100秒', { skip: !installed(FIREFOX) && `no Firefox at ${FIREFOX} (set FIREFOX)` }, async (t) => {
  const { default: puppeteer } = await import('puppeteer-core');
  const server = await serve(siteFolder());
  const profile = await mkdtemp(join(tmpdir(), 'counter-firefox-'));
  let browser;
  // The browser first: its profile is removed only once it has stopped
  // writing there.
  t.after(async () => {
    await browser?.close();
    await rm(profile, { recursive: true, force: true });
    await server.close();
  });
  browser = await puppeteer.launch({
    browser: 'firefox', protocol: 'webDriverBiDi', executablePath: FIREFOX, headless: true, userDataDir: profile,
  });
  const page = await browser.newPage();
  await page.goto(server.url);
  const reading = (name) => page.$eval(`.counter-form [data-name="${name}"]`, (label) => label.textContent);
  await page.waitForSelector('.counter-form [data-name="Button4"]', { visible: true });
  assert.equal(await page.title(), 'Form1');
  await page.click('.counter-form [data-name="Button4"]');
  // A second on the clock, however many ticks came in it.
  await page.waitForFunction(() => document.querySelector('.counter-form [data-name="Label4"]').textContent.startsWith('00:00:01:'),
                             { timeout: 20000 });
  const first = await reading('Label1');
  assert.match(first, /^00:00:0\d:( \d|\d\d)$/);
  assert.ok(hundredths(first) > 0, `ticks were counted: ${first}`);
  assert.equal(await reading('Label2'), '無法顯示    ');
  await page.waitForFunction((before) => document.querySelector('.counter-form [data-name="Label1"]').textContent !== before,
                             { timeout: 20000 }, first);
  assert.ok(hundredths(await reading('Label1')) > hundredths(first), 'the tick count goes forward');
});
