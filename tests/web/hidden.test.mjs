// A hidden page's timers are woken about once a second: at 1/100秒 the tick
// count then falls far behind, while the combined reading still takes its
// whole seconds from the clock.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { setTimeout as sleep } from 'node:timers/promises';
import { button, component, formShown, hidePage, openSite, readingSeconds, tickCount } from './program_page.mjs';

const HIDDEN_SECONDS = 12;

test('at 1/100秒 a hidden page counts fewer ticks than the clock runs', { timeout: 90000 }, async (t) => {
  const site = await openSite({ launch: { throttling: true } });
  try {
    const { page, browser } = site;
    await page.goto(site.url);
    await formShown(page);
    await button(page, '1/100秒').click();
    const started = Date.now();
    await sleep(1000);
    if (!(await hidePage(browser, page))) {
      t.skip(`the page stayed "${await page.evaluate(() => document.visibilityState)}" in a minimized window`);
      return;
    }
    await sleep(HIDDEN_SECONDS * 1000);

    const ticks = tickCount(await component(page, 'Label1').textContent());
    const clockSeconds = readingSeconds(await component(page, 'Label4').textContent(), 'a combined reading');
    const elapsed = (Date.now() - started) / 1000;
    t.diagnostic(`after ${elapsed.toFixed(1)} s, ${HIDDEN_SECONDS} s of them hidden: ` +
                 `${ticks} ticks, clock ${clockSeconds} s`);

    // The last tick may be a second old; only a throttled timer leaves the
    // count seconds behind.
    assert.ok(clockSeconds >= HIDDEN_SECONDS - 1, `the combined reading follows the clock: ${clockSeconds} s`);
    assert.ok(ticks / 100 < clockSeconds - HIDDEN_SECONDS / 2,
      `the tick count (${ticks / 100} s) falls behind the clock (${clockSeconds} s)`);
  } finally {
    await site.close();
  }
});
