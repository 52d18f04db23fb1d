#!/usr/bin/env node
// run_suite.mjs MODULE.js [--engine=chromium|firefox|webkit] [ARGS...]: runs
// the window suite's module in a page of one of Debian's browsers (Chromium
// by default), suite.html served from the module's folder, with ARGS as its
// command line. The page asks through its channel (suite_channel.js) for
// what it cannot do to itself, trusted clicks and keys and screenshots, and
// prints through it; this side takes each request with an asynchronous
// script and carries it out with the engine's own protocol
// (engines/ENGINE.mjs). Ends with the module's status.
import { dirname, resolve } from 'node:path';
import { serve } from './support/serve.mjs';

const ENGINES = ['chromium', 'firefox', 'webkit'];

const [module, ...rest] = process.argv.slice(2);
const engineArg = rest.find((arg) => arg.startsWith('--engine='));
const engine = engineArg?.slice('--engine='.length) ?? 'chromium';
const args = rest.filter((arg) => arg !== engineArg);
if (!module || !ENGINES.includes(engine)) {
  console.error(`usage: run_suite.mjs MODULE.js [--engine=${ENGINES.join('|')}] [ARGS...]`);
  process.exit(2);
}

const host = await import(`./engines/${engine}.mjs`);
const missing = host.missing();
if (missing) {
  // As the test program marks a test it skips, so that ctest counts it so.
  console.log(`[  SKIPPED ] the window suite in ${engine}: ${missing}`);
  process.exit(0);
}

function take() {
  return counterSuiteChannel.take();
}
function answer({ id, value, error }) {
  counterSuiteChannel.answer(id, value, error);
}

async function carryOut(browser, { what, values }) {
  switch (what) {
  case 'click': return browser.click(values[0], values[1]);
  case 'key': return browser.press(values[0]);
  case 'shot': return browser.shot(...values);
  default: throw new Error(`unknown request ${what}`);
  }
}

// Each message of the page until it says it is done: its status.
async function follow(browser) {
  for (;;) {
    for (const message of await browser.evaluate(take.toString())) {
      switch (message.what) {
      case 'out': process.stdout.write(`${message.values[0]}\n`); break;
      case 'err': process.stderr.write(`${message.values[0]}\n`); break;
      case 'fault': process.stderr.write(`page error in ${engine}: ${message.values[0]}\n`); return 1;
      case 'done': return message.values[0];
      default: {
        let reply;
        try {
          reply = { id: message.id, value: (await carryOut(browser, message)) ?? null };
        } catch (error) {
          reply = { id: message.id, error: `${engine}: ${error.message}` };
        }
        await browser.evaluate(answer.toString(), reply);
      }
      }
    }
  }
}

const server = await serve(dirname(resolve(module)));
let status = 1;
try {
  const browser = await host.open({ width: 800, height: 600 });
  try {
    await browser.goto(`${server.url}suite.html#${encodeURIComponent(JSON.stringify(args))}`);
    status = await follow(browser);
  } finally {
    await browser.close();
  }
} finally {
  await server.close();
}
process.exit(status);
