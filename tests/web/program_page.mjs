// A page of the program, what its form and its boxes show, on a clock of
// the test's own: Playwright's clock,
// installed before the module loads and then held still, so that every tick
// comes when the test lets time run and the readings are exactly known.
import { formShown } from './site.mjs';

const HOUR = 3600000;

// options: time (milliseconds since the epoch at which the clock stands
// once the form is up), and a browser context's options (locale,
// timezoneId...). Closed with the test t, if one is given, else with the
// browser.
export async function openClockedPage(t, site, { time, ...context }) {
  const browserContext = await site.browser.newContext(context);
  t?.after(() => browserContext.close());
  const page = await browserContext.newPage();
  // Loading takes real time, on the clock too: it starts early enough to
  // be moved forward to the wanted time afterwards.
  await page.clock.install({ time: time - HOUR });
  await page.goto(site.url);
  await formShown(page);
  await page.clock.pauseAt(time);
  return page;
}

// A component of the form by its name in the description.
export { reading as component } from './site.mjs';

// The three readings: tick count, clock, combined.
export function readings(page) {
  return page.evaluate(() =>
    ['Label1', 'Label2', 'Label4'].map((name) => document.querySelector(`.counter-form [data-name="${name}"]`).textContent));
}

// What every error box holds: the caption, the error icon, the text and OK.
export async function boxContents(box) {
  return box.evaluate((dialog) => ({
    role: dialog.getAttribute('role'),
    modal: dialog.matches(':modal'),
    caption: dialog.querySelector('.counter-box-caption')?.textContent,
    icon: dialog.querySelectorAll('svg.counter-box-icon').length,
    text: dialog.querySelector('.counter-box-text')?.textContent,
    buttons: [...dialog.querySelectorAll('button')].map((button) => button.textContent),
    focused: document.activeElement?.textContent,
  }));
}
