// A browser driven over classic WebDriver, by plain HTTP requests, for one
// whose only driver speaks nothing else (WebKitGTK's): the few commands the
// tests use, each a request to the driver's address.
// The WebDriver names of the keys the tests press.
export const KEYS = { Tab: '\uE004', Enter: '\uE007', Escape: '\uE00C', Space: '\uE00D' };

async function call(base, method, path, body) {
  const response = await fetch(base + path, {
    method,
    headers: body === undefined ? {} : { 'Content-Type': 'application/json; charset=utf-8' },
    body: body === undefined ? undefined : JSON.stringify(body),
  });
  const { value } = await response.json();
  if (!response.ok) throw new Error(`WebDriver ${method} ${path}: ${value?.error}: ${value?.message}`);
  return value;
}

export async function openWebDriver(address, capabilities) {
  const created = await call(address, 'POST', '/session', { capabilities: { alwaysMatch: capabilities } });
  const base = `${address}/session/${created.sessionId}`;
  const send = (method, path, body) => call(base, method, path, body);
  return {
    capabilities: created.capabilities,
    goto: (url) => send('POST', '/url', { url }),
    setTimeouts: (timeouts) => send('POST', '/timeouts', timeouts),
    setWindowRect: (rect) => send('POST', '/window/rect', rect),
    minimizeWindow: () => send('POST', '/window/minimize', {}),
    // type: 'window' or 'tab'; the new one's handle, for switchTo.
    newWindow: async (type) => (await send('POST', '/window/new', { type })).handle,
    windowHandle: () => send('GET', '/window'),
    switchTo: (handle) => send('POST', '/window', { handle }),
    closeWindow: () => send('DELETE', '/window'),
    // source: a function's text; it is called in the page with arg, and
    // what it gives (or the promise it gives settles to) is the answer.
    evaluate: async (source, arg) => {
      const outcome = await send('POST', '/execute/async', {
        script: `const done = arguments[arguments.length - 1];
                 Promise.resolve().then(() => (${source})(arguments[0]))
                   .then((value) => done({ value }), (error) => done({ error: String(error) }));`,
        args: [arg ?? null],
      });
      if (outcome.error) throw new Error(outcome.error);
      return outcome.value;
    },
    // Trusted input: the browser's own events, as from a user.
    click: (x, y) => send('POST', '/actions', { actions: [{
      type: 'pointer', id: 'mouse', parameters: { pointerType: 'mouse' },
      actions: [{ type: 'pointerMove', origin: 'viewport', x, y, duration: 0 },
                { type: 'pointerDown', button: 0 }, { type: 'pointerUp', button: 0 }],
    }] }),
    press: (key) => send('POST', '/actions', { actions: [{
      type: 'key', id: 'keyboard',
      actions: [{ type: 'keyDown', value: KEYS[key] ?? key }, { type: 'keyUp', value: KEYS[key] ?? key }],
    }] }),
    // The viewport, as base64 PNG.
    screenshot: () => send('GET', '/screenshot'),
    close: () => send('DELETE', ''),
  };
}
