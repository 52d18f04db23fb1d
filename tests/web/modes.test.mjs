// Each of the four buttons starts its mode: the readings on the press and
// after the first tick, as the form logic writes them.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { MODES, component, openClockedPage, readings, siteForAllTests } from './program_page.mjs';

const site = siteForAllTests();

for (const { button, period, onPress, afterTick } of MODES) {
  test(`${button} starts a tick every ${period} ms`, async (t) => {
    const page = await openClockedPage(t, site(),
                                       { time: Date.UTC(2026, 5, 1, 10, 0, 0), locale: 'en-US', timezoneId: 'UTC' });
    assert.deepEqual(await readings(page), ['use Function', 'use TDateTime', '綜合上兩優點方法             ']);
    await component(page, button).click();
    assert.deepEqual(await readings(page), onPress);
    await page.clock.runFor(period - 1);
    assert.deepEqual(await readings(page), onPress, 'no tick before a full period');
    await page.clock.runFor(1);
    assert.deepEqual(await readings(page), afterTick);
  });
}
