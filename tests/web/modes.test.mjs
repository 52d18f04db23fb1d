// Each of the four buttons starts its mode: the readings on the press and
// after the first tick, as the form logic writes them.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { openSite } from './site.mjs';
import { component, openClockedPage, readings } from './program_page.mjs';

const NOT_SHOWN = '無法顯示    ';

// [button, period in ms, readings on the press, readings after the first tick]
const MODES = [
  ['Button1', 60000, ['00:00', '00:00', '00:00'], ['00:01', '00:01', '00:01']],
  ['Button2', 1000, ['00:00:00', '00:00:00', '00:00:00'], ['00:00:01', '00:00:01', '00:00:01']],
  ['Button3', 100, ['00:00:00:0', NOT_SHOWN, '00:00:00:0'], ['00:00:00:1', NOT_SHOWN, '00:00:00:1']],
  // Hundredths: the tick reading pads its last field to two places.
  ['Button4', 10, ['00:00:00:0', NOT_SHOWN, '00:00:00:0'], ['00:00:00: 1', NOT_SHOWN, '00:00:00:1']],
];

let site;
before(async () => {
  site = await openSite();
});
after(() => site?.close());

for (const [button, period, onPress, afterTick] of MODES) {
  test(`${button} starts a tick every ${period} ms`, async (t) => {
    const page = await openClockedPage(t, site, { time: Date.UTC(2026, 5, 1, 10, 0, 0), locale: 'en-US', timezoneId: 'UTC' });
    assert.deepEqual(await readings(page), ['use Function', 'use TDateTime', '綜合上兩優點方法             ']);
    await component(page, button).click();
    assert.deepEqual(await readings(page), onPress);
    await page.clock.runFor(period - 1);
    assert.deepEqual(await readings(page), onPress, 'no tick before a full period');
    await page.clock.runFor(1);
    assert.deepEqual(await readings(page), afterTick);
  });
}
