// The window as its description draws it: every component where it was
// designed, the frames' one-pixel edges on screen, the title in navy bold.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { test } from 'node:test';
import { FORM, component, openClockedPage, siteForAllTests } from './program_page.mjs';

// The components of the window description with their properties, by name.
function designedComponents() {
  const text = readFileSync(new URL('../../counter/counter.form', import.meta.url), 'utf8');
  const components = new Map();
  const open = [];
  for (const line of text.split(/\r?\n/).map((l) => l.trim())) {
    const object = line.match(/^object (\w+): (\w+)$/);
    if (object) {
      const properties = { type: object[2] };
      components.set(object[1], properties);
      open.push(properties);
    } else if (line === 'end') {
      open.pop();
    } else {
      const property = line.match(/^(\w+) = (-?\d+)$/);
      if (property) open.at(-1)[property[1]] = Number(property[2]);
    }
  }
  return components;
}

const designed = designedComponents();
const named = (type) => [...designed].filter(([, properties]) => properties.type === type);

// Each component's rectangle relative to the form's client area, in CSS pixels.
function rectangles(page) {
  return page.evaluate(() => {
    const client = document.querySelector('.counter-form .counter-client').getBoundingClientRect();
    const result = { client: { width: client.width, height: client.height } };
    for (const element of document.querySelectorAll('.counter-client [data-name]')) {
      const r = element.getBoundingClientRect();
      result[element.dataset.name] = { left: r.left - client.left, top: r.top - client.top, width: r.width, height: r.height };
      if (element.classList.contains('counter-label'))
        result[element.dataset.name].clipped = element.scrollWidth > element.clientWidth;
    }
    return result;
  });
}

let page;
siteForAllTests({}, async (site) => {
  page = await openClockedPage(null, site, { time: Date.UTC(2026, 5, 1, 10, 0, 0), timezoneId: 'UTC' });
});

test('the form and its components stand where the description puts them', async () => {
  const check = async (when) => {
    const shown = await rectangles(page);
    // The designed 267x238 window less its frame.
    assert.deepEqual(shown.client, { width: 259, height: 211 }, when);
    for (const [name, { Left, Top, Width, Height }] of [...named('TButton'), ...named('TBevel')])
      assert.deepEqual(shown[name], { left: Left, top: Top, width: Width, height: Height }, `${name} ${when}`);
    // Labels size themselves to their text, from their left edge and top.
    for (const [name, { Left, Top }] of named('TLabel')) {
      assert.deepEqual([shown[name].left, shown[name].top], [Left, Top], `${name} ${when}`);
      assert.ok(shown[name].width > 0 && shown[name].height > 0, `${name} ${when} has an extent`);
      assert.equal(shown[name].clipped, false, `${name} ${when} holds its whole text`);
      delete shown[name].clipped;
    }
    return shown;
  };
  const designedTexts = await check('at start');
  await component(page, 'Button3').click();
  const running = await check('with a shorter reading');
  assert.ok(running.Label1.width < designedTexts.Label1.width, 'the tick reading shrinks to its text');
  assert.equal(await page.title(), 'Form1');
});

test('the title is navy bold "Counter"', async () => {
  const style = await component(page, 'Label3').evaluate((label) => {
    const computed = getComputedStyle(label);
    return { text: label.textContent, color: computed.color, weight: Number(computed.fontWeight), size: computed.fontSize };
  });
  assert.deepEqual(style, { text: 'Counter', color: 'rgb(0, 0, 128)', weight: 700, size: '16px' });
});

// The pixels of a screenshot of the client area, and the colours the page
// gives the face and the frames' two edges, as bytes.
async function pixelsAndColours() {
  const png = await page.locator(`${FORM} .counter-client`).screenshot({ animations: 'disabled', caret: 'hide' });
  return page.evaluate(async (base64) => {
    const canvas = document.createElement('canvas');
    const context = canvas.getContext('2d', { willReadFrequently: true });
    const bytesOf = (colour) => {
      canvas.width = canvas.height = 1;
      context.clearRect(0, 0, 1, 1);
      context.fillStyle = colour;
      context.fillRect(0, 0, 1, 1);
      return [...context.getImageData(0, 0, 1, 1).data];
    };
    const bevel = document.querySelector('.counter-form [data-name="Bevel1"]');
    const colours = {
      face: bytesOf(getComputedStyle(document.querySelector('.counter-client')).backgroundColor),
      shadow: bytesOf(getComputedStyle(bevel).borderTopColor),
      highlight: bytesOf(getComputedStyle(bevel, '::after').borderBottomColor),
    };
    const image = new Image();
    image.src = 'data:image/png;base64,' + base64;
    await image.decode();
    canvas.width = image.width;
    canvas.height = image.height;
    context.drawImage(image, 0, 0);
    return { width: image.width, colours, pixels: [...context.getImageData(0, 0, image.width, image.height).data] };
  }, png.toString('base64'));
}

test('each frame is a one-pixel sunken edge', async () => {
  const { width, colours, pixels } = await pixelsAndColours();
  assert.notDeepEqual(colours.shadow, colours.highlight);
  assert.notDeepEqual(colours.shadow, colours.face);
  const at = (x, y) => pixels.slice((y * width + x) * 4, (y * width + x) * 4 + 4);
  const expectLine = (colour, points, what) => {
    for (const [x, y] of points) assert.deepEqual(at(x, y), colours[colour], `${what} at ${x},${y} is ${colour}`);
  };
  const row = (y, from, to) => Array.from({ length: to - from + 1 }, (_, i) => [from + i, y]);
  const column = (x, from, to) => Array.from({ length: to - from + 1 }, (_, i) => [x, from + i]);
  for (const [name, { Left: l, Top: t, Width: w, Height: h }] of named('TBevel')) {
    const r = l + w - 1;
    const b = t + h - 1;
    expectLine('shadow', [...row(t, l, r - 1), ...column(l, t, b - 1)], `${name} top and left`);
    // The highlight takes the two corners where the edges meet.
    expectLine('highlight', [...row(b, l, r), ...column(r, t, b)], `${name} bottom and right`);
    expectLine('face', [...row(t + 1, l + 1, r - 1), ...column(l + 1, t + 1, b - 1),
                        ...row(b - 1, l + 1, r - 1), ...column(r - 1, t + 1, b - 1)], `${name} just inside`);
    expectLine('face', [...row(t - 1, l - 1, r + 1), ...column(l - 1, t - 1, b + 1),
                        ...row(b + 1, l - 1, r + 1), ...column(r + 1, t - 1, b + 1)], `${name} just outside`);
  }
});
