// After one visit the service worker holds the site, so the program starts
// with no network at all: the browser offline and the server gone.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { button, formShown, openSite } from './program_page.mjs';

const CAPTIONS = ['分', '秒', '1/10秒', '1/100秒'];

test('a reload without the network still starts the program', { timeout: 60000 }, async () => {
  const site = await openSite();
  try {
    const { page, context } = site;
    await page.goto(site.url);
    await formShown(page);
    const state = await page.evaluate(async () => {
      const registration = await navigator.serviceWorker.ready;
      const worker = registration.active;
      if (worker.state !== 'activated') {
        await new Promise((done) =>
          worker.addEventListener('statechange', () => worker.state === 'activated' && done()));
      }
      return worker.state;
    });
    assert.equal(state, 'activated');

    await context.setOffline(true);
    await site.stopServing();
    await page.reload();
    await formShown(page);
    assert.ok(await page.evaluate(() => navigator.serviceWorker.controller !== null), 'the page came from the worker');
    for (const caption of CAPTIONS) assert.equal(await button(page, caption).count(), 1, `the button ${caption}`);
  } finally {
    await site.close();
  }
});
