// The buttons by keyboard: the focus on 分 at load, Tab through the four in
// their tab order, Space and Enter pressing the focused one, Escape nothing.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { MODES, openClockedPage, readings, siteForAllTests } from './program_page.mjs';

const focused = (page) => page.evaluate(() => document.activeElement?.dataset.name ?? null);

const site = siteForAllTests();

const start = (t) => openClockedPage(t, site(),
                                     { time: Date.UTC(2026, 5, 1, 10, 0, 0), locale: 'en-US', timezoneId: 'UTC' });

test('the focus starts on Button1 and Tab goes round the buttons in tab order', async (t) => {
  const page = await start(t);
  assert.equal(await focused(page), 'Button1');
  const visited = [];
  for (let i = 0; i < 3; ++i) {
    await page.keyboard.press('Tab');
    visited.push(await focused(page));
  }
  assert.deepEqual(visited, ['Button2', 'Button3', 'Button4']);
  await page.keyboard.press('Shift+Tab');
  assert.equal(await focused(page), 'Button3');
  await page.keyboard.press('Tab');
  // Past the last button, the browser's own stops may come before the first.
  let next = null;
  for (let i = 0; i < 3 && next === null; ++i) {
    await page.keyboard.press('Tab');
    next = await focused(page);
  }
  assert.equal(next, 'Button1');
});

// [key, Tab presses from Button1, readings after two periods]; the period
// and the readings on the press and after one period are the mode's.
const PRESSES = [
  ['Space', 1, ['00:00:02', '00:00:02', '00:00:02']],
  ['Enter', 2, ['00:00:00:2', '無法顯示    ', '00:00:00:2']],
];

for (const [key, tabs, afterTwo] of PRESSES) {
  test(`${key} presses the focused button; Escape does nothing`, async (t) => {
    const { button, period, onPress, afterTick } = MODES[tabs];
    const page = await start(t);
    for (let i = 0; i < tabs; ++i) await page.keyboard.press('Tab');
    await page.keyboard.press(key);
    assert.deepEqual(await readings(page), onPress);
    await page.clock.runFor(period);
    assert.deepEqual(await readings(page), afterTick);
    await page.keyboard.press('Escape');
    assert.equal(await focused(page), button);
    assert.equal(await page.locator('dialog').count(), 0);
    // The mode runs on, neither restarted nor stopped.
    await page.clock.runFor(period);
    assert.deepEqual(await readings(page), afterTwo);
  });
}
