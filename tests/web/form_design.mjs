// The window as its description puts it, for the page tests of every engine:
// the designed components, and the rectangles that a page shows of them.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';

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
export const named = (type) => [...designed].filter(([, properties]) => properties.type === type);

// Each component's rectangle relative to the client area of the form (its
// selector, FORM), in CSS pixels. A page function: it is handed to the page
// whole, so it names nothing outside itself.
export function rectangles(form) {
  const client = document.querySelector(`${form} .counter-client`).getBoundingClientRect();
  const result = { client: { width: client.width, height: client.height } };
  for (const element of document.querySelectorAll('.counter-client [data-name]')) {
    const r = element.getBoundingClientRect();
    result[element.dataset.name] = {
      left: r.left - client.left, top: r.top - client.top, width: r.width, height: r.height,
    };
    if (element.classList.contains('counter-label'))
      result[element.dataset.name].clipped = element.scrollWidth > element.clientWidth;
  }
  return result;
}

// The rectangles (from rectangles()) stand where they were designed; they
// come back without the clipping they were checked for.
export function standsAsDesigned(shown, when) {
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
}
