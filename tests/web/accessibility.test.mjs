// What a screen reader is given: the buttons by their captions, the readings
// as timers once they change, and an error box named by its caption and
// described by its text.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { component, openClockedPage, siteForAllTests } from './program_page.mjs';

// The browser's accessibility tree as [role, name, description, text of its
// static descendants] in tree order, ignored nodes left out.
async function accessibilityTree(page) {
  const devtools = await page.context().newCDPSession(page);
  const { nodes } = await devtools.send('Accessibility.getFullAXTree');
  await devtools.detach();
  const byId = new Map(nodes.map((node) => [node.nodeId, node]));
  const textOf = (node) => (node.role?.value === 'StaticText' ? node.name?.value ?? '' :
    (node.childIds ?? []).map((id) => byId.get(id)).filter(Boolean).map(textOf).join(''));
  return nodes.filter((node) => !node.ignored).map((node) => ({
    role: node.role?.value,
    name: node.name?.value ?? '',
    description: node.description?.value ?? '',
    text: textOf(node),
  }));
}

const withRole = (tree, ...roles) => tree.filter((node) => roles.includes(node.role));

const site = siteForAllTests();

test('the buttons by name, and the readings as timers once a mode starts', async (t) => {
  const page = await openClockedPage(t, site(),
                                     { time: Date.UTC(2026, 5, 1, 10, 0, 0), locale: 'en-US', timezoneId: 'UTC' });
  const atStart = await accessibilityTree(page);
  assert.deepEqual(withRole(atStart, 'button').map((node) => node.name), ['分', '秒', '1/10秒', '1/100秒']);
  assert.deepEqual(withRole(atStart, 'timer'), [], 'nothing is a reading before it changes');
  await component(page, 'Button4').click();
  const running = await accessibilityTree(page);
  // Tick count, clock, combined, in the page's order; the title stays text.
  assert.deepEqual(withRole(running, 'timer').map((node) => node.text), ['00:00:00:0', '無法顯示    ', '00:00:00:0']);
  assert.ok(running.some((node) => node.role === 'StaticText' && node.name === 'Counter'));
  assert.ok(!withRole(running, 'timer').some((node) => node.text.includes('Counter')));
});

test('an error box is an alert dialog named by its caption, described by its text', async (t) => {
  const page = await openClockedPage(t, site(), { time: Date.UTC(9999, 11, 31, 23, 59, 59), timezoneId: 'UTC' });
  await component(page, 'Button2').click();
  await page.clock.runFor(1000);
  await page.locator('dialog.counter-box').waitFor();
  const dialogs = withRole(await accessibilityTree(page), 'alertdialog', 'dialog');
  assert.deepEqual(dialogs.map(({ role, name, description }) => ({ role, name, description })),
                   [{ role: 'alertdialog', name: 'counter', description: 'Invalid argument to date encode.' }]);
});
