// A page as the benchmark drives it, over Playwright's page. hide, where
// the page's window can be hidden: true once the page says it is hidden.
export function playwrightPage(page, close, hide = async () => false) {
  return {
    goto: (url) => page.goto(url, { waitUntil: 'load' }),
    evaluate: (fn, arg) => page.evaluate(fn, arg),
    click: (x, y) => page.mouse.click(x, y),
    hide,
    close,
  };
}
