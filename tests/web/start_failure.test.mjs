// A start-up that fails shows its box and never the form, not in any
// frame; after OK the page says the program has ended, with exit status 1
// in the console.
import assert from 'node:assert/strict';
import { join } from 'node:path';
import { after, test } from 'node:test';
import { ON_DESKTOP, boxContents, openSite, siteFolder } from './program_page.mjs';

// The module built without its window description, beside the site's.
const NO_DESCRIPTION = process.env.COUNTER_NO_DESCRIPTION_SITE ||
  join(siteFolder(), '..', 'tests', 'web', 'no_description', 'site');

const open = [];
after(() => Promise.all(open.map((site) => site.close())));

// [what fails, the site, the clock at load or none, the box's text]
const FAILURES = [
  ['a missing window description', NO_DESCRIPTION, null, 'Resource TForm1 not found.'],
  // 10000-01-01 00:00 in UTC: the form's start time cannot be taken.
  ['a clock past the year 9999', undefined, Date.UTC(10000, 0, 1), 'Invalid argument to date encode.'],
];

for (const [failure, folder, time, text] of FAILURES) {
  test(`${failure}: its box, no form, then the end`, async () => {
    const site = await openSite({ folder, context: { timezoneId: 'UTC' } });
    open.push(site);
    const { page } = site;
    const said = [];
    page.on('console', (message) => said.push(message.text()));
    // Each frame's look at the page, on the browser's own frames even where
    // the test's clock stands in for the page's. Any form, named or not: a
    // missing description leaves it without its name.
    await page.addInitScript((desktop) => {
      const frame = requestAnimationFrame.bind(window);
      window.formFrames = { frames: 0, showingForm: 0 };
      const look = () => {
        window.formFrames.frames++;
        const showing = [...document.querySelectorAll(desktop)].some((element) => {
          const box = element.getBoundingClientRect();
          return box.width > 0 && box.height > 0 &&
            element.checkVisibility({ visibilityProperty: true, opacityProperty: true });
        });
        if (showing) window.formFrames.showingForm++;
        frame(look);
      };
      frame(look);
    }, ON_DESKTOP);
    if (time !== null) await page.clock.install({ time });
    await page.goto(site.url);
    const box = page.locator('dialog.counter-box');
    await box.waitFor({ state: 'visible' });
    assert.deepEqual(await boxContents(box), {
      role: 'alertdialog', modal: true, caption: 'counter', icons: ['error'], text, buttons: ['OK'], focused: 'OK',
    });
    const formShown = () => page.locator(ON_DESKTOP).evaluateAll((forms) => forms.some((form) => !form.hidden));
    assert.equal(await formShown(), false);
    assert.equal(await page.locator('#ended').isVisible(), false, 'not ended while the box is open');
    const ending = page.waitForEvent('console', (message) => message.text().startsWith('counter: exit status'));
    assert.deepEqual(said.filter((line) => line.startsWith('counter: exit status')), []);
    await box.getByRole('button', { name: 'OK' }).click();
    assert.equal((await ending).text(), 'counter: exit status 1');
    await page.locator('#ended').waitFor({ state: 'visible' });
    assert.equal(await box.count(), 0);
    assert.equal(await formShown(), false);
    const { frames, showingForm } = await page.evaluate(() => window.formFrames);
    assert.ok(frames > 0, 'frames were looked at');
    assert.equal(showingForm, 0, `a form showed in ${showingForm} of ${frames} frames`);
  });
}
