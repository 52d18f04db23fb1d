// Debian's WebKitGTK for the tests: its MiniBrowser, driven by
// WebKitWebDriver (package webkit2gtk-driver) over classic WebDriver. The
// driver is started here on a port of its own and ends with the browser it
// drives. MiniBrowser has no headless mode: it needs an X display.
import { spawn } from 'node:child_process';
import { createServer } from 'node:net';
import { setTimeout as sleep } from 'node:timers/promises';
import { runnable } from './browser.mjs';
import { openWebDriver } from './webdriver.mjs';

export const WEBKIT_DRIVER = process.env.WEBKIT_DRIVER || '/usr/bin/WebKitWebDriver';
export const MINIBROWSER = process.env.MINIBROWSER || '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser';

// Why WebKit cannot run here, or null.
export function webkitMissing() {
  if (!runnable(WEBKIT_DRIVER)) {
    return `no WebKitWebDriver at ${WEBKIT_DRIVER} (webkit2gtk-driver; or set WEBKIT_DRIVER)`;
  }
  if (!runnable(MINIBROWSER)) return `no MiniBrowser at ${MINIBROWSER} (set MINIBROWSER)`;
  if (!process.env.DISPLAY) return 'WebKit\'s MiniBrowser needs an X display (DISPLAY is not set)';
  return null;
}

function freePort() {
  return new Promise((found, fail) => {
    const server = createServer();
    server.once('error', fail);
    server.listen(0, '127.0.0.1', () => {
      const { port } = server.address();
      server.close(() => found(port));
    });
  });
}

async function listening(address, driver) {
  for (let tries = 0; tries < 200; ++tries) {
    if (driver.exitCode !== null) throw new Error(`WebKitWebDriver ended (${driver.exitCode})`);
    try {
      if ((await fetch(`${address}/status`)).ok) return;
    } catch {
      // not yet
    }
    await sleep(50);
  }
  throw new Error('WebKitWebDriver did not listen');
}

// A fresh MiniBrowser driven over WebDriver (webdriver.mjs); env, more of
// the driver's environment (its browser inherits it: LANG, LC_ALL).
export async function launchWebKit({ env = {} } = {}) {
  const port = await freePort();
  const driver = spawn(WEBKIT_DRIVER, [`--port=${port}`], {
    stdio: ['ignore', 'ignore', 'pipe'],
    env: { ...process.env, ...env },
  });
  let said = '';
  driver.stderr.on('data', (chunk) => (said += chunk));
  const ended = new Promise((done) => driver.once('exit', done));
  const stop = async () => {
    if (driver.exitCode === null && driver.signalCode === null) driver.kill();
    await ended;
  };
  try {
    const address = `http://127.0.0.1:${port}`;
    await listening(address, driver);
    const browser = await openWebDriver(address, {
      browserName: 'MiniBrowser',
      'webkitgtk:browserOptions': { binary: MINIBROWSER, args: ['--automation'] },
    });
    // Where the browser's processes are found: the driver's own children.
    browser.driverPid = driver.pid;
    const close = browser.close;
    browser.close = async () => {
      await close().catch(() => {});
      await stop();
    };
    return browser;
  } catch (error) {
    await stop();
    throw new Error(`${error.message}\n${said}`);
  }
}
