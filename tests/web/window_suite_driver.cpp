// The form on the web toolkit, in the page of a real browser: the module
// gives the page its loop back while it waits (Asyncify), and asks the
// browser's driver outside the page (run_suite.mjs) for what a page cannot
// do itself: trusted mouse clicks and keys, and screenshots.
#include "window_driver.h"

#include "../runtime_environment.h"

#include "backends/web/js_text.h"
#include "backends/web/web_platform.h"
#include "backends/web/web_toolkit.h"

#include <emscripten.h>
#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

// The page's half of the driver is JavaScript, which clang-format would
// take for C++.
// clang-format off
EM_ASYNC_JS(void, host_click, (int x, int y), {
  await counterSuiteHost('click', x, y);
});

EM_ASYNC_JS(void, host_key, (const char* key), {
  await counterSuiteHost('key', UTF8ToString(key));
});

EM_JS(void, host_done, (int status), {
  counterSuiteChannel.tell('done', [status]);
});

// The page's pixels of a rectangle of the page, as 0xRRGGBB. The shot may
// hold more than the rectangle (a protocol that takes only the whole
// viewport); it comes with the place of its top left corner in the page.
EM_ASYNC_JS(void, host_pixels, (int x, int y, int width, int height, unsigned* out), {
  var shot = await counterSuiteHost('shot', x, y, width, height);
  var bytes = Uint8Array.from(atob(shot.png), function(c) { return c.charCodeAt(0); });
  var bitmap = await createImageBitmap(new Blob([bytes], {type: 'image/png'}),
                                       {colorSpaceConversion: 'none', premultiplyAlpha: 'none'});
  var canvas = new OffscreenCanvas(width, height);
  var context = canvas.getContext('2d');
  context.drawImage(bitmap, shot.left - x, shot.top - y);
  var data = context.getImageData(0, 0, width, height).data;
  for (var i = 0; i < width * height; ++i)
    HEAPU32[(out >> 2) + i] = (data[i * 4] << 16) | (data[i * 4 + 1] << 8) | data[i * 4 + 2];
});

// Null where there is no such element.
EM_JS(char*, element_text, (const char* name), {
  var element = document.querySelector('[data-name="' + UTF8ToString(name) + '"]');
  return element ? counterNewText(element.textContent) : 0;
});

// Left, top, width and height in the form's client area, and its place in
// the page; false where there is no such element.
EM_JS(int, element_rect, (const char* name, int* out), {
  var element = document.querySelector('[data-name="' + UTF8ToString(name) + '"]');
  if (!element) return 0;
  var values = [element.offsetLeft, element.offsetTop, element.offsetWidth, element.offsetHeight];
  for (var i = 0; i < 4; ++i) HEAP32[(out >> 2) + i] = values[i];
  return 1;
});

EM_JS(void, client_origin, (int* out), {
  var client = document.querySelector('.counter-client');
  var box = client ? client.getBoundingClientRect() : {left: 0, top: 0};
  HEAP32[out >> 2] = Math.round(box.left);
  HEAP32[(out >> 2) + 1] = Math.round(box.top);
});

EM_JS(char*, focused_name, (), {
  var element = document.activeElement;
  return counterNewText(element && element.dataset && element.dataset.name ? element.dataset.name : "");
});

EM_JS(char*, page_title, (), {
  return counterNewText(document.title);
});

// A colour as the page paints it, through a pixel of a canvas, whatever
// form the computed style gives it in.
EM_JS(unsigned, painted_color, (int which), {
  var bevel = document.querySelector('.counter-bevel');
  var client = document.querySelector('.counter-client');
  if (!bevel || !client) return 0;
  var css = which === 0 ? getComputedStyle(client).backgroundColor :
            which === 1 ? getComputedStyle(bevel).borderTopColor :
                          getComputedStyle(bevel, '::after').borderRightColor;
  var context = new OffscreenCanvas(1, 1).getContext('2d');
  context.fillStyle = css;
  context.fillRect(0, 0, 1, 1);
  var data = context.getImageData(0, 0, 1, 1).data;
  return (data[0] << 16) | (data[1] << 8) | data[2];
});

// The open box on top, as the user sees it, in fields apart by U+001F:
// caption, text, the icon it draws (as dom_toolkit.js names it), the
// centre of its first button in the page, then each button's text; empty
// where none is open.
EM_JS(char*, top_box, (), {
  var boxes = document.querySelectorAll('dialog.counter-box[open]');
  if (!boxes.length) return counterNewText("");
  var box = boxes[boxes.length - 1];
  var buttons = box.querySelectorAll('button');
  var first = buttons[0].getBoundingClientRect();
  var icon = box.querySelector('.counter-box-icon');
  var fields = [box.querySelector('.counter-box-caption').textContent,
                box.querySelector('.counter-box-text').textContent,
                icon ? icon.getAttribute('data-icon') || "" : "",
                String(Math.round(first.left + first.width / 2)), String(Math.round(first.top + first.height / 2))];
  for (var i = 0; i < buttons.length; ++i) fields.push(buttons[i].textContent);
  return counterNewText(fields.join(String.fromCharCode(31)));
});

// As the browser tells the page that it is being left.
EM_JS(void, leave_page, (), {
  dispatchEvent(new Event('pagehide'));
});

EM_JS(int, open_boxes, (), {
  return document.querySelectorAll('dialog.counter-box[open]').length;
});

// The form's button that shows the caption, clicked in the page at once:
// its handler has run when this returns, before any tick could come
// between, as on a desktop whose loop takes one message at a time.
EM_JS(void, click_button, (const char* caption), {
  var wanted = UTF8ToString(caption);
  var buttons = document.querySelectorAll('.counter-button');
  for (var i = 0; i < buttons.length; ++i)
    if (buttons[i].textContent === wanted) buttons[i].click();
});
// clang-format on

std::string Taken(char* text)
{
    return fw::web::TakeText(text).value_or("");
}

std::vector<std::string> Fields(const std::string& text)
{
    std::vector<std::string> fields;
    std::size_t from = 0;
    for (std::size_t at; (at = text.find('\x1f', from)) != std::string::npos; from = at + 1)
        fields.push_back(text.substr(from, at - from));
    fields.push_back(text.substr(from));
    return fields;
}

// The browser driver's name of a key; the build warns of a key left out.
const char* KeyName(Key key)
{
    switch (key) {
    case Key::Tab: return "Tab";
    case Key::Space: return "Space";
    case Key::Enter: return "Enter";
    case Key::Escape: return "Escape";
    }
    return "";
}

using WebEnvironment = RuntimeEnvironment<fw::web::WebPlatform, fw::web::WebToolkit>;

class WebDriver : public WindowDriver {
public:
    void Show(TForm& form) override
    {
        form_ = &form;
        form.Show();
        Pass(20ms);
    }

    void Press(std::string_view caption) override { click_button(std::string(caption).c_str()); }

    std::optional<std::string> Text(std::string_view component) override
    {
        return fw::web::TakeText(element_text(std::string(component).c_str()));
    }

    std::optional<TRect> Rect(std::string_view component) override
    {
        int r[4] = {};
        if (!element_rect(std::string(component).c_str(), r))
            return std::nullopt;
        return TRect{r[0], r[1], r[2], r[3]};
    }

    void Type(Key key) override { host_key(KeyName(key)); }
    bool KeysModelled() const override { return false; }

    std::string Focus() override { return Taken(focused_name()); }

    // What the browser shows.
    std::optional<Picture> Look(const TRect& area) override
    {
        int origin[2] = {};
        client_origin(origin);
        std::vector<std::uint32_t> pixels(static_cast<std::size_t>(area.Width * area.Height));
        host_pixels(origin[0] + area.Left, origin[1] + area.Top, area.Width, area.Height, pixels.data());
        return Picture(area.Width, area.Height, std::move(pixels));
    }
    // Each look is a screenshot taken outside the page.
    LookPace Pace() const override { return {30ms, 10}; }

    std::optional<FrameColors> Colors() override
    {
        return FrameColors{painted_color(0), painted_color(1), painted_color(2)};
    }

    bool WaitUntil(const std::function<bool()>& condition, std::chrono::milliseconds limit) override
    {
        auto end = std::chrono::steady_clock::now() + limit;
        while (!condition()) {
            if (std::chrono::steady_clock::now() >= end)
                return condition();
            emscripten_sleep(4);
        }
        return true;
    }
    bool VirtualTime() const override { return false; }

    std::string Title() override { return Taken(page_title()); }

    std::vector<BoxSeen> AnswerBoxes(const std::function<void()>& raise) override
    {
        std::vector<BoxSeen> seen;
        raise();
        WaitUntil(
            [&] {
                std::string box = Taken(top_box());
                if (!box.empty()) {
                    std::vector<std::string> fields = Fields(box);
                    seen.push_back(
                        {fields[0], fields[1], fields[2], std::vector<std::string>(fields.begin() + 5, fields.end())});
                    host_click(std::stoi(fields[3]), std::stoi(fields[4]));
                }
                return !seen.empty() && open_boxes() == 0;
            },
            3s);
        return seen;
    }

    fw::Platform& Platform() override { return *WebEnvironment::platform; }
    fw::Toolkit& Toolkit() override { return *WebEnvironment::toolkit; }

    // The page's windows close when it is left.
    void Close() override
    {
        leave_page();
        Pass(20ms);
    }

private:
    TForm* form_ = nullptr;
};

}

std::unique_ptr<WindowDriver> NewWindowDriver()
{
    return std::make_unique<WebDriver>();
}

// The run reports its status to the browser's driver, which ends the test
// with it.
int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new WebEnvironment);
    int status = RUN_ALL_TESTS();
    host_done(status);
    return status;
}
