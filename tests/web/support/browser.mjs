// Starts the system's Chromium under Playwright, for the page tests and the
// benchmark, each launch on a fresh profile of its own, so that no run sees
// another's cache or service worker.
import { spawn } from 'node:child_process';
import { accessSync, constants } from 'node:fs';
import { mkdtemp, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { delimiter, join } from 'node:path';
import { setTimeout as sleep } from 'node:timers/promises';
import { requirePackage } from './packages.mjs';

const { chromium } = requirePackage('playwright-core');

// Quiet and reproducible: no traffic of the browser's own, no GPU process
// whose presence depends on the machine.
const QUIET_FLAGS = [
  '--disable-gpu',
  '--disable-background-networking',
  '--disable-component-update',
  '--disable-sync',
  '--no-first-run',
  '--disable-quic',
  '--no-default-browser-check',
  '--disable-extensions',
  '--password-store=basic',
];

// Playwright's own defaults that keep a hidden or covered page's timers at
// full speed.
const UNTHROTTLING_FLAGS = [
  '--disable-background-timer-throttling',
  '--disable-backgrounding-occluded-windows',
  '--disable-renderer-backgrounding',
];

const asRoot = process.getuid?.() === 0;

// The file, where it can be run.
export function runnable(file) {
  try {
    accessSync(file, constants.X_OK);
    return true;
  } catch {
    return false;
  }
}

function onPath(name) {
  return (process.env.PATH ?? '').split(delimiter).map((folder) => join(folder, name)).find(runnable) ?? null;
}

export function chromiumExecutable() {
  const file = process.env.CHROMIUM || onPath('chromium');
  if (!file) throw new Error("No Chromium: install Debian's chromium or set CHROMIUM to its executable");
  return file;
}

function devToolsAddress(child) {
  return new Promise((found, fail) => {
    let said = '';
    const timer = setTimeout(() => fail(new Error(`Chromium gave no DevTools address:\n${said}`)), 30000);
    child.stderr.on('data', (chunk) => {
      said += chunk;
      const address = said.match(/DevTools listening on (ws:\/\/\S+)/);
      if (address) {
        clearTimeout(timer);
        found(address[1]);
      }
    });
    child.once('exit', (code) => {
      clearTimeout(timer);
      fail(new Error(`Chromium ended (${code}) before it listened:\n${said}`));
    });
  });
}

// Leaving Playwright's unthrottling flags out is not enough: it turns on focus
// emulation in every page it opens, and Chromium then counts the page as
// captured, which keeps it visible even in a minimized window. So the
// browser is started here, as a user starts it, and Playwright attaches to
// it without its defaults; the pages are then the default context's.
async function launchThrottled({ args, headless }) {
  const profile = await mkdtemp(join(tmpdir(), 'counter-chromium-'));
  const flags = [
    ...QUIET_FLAGS,
    ...args.filter((flag) => !UNTHROTTLING_FLAGS.some((off) => flag.startsWith(off))),
    ...(headless ? ['--headless'] : []),
    ...(asRoot ? ['--no-sandbox'] : []),
    '--remote-debugging-port=0',
    `--user-data-dir=${profile}`,
    'about:blank',
  ];
  const child = spawn(chromiumExecutable(), flags, { stdio: ['ignore', 'ignore', 'pipe'] });
  const ended = new Promise((done) => child.once('exit', done));
  let browser;
  try {
    browser = await chromium.connectOverCDP(await devToolsAddress(child), { noDefaults: true });
  } catch (error) {
    child.kill();
    await ended;
    await rm(profile, { recursive: true, force: true });
    throw error;
  }
  const detach = browser.close.bind(browser);
  browser.close = async () => {
    // Asked to end, Chromium ends its other processes first, which keeps
    // them from writing into the profile while it is being removed.
    try {
      const session = await browser.newBrowserCDPSession();
      await session.send('Browser.close');
    } catch {
      // already gone
    }
    await Promise.race([ended, sleep(10000)]);
    if (child.exitCode === null && child.signalCode === null) child.kill('SIGKILL');
    await ended;
    await detach().catch(() => {});
    await rm(profile, { recursive: true, force: true, maxRetries: 10, retryDelay: 100 });
  };
  return browser;
}

// options: throttling (true: the browser throttles hidden pages as it does
// for a user; its pages come from browser.contexts()[0]), args (more flags),
// headless (default true), and, without throttling, anything else that
// Playwright's launch takes.
export async function launchChromium({ throttling = false, args = [], headless = true, ...rest } = {}) {
  if (throttling) return launchThrottled({ args, headless });
  return chromium.launch({
    executablePath: chromiumExecutable(),
    headless,
    args: [...QUIET_FLAGS, ...args],
    // Chromium's sandbox refuses to start as root, and Playwright then adds
    // --no-sandbox; anyone else keeps the sandbox.
    chromiumSandbox: !asRoot,
    ...rest,
  });
}

// A page of a throttling browser in a window of its own, which no other
// page covers as a tab in front of it would.
export async function pageInNewWindow(browser) {
  const context = browser.contexts()[0];
  const session = await browser.newBrowserCDPSession();
  try {
    const appeared = context.waitForEvent('page');
    await session.send('Target.createTarget', { url: 'about:blank', newWindow: true });
    return await appeared;
  } finally {
    await session.detach().catch(() => {});
  }
}

// Hides a page of a throttling browser the way a user does, by minimizing
// its window; true once the page itself says it is hidden.
export async function hidePage(browser, page) {
  const session = await browser.newBrowserCDPSession();
  const pageSession = await page.context().newCDPSession(page);
  try {
    const { targetInfo } = await pageSession.send('Target.getTargetInfo');
    const { windowId } = await session.send('Browser.getWindowForTarget', { targetId: targetInfo.targetId });
    await session.send('Browser.setWindowBounds', { windowId, bounds: { windowState: 'minimized' } });
    await page.waitForFunction(() => document.visibilityState === 'hidden', null, { timeout: 5000, polling: 100 });
    return true;
  } catch {
    return false;
  } finally {
    await pageSession.detach().catch(() => {});
    await session.detach().catch(() => {});
  }
}
