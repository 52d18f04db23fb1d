#!/usr/bin/env node
// run_suite.mjs MODULE.js [ARGS...]: runs the window suite's module in a
// page of Debian's Chromium, suite.html served from the module's folder,
// with ARGS as its command line. The module prints to the console, which
// goes to stdout, and asks this side (window.counterSuiteHost) for what a
// page cannot do to itself: trusted clicks and keys, and screenshots. Ends
// with the module's status.
import { dirname, resolve } from 'node:path';
import { launchChromium } from '../../tools/web/browser.mjs';
import { serve } from '../../tools/web/serve.mjs';

const [module, ...args] = process.argv.slice(2);
if (!module) {
  console.error('usage: run_suite.mjs MODULE.js [ARGS...]');
  process.exit(2);
}
const server = await serve(dirname(resolve(module)));
const browser = await launchChromium();
let status = 1;
try {
  const page = await browser.newPage({ viewport: { width: 800, height: 600 }, deviceScaleFactor: 1 });
  let done;
  const finished = new Promise((resolve) => (done = resolve));
  await page.exposeFunction('counterSuiteHost', async (what, ...values) => {
    switch (what) {
    case 'click': await page.mouse.click(values[0], values[1]); return null;
    case 'key': await page.keyboard.press(values[0]); return null;
    case 'shot': {
      const [x, y, width, height] = values;
      const png = await page.screenshot({ clip: { x, y, width, height }, animations: 'disabled', caret: 'hide' });
      return png.toString('base64');
    }
    case 'done': done(values[0]); return null;
    default: throw new Error(`unknown request ${what}`);
    }
  });
  page.on('console', (message) => {
    (message.type() === 'error' ? process.stderr : process.stdout).write(`${message.text()}\n`);
  });
  page.on('pageerror', (error) => {
    process.stderr.write(`page error: ${error.message}\n`);
    done(1);
  });
  await page.goto(`${server.url}suite.html#${encodeURIComponent(JSON.stringify(args))}`);
  status = await finished;
} finally {
  await browser.close();
  await server.close();
}
process.exit(status);
