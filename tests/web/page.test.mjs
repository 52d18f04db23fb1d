// The window as its description draws it: every component where it was
// designed, the frames' one-pixel edges on screen, the title in navy bold.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { named, rectangles, standsAsDesigned } from './form_design.mjs';
import { FORM, component, openClockedPage, siteForAllTests } from './program_page.mjs';

const TIME = { time: Date.UTC(2026, 5, 1, 10, 0, 0), timezoneId: 'UTC' };

let page;
const site = siteForAllTests({}, async (opened) => {
  page = await openClockedPage(null, opened, TIME);
});

test('the form and its components stand where the description puts them', async () => {
  const check = async (when) => standsAsDesigned(await page.evaluate(rectangles, FORM), when);
  const designedTexts = await check('at start');
  await component(page, 'Button3').click();
  const running = await check('with a shorter reading');
  assert.ok(running.Label1.width < designedTexts.Label1.width, 'the tick reading shrinks to its text');
  assert.equal(await page.title(), 'Form1');
});

test('the title is navy bold "Counter"', async () => {
  const style = await component(page, 'Label3').evaluate((label) => {
    const computed = getComputedStyle(label);
    return {
      text: label.textContent, color: computed.color, weight: Number(computed.fontWeight), size: computed.fontSize,
    };
  });
  assert.deepEqual(style, { text: 'Counter', color: 'rgb(0, 0, 128)', weight: 700, size: '16px' });
});

// The page's hidden faces (#faces), written when the site is built, are the
// form's: each caption it draws is there in the font it is drawn in, runs
// of spaces as one, and no other font is. On a page of its own, whose
// labels still show their captions.
test('the page\'s hidden faces hold each caption in the font the form draws it in', async (t) => {
  const fresh = await openClockedPage(t, site(), TIME);
  const { faces, drawn } = await fresh.evaluate((form) => {
    const font = (element) => {
      const style = getComputedStyle(element);
      return [style.fontFamily.replaceAll('"', ''), style.fontSize, style.fontWeight, style.fontStyle].join(' ');
    };
    const texts = (elements) => [...elements].map((element) => ({ font: font(element), text: element.textContent }));
    return {
      faces: texts(document.querySelectorAll('#faces > *')),
      drawn: texts(document.querySelectorAll(`${form} [data-name]`)).filter(({ text }) => text),
    };
  }, FORM);
  assert.ok(drawn.length > 0, 'the form draws captions');
  for (const { font, text } of drawn) {
    const held = faces.some((face) => face.font === font && face.text.includes(text.replace(/ +/g, ' ')));
    assert.ok(held, `"${text}" in ${font} among the faces ${JSON.stringify(faces)}`);
  }
  assert.deepEqual(new Set(faces.map(({ font }) => font)), new Set(drawn.map(({ font }) => font)));
});

// The form and the labels that follow its colour are the system's face
// colour of buttons, which a page names ButtonFace.
test('the form and its labels are the buttons\' face colour', async () => {
  const shown = await page.evaluate((form) => {
    const probe = document.body.appendChild(document.createElement('div'));
    probe.style.backgroundColor = 'ButtonFace';
    const face = getComputedStyle(probe).backgroundColor;
    probe.remove();
    const colours = {
      face, client: getComputedStyle(document.querySelector(`${form} .counter-client`)).backgroundColor,
    };
    for (const label of document.querySelectorAll(`${form} .counter-label`))
      colours[label.dataset.name] = getComputedStyle(label).backgroundColor;
    return colours;
  }, FORM);
  const { face } = shown;
  const labels = named('TLabel').map(([name]) => [name, face]);
  assert.deepEqual(shown, { face, client: face, ...Object.fromEntries(labels) });
});

// The pixels of a screenshot of the client area, and the colours the page
// gives the face and the frames' two edges, as bytes.
async function pixelsAndColours() {
  const png = await page.locator(`${FORM} .counter-client`).screenshot({ animations: 'disabled', caret: 'hide' });
  return page.evaluate(async ([base64, form]) => {
    const canvas = document.createElement('canvas');
    const context = canvas.getContext('2d', { willReadFrequently: true });
    const bytesOf = (colour) => {
      canvas.width = canvas.height = 1;
      context.clearRect(0, 0, 1, 1);
      context.fillStyle = colour;
      context.fillRect(0, 0, 1, 1);
      return [...context.getImageData(0, 0, 1, 1).data];
    };
    const bevel = document.querySelector(`${form} [data-name="Bevel1"]`);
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
  }, [png.toString('base64'), FORM]);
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
