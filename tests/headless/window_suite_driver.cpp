// The form on the headless backend: widgets are records, time is virtual
// and moves only as the driver waits, and the keys follow the toolkit's
// model of the dialog rules. What the driver reports is what the program
// asked of the toolkit: the widgets' state, the focus, the boxes' style.
#include "window_driver.h"

#include "../headless_runtime.h"

namespace {

class HeadlessDriver : public WindowDriver {
public:
    void Show(TForm& form) override
    {
        // Kept without owning it. The methods that look up components, press keys or close the
        // window use it, so Show must come first.
        form_ = &form;
        form.Show();
    }
    void Press(std::string_view caption) override
    {
        // Goes by the caption that the toolkit was told, not the one the button holds, and clicks
        // each button that shows it.
        for (int i = 0; i < form_->ComponentCount(); ++i)
            if (auto* button = dynamic_cast<TButton*>(form_->Components(i)); button && Text(button->Name()) == caption)
                backend_.Click(button->Widget());
    }
    std::optional<std::string> Text(std::string_view component) override
    {
        // A component without a widget gives no value, which a caller can tell from an empty text.
        const Widget* widget = Record(component);
        return widget ? std::optional(widget->text.ToUtf8()) : std::nullopt;
    }
    std::optional<TRect> Rect(std::string_view component) override
    {
        const Widget* widget = Record(component);
        return widget ? std::optional(widget->bounds) : std::nullopt;
    }

    void Type(Key key) override
    {
        using Pressed = fw::headless::HeadlessToolkit::Key;
        // Indexed by the number of the driver's Key, so both must list the keys in the same order.
        static constexpr Pressed keys[] = {Pressed::Tab, Pressed::Space, Pressed::Enter, Pressed::Escape};
        backend_.PressKey(form_->Widget(), keys[static_cast<int>(key)]);
    }
    bool KeysModelled() const override { return true; }

    std::string Focus() override
    {
        // Finds the component by its widget. The name is empty when nothing has the focus or when
        // no control of the form owns the focused widget.
        const fw::Widget* focus = backend_.Focus();
        for (int i = 0; focus && i < form_->ComponentCount(); ++i)
            if (auto* control = dynamic_cast<TControl*>(form_->Components(i)); control && control->Widget() == focus)
                return control->Name();
        return {};
    }

    // Records have no pixels, so there is no picture and no frame colour to give.
    std::optional<Picture> Look(const TRect&) override { return std::nullopt; }
    std::optional<FrameColors> Colors() override { return std::nullopt; }

    bool WaitUntil(const std::function<bool()>& condition, std::chrono::milliseconds limit) override
    {
        // The condition is tried before each millisecond and once more at the end: a limit of 3
        // tries it at 0, 1, 2 and 3, and a limit of 0 once. Timers tick inside Advance, so the
        // condition may change there.
        for (auto passed = std::chrono::milliseconds(0); passed < limit; ++passed) {
            if (condition())
                return true;
            backend_.Advance(1);
        }
        return condition();
    }
    bool VirtualTime() const override { return true; }

    std::string Title() override { return backend_.WidgetOf(form_->Widget()).text.ToUtf8(); }

    std::vector<BoxSeen> AnswerBoxes(const std::function<void()>& raise) override
    {
        // The backend keeps the boxes of the whole run, so those recorded earlier are skipped by
        // their count.
        std::size_t before = backend_.ErrorBoxes().size();
        raise();
        std::vector<BoxSeen> seen;
        for (std::size_t i = before; i < backend_.ErrorBoxes().size(); ++i) {
            const fw::headless::HeadlessToolkit::ErrorBoxRecord& box = backend_.ErrorBoxes()[i];
            seen.push_back(
                {box.caption.ToUtf8(), box.text.ToUtf8(), IconName(box.style.icon), ButtonNames(box.style.buttons)});
        }
        return seen;
    }

    // One backend serves as both platform and toolkit, so its clock and its widgets belong
    // together.
    fw::Platform& Platform() override { return backend_; }
    fw::Toolkit& Toolkit() override { return backend_; }

    void Close() override { backend_.CloseWindow(form_->Widget()); }

private:
    using Widget = fw::headless::HeadlessToolkit::Widget;

    // The record of the component's widget; null where it has none.
    const Widget* Record(std::string_view name) const
    {
        // The name may match no control, and a control may have no record; both come out as null.
        TControl* control = ComponentNamed(*form_, name);
        return control ? backend_.FindWidget(control->Widget()) : nullptr;
    }

    // As a desktop's box shows them.
    static std::string IconName(fw::BoxIcon icon)
    {
        switch (icon) {
        case fw::BoxIcon::Error: return "error";
        case fw::BoxIcon::Warning: return "warning";
        case fw::BoxIcon::Information: return "information";
        }
        return {};
    }
    static std::vector<std::string> ButtonNames(fw::BoxButtons buttons)
    {
        switch (buttons) {
        case fw::BoxButtons::Ok: return {"OK"};
        case fw::BoxButtons::OkCancel: return {"OK", "Cancel"};
        }
        return {};
    }

    // Must stay above backend_, which is bound to a member of it; members are initialised in the
    // order they are declared.
    HeadlessRuntime runtime_;
    fw::headless::HeadlessBackend& backend_ = runtime_.backend;
    TForm* form_ = nullptr;
};

}

std::unique_ptr<WindowDriver> NewWindowDriver()
{
    return std::make_unique<HeadlessDriver>();
}
