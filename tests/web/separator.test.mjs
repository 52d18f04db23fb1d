// The time separator of the clock reading follows the browser's regional
// format, read at start and again on the window's languagechange; every
// other colon on the form is fixed.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { component, openClockedPage, readings, siteForAllTests } from './program_page.mjs';

const TIME = Date.UTC(2026, 5, 1, 10, 0, 0);

const site = siteForAllTests();

for (const [locale, separator] of [['fi-FI', '.'], ['en-US', ':']]) {
  test(`${locale} writes the clock reading with "${separator}"`, async (t) => {
    const page = await openClockedPage(t, site(), { time: TIME, locale, timezoneId: 'UTC' });
    await component(page, 'Button2').click();
    assert.deepEqual(await readings(page), ['00:00:00', '00:00:00', '00:00:00']);
    await page.clock.runFor(1000);
    const clock = ['00', '00', '01'].join(separator);
    assert.deepEqual(await readings(page), ['00:00:01', clock, clock]);
    // The colon before the tenths is the form's own.
    await component(page, 'Button3').click();
    await page.clock.runFor(100);
    assert.equal((await readings(page))[2], `${['00', '00', '00'].join(separator)}:1`);
  });
}

test('a new regional format shows from the tick after languagechange', async (t) => {
  const page = await openClockedPage(t, site(), { time: TIME, timezoneId: 'UTC' });
  const devtools = await page.context().newCDPSession(page);
  const tick = async () => {
    await page.clock.runFor(1000);
    return (await readings(page))[1];
  };
  const announce = () => page.evaluate(() => dispatchEvent(new Event('languagechange')));
  await component(page, 'Button2').click();
  assert.equal(await tick(), '00:00:01');
  await devtools.send('Emulation.setLocaleOverride', { locale: 'fi-FI' });
  // Held from the last reading until the browser announces the change.
  assert.equal(await tick(), '00:00:02');
  await announce();
  assert.equal(await tick(), '00.00.03');
  await devtools.send('Emulation.setLocaleOverride', {});
  await announce();
  assert.equal(await tick(), '00:00:04');
});
