// The clock reading on a local clock that passes midnight, is set back, or
// leaves the years a date can hold.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { boxContents, component, openClockedPage, readings, siteForAllTests } from './program_page.mjs';

const SECOND = 1000;
const MINUTE = 60 * SECOND;
const DAY = 24 * 60 * MINUTE;
// Eight hours east of UTC, so that a local date differs from UTC's.
const ZONE = { timezoneId: 'Asia/Taipei', offset: 8 * 60 * MINUTE };
const local = (...fields) => Date.UTC(...fields) - ZONE.offset;

const site = siteForAllTests();

const start = (t, time, locale = 'en-US') => openClockedPage(t, site(), { time, locale, timezoneId: ZONE.timezoneId });

test('the seconds run on across local midnight', async (t) => {
  const page = await start(t, local(2026, 11, 31, 23, 59, 58), 'fi-FI');
  await component(page, 'Button2').click();
  await page.clock.runFor(3 * SECOND);
  assert.deepEqual(await readings(page), ['00:00:03', '00.00.03', '00.00.03']);
});

// An engine may fire a timer a little before the clock it is read against
// says its interval has passed (Firefox does): here the clock is 1 ms behind
// the timers. The tick waits for the clock, so a second's first tick reads
// its second.
test('a tick that comes before its time on the clock waits for it', async (t) => {
  const time = local(2026, 5, 1, 10, 0, 0);
  const page = await start(t, time);
  await component(page, 'Button2').click();
  await page.clock.setSystemTime(time - 1);
  await page.clock.runFor(SECOND + 1);
  assert.deepEqual(await readings(page), ['00:00:01', '00:00:01', '00:00:01']);
  await page.clock.runFor(2 * SECOND);
  assert.deepEqual(await readings(page), ['00:00:03', '00:00:03', '00:00:03']);
});

// A tick that comes late: the next is due one period after the one that
// was due, or at once when that too has passed, the periods between merged
// into the one tick; a clock set back has it due one period after the
// tick. The second tick then waits for its due time on the clock, as the
// early one above does. Rows: [how late the first tick comes, how far the
// clock is behind the timers at it, how far behind at the second, how long
// the second waits].
const LATE = [
  [300, 0, 1, 0],
  [300, 0, 500, 200],
  [1500, 0, 1200, 200],
  [0, 5000, 5001, 1],
];

for (const [late, behindFirst, behind, waits] of LATE) {
  const name = `a tick ${late} ms late on a clock ${behindFirst} ms behind, then ${behind} ms behind: ` +
               `the next waits ${waits} ms`;
  test(name, async (t) => {
    const time = local(2026, 5, 1, 10, 0, 0);
    const page = await start(t, time);
    const ticks = async () => (await readings(page))[0];
    await component(page, 'Button2').click();
    await page.clock.setSystemTime(time - behindFirst);
    // The timers jump on, so that their tick comes only once, late.
    await page.clock.fastForward(SECOND + late);
    assert.equal(await ticks(), '00:00:01');
    await page.clock.setSystemTime(time + SECOND + late - behind);
    await page.clock.runFor(SECOND + waits - 1);
    assert.equal(await ticks(), '00:00:01');
    await page.clock.runFor(1);
    assert.equal(await ticks(), '00:00:02');
  });
}

// The clock set back by [how far from the start, at the next tick]: the
// difference is written as a time of day, without its sign or whole days.
const SET_BACK = [
  [-59 * SECOND, '00:00:59'],
  [-(DAY + 90 * MINUTE), '01:30:00'],
  [-DAY, '00:00:00'],
];

for (const [since, clock] of SET_BACK) {
  test(`a clock set back to ${since / SECOND} s from the start reads ${clock}`, async (t) => {
    const time = local(2026, 5, 1, 10, 0, 0);
    const page = await start(t, time);
    await component(page, 'Button2').click();
    await page.clock.runFor(2 * SECOND);
    assert.deepEqual(await readings(page), ['00:00:02', '00:00:02', '00:00:02']);
    await page.clock.setSystemTime(time + since - SECOND);
    await page.clock.runFor(SECOND);
    assert.deepEqual(await readings(page), ['00:00:03', clock, clock]);
    // And the program goes on from there.
    await page.clock.runFor(SECOND);
    assert.equal((await readings(page))[0], '00:00:04');
    assert.equal(await page.locator('dialog').count(), 0);
  });
}

test('a local date past the year 9999 raises a box at each tick', async (t) => {
  const page = await start(t, local(9999, 11, 31, 23, 59, 59));
  await component(page, 'Button2').click();
  await page.clock.runFor(SECOND);
  const boxes = page.locator('dialog.counter-box');
  assert.equal(await boxes.count(), 1);
  const box = {
    role: 'alertdialog', modal: true, caption: 'counter', icons: ['error'],
    text: 'Invalid argument to date encode.', buttons: ['OK'], focused: 'OK',
  };
  assert.deepEqual(await boxContents(boxes.first()), box);
  // The tick failed before it counted.
  assert.equal((await readings(page))[0], '00:00:00');
  // Ticks go on behind the box, and the next one's box stacks over it.
  await page.clock.runFor(SECOND);
  assert.equal(await boxes.count(), 2);
  assert.deepEqual(await boxContents(boxes.last()), box);
  for (const left of [1, 0]) {
    await boxes.last().getByRole('button', { name: 'OK' }).click();
    assert.equal(await boxes.count(), left);
  }
  assert.equal(await page.evaluate(() => document.activeElement?.dataset.name), 'Button2');
});
