// The form on the headless backend: widgets are records, time is virtual
// and moves only as the driver waits. The backend has no keyboard, so the
// driver moves the focus by the tab order the widgets were told, as a
// dialog manager does.
#include "window_driver.h"

#include "../headless_runtime.h"

#include <algorithm>

namespace {

class HeadlessDriver : public WindowDriver {
public:
    void Show(TForm& form) override
    {
        form_ = &form;
        form.Show();
        focus_ = FirstTabStop();
    }
    void Press(std::string_view caption) override
    {
        for (int i = 0; i < form_->ComponentCount(); ++i)
            if (auto* button = dynamic_cast<TButton*>(form_->Components(i)); button && Text(button->Name()) == caption)
                backend_.Click(button->Handle());
    }
    std::string Text(std::string_view component) override { return Record(component).text.ToUtf8(); }
    std::optional<TRect> Rect(std::string_view component) override { return Record(component).bounds; }

    void Type(Key key) override
    {
        switch (key) {
        case Key::Tab: focus_ = NextTabStop(); break;
        case Key::Space:
        case Key::Enter:
            if (focus_)
                backend_.Click(focus_);
            break;
        case Key::Escape: break;
        }
    }

    std::string Focus() override
    {
        for (int i = 0; i < form_->ComponentCount(); ++i)
            if (auto* control = dynamic_cast<TControl*>(form_->Components(i)); control && control->Handle() == focus_)
                return control->Name();
        return {};
    }

    std::optional<Picture> Look(const TRect&) override { return std::nullopt; }
    std::optional<FrameColors> Colors() override { return std::nullopt; }

    bool WaitUntil(const std::function<bool()>& condition, std::chrono::milliseconds limit) override
    {
        for (auto passed = std::chrono::milliseconds(0); passed < limit; ++passed) {
            if (condition())
                return true;
            backend_.Advance(1);
        }
        return condition();
    }
    bool VirtualTime() const override { return true; }

    std::string Title() override { return backend_.WidgetOf(form_->Handle()).text.ToUtf8(); }

    std::vector<BoxSeen> AnswerBoxes(const std::function<void()>& raise) override
    {
        std::size_t before = backend_.ErrorBoxes().size();
        raise();
        std::vector<BoxSeen> seen;
        for (std::size_t i = before; i < backend_.ErrorBoxes().size(); ++i)
            // A headless box has no look of its own: the error box's style
            // is the toolkit's, whatever it is asked.
            seen.push_back({backend_.ErrorBoxes()[i].caption.ToUtf8(), backend_.ErrorBoxes()[i].text.ToUtf8(), true, {"OK"}});
        return seen;
    }

    fw::Platform& Platform() override { return backend_; }
    fw::Toolkit& Toolkit() override { return backend_; }

    void Close() override
    {
        backend_.CloseWindow(form_->Handle());
    }

private:
    fw::Handle HandleOf(std::string_view name) const
    {
        TControl* control = ComponentNamed(*form_, name);
        return control ? control->Handle() : 0;
    }
    fw::headless::HeadlessToolkit::Widget Record(std::string_view name) const
    {
        fw::Handle handle = HandleOf(name);
        return handle ? backend_.WidgetOf(handle) : fw::headless::HeadlessToolkit::Widget{};
    }

    // The stops the form's widget was told, in tab order.
    std::vector<fw::Handle> TabStops() const { return backend_.WidgetOf(form_->Handle()).tabStops; }
    fw::Handle FirstTabStop() const
    {
        std::vector<fw::Handle> stops = TabStops();
        return stops.empty() ? 0 : stops.front();
    }
    fw::Handle NextTabStop() const
    {
        std::vector<fw::Handle> stops = TabStops();
        auto at = std::find(stops.begin(), stops.end(), focus_);
        if (at == stops.end() || ++at == stops.end())
            return FirstTabStop();
        return *at;
    }

    HeadlessRuntime runtime_;
    fw::headless::HeadlessBackend& backend_ = runtime_.backend;
    TForm* form_ = nullptr;
    fw::Handle focus_ = 0;
};

}

std::unique_ptr<WindowDriver> NewWindowDriver()
{
    return std::make_unique<HeadlessDriver>();
}
