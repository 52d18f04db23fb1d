#pragma once

#include "framework/controls.h"
#include "framework/description.h"

// A window whose components come from the window description stored under
// the name of its class.
class TForm : public TControl {
public:
    explicit TForm(TComponent* Owner);
    ~TForm() override;

    int TextHeight() const { return textHeight_; }
    // How far the components reach: the right and bottom-most of their
    // edges, never less than 0.
    TSize ContentExtent() const;

    void Show();
    // Does what its owner set, if anything: the application ends the
    // program when its main form closes.
    void Close();
    void SetCloseAction(std::function<void()> action) { closeAction_ = std::move(action); }
    bool ReadProperty(const std::string& name, const fw::PropertyValue& value, fw::DescriptionReader& reader) override;
    void Loaded() override;

protected:
    // Throws EResNotFound when no description is stored for the class, and
    // an Exception naming the line and the word for a faulty one.
    void ReadDescription(const fw::PublishedMembers& members);

    template <class F>
    fw::HandlerBinding Handler(std::string name, void (F::*method)(TObject*))
    {
        F* self = static_cast<F*>(this);
        return {std::move(name), [self, method](TObject* sender) { (self->*method)(sender); }};
    }

    void MakeWidget(fw::Toolkit& toolkit, fw::FormWidget* form, const fw::WidgetState& state) override;
    fw::FormWidget* ChildrenForm() const override { return form_; }
    // The client area's size comes from the outer one less the frame that
    // the toolkit answers.
    TRect WidgetBounds() const override;
    void ChildrenMoved() override;
    void TabStopsChanged() override;

private:
    void BackendCloseRequested() override { Close(); }
    void ReadComponent(const fw::ObjectNode& node, fw::DescriptionReader& reader);
    // Only what changed since last told, unless `always`.
    void TellContentExtent(bool always);
    void TellTabOrder(bool always);

    std::function<void()> closeAction_;
    int textHeight_ = 13;
    bool destroying_ = false;
    TSize toldExtent_;
    std::vector<fw::Widget*> toldStops_;
    fw::FormWidget* form_ = nullptr;
};
