#pragma once

// What the window suite asks of a backend: the form shown on it, driven
// and read as a user, a screen reader or a screenshot does. One
// implementation per backend; the tests never see which.
#include "framework/forms.h"
#include "kit/graphics.h"
#include "kit/platform.h"
#include "kit/toolkit.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Pixels as 0xRRGGBB, row by row.
class Picture {
public:
    Picture(int width, int height, std::vector<std::uint32_t> pixels)
        : width_(width), height_(height), pixels_(std::move(pixels))
    {
    }
    int Width() const { return width_; }
    int Height() const { return height_; }
    std::uint32_t At(int x, int y) const { return pixels_.at(static_cast<std::size_t>(y * width_ + x)); }
    friend bool operator==(const Picture&, const Picture&) = default;

private:
    int width_;
    int height_;
    std::vector<std::uint32_t> pixels_;
};

// How the backend paints the face and a lowered frame's two edges.
struct FrameColors {
    std::uint32_t face;
    std::uint32_t shadow;
    std::uint32_t highlight;
};

struct BoxSeen {
    std::string caption;  // UTF-8, as the box shows them
    std::string text;
    // "error", "warning" or "information"; empty for none or another.
    std::string icon;
    std::vector<std::string> buttons;
};

enum class Key { Tab, Space, Enter, Escape };

class WindowDriver {
public:
    virtual ~WindowDriver() = default;

    // Shows the form and returns once it is on the screen, active.
    virtual void Show(TForm& form) = 0;
    // The button that shows the caption, clicked with the mouse.
    virtual void Press(std::string_view caption) = 0;
    // Components are named as in the window description ("Label1"). Text
    // and Rect answer none for a name the form does not have, and for what
    // the backend draws without a widget of its own.
    // In UTF-8, as the widget holds it.
    virtual std::optional<std::string> Text(std::string_view component) = 0;
    // In the client area, at 96 dpi.
    virtual std::optional<TRect> Rect(std::string_view component) = 0;
    // To the control that has the keyboard focus.
    virtual void Type(Key key) = 0;
    // Where the keys follow the toolkit's own model of the dialog rules
    // rather than the desktop's: a key that those rules give no button
    // (Escape, with no cancel button) then consults nothing of the program.
    virtual bool KeysModelled() const = 0;
    // Empty when no component has it.
    virtual std::string Focus() = 0;
    // Part of the client area once it has been painted: what the screen
    // shows once two looks some time apart agree. None where the backend
    // has no pixels.
    std::optional<Picture> Pixels(const TRect& area);
    virtual std::optional<FrameColors> Colors() = 0;
    // The loop runs (or, on a virtual clock, time moves) until the
    // condition holds or `limit` has passed; true if it held.
    virtual bool WaitUntil(const std::function<bool()>& condition, std::chrono::milliseconds limit) = 0;
    // A wait for the first minute tick is only worth it on a virtual clock.
    virtual bool VirtualTime() const = 0;
    // The window's title.
    virtual std::string Title() = 0;
    // Runs `raise` and answers every error box that comes up by then or
    // soon after with its OK button, as seen in order.
    virtual std::vector<BoxSeen> AnswerBoxes(const std::function<void()>& raise) = 0;
    // As the desktop asks when the user closes the window.
    virtual void Close() = 0;

    // What the backend installs in the runtime, for a whole run of the
    // application on it.
    virtual fw::Platform& Platform() = 0;
    virtual fw::Toolkit& Toolkit() = 0;

    void Pass(std::chrono::milliseconds time)
    {
        WaitUntil([] { return false; }, time);
    }

protected:
    // Part of the client area as the screen shows it at this moment; none
    // where the backend has no pixels.
    virtual std::optional<Picture> Look(const TRect& area) = 0;

    // The time between two looks, and how many more looks at most before
    // the last one stands. A backend whose look is slow looks more often.
    struct LookPace {
        std::chrono::milliseconds interval;
        int rounds;
    };
    virtual LookPace Pace() const { return {std::chrono::milliseconds(60), 20}; }
};

std::unique_ptr<WindowDriver> NewWindowDriver();

// The form's component of that name, or null.
inline TControl* ComponentNamed(const TForm& form, std::string_view name)
{
    for (int i = 0; i < form.ComponentCount(); ++i)
        if (form.Components(i)->Name() == name)
            return dynamic_cast<TControl*>(form.Components(i));
    return nullptr;
}
