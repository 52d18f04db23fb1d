#pragma once

#include "framework/controls.h"
#include "framework/description.h"

// A window whose components come from the window description stored under
// the name of its class.
class TForm : public TControl {
public:
    explicit TForm(TComponent* Owner);
    ~TForm() override;

    int PixelsPerInch() const { return pixelsPerInch_; }
    int TextHeight() const { return textHeight_; }

    void Show();
    // Does what its owner set, if anything: the application ends the
    // program when its main form closes.
    void Close();
    void SetCloseAction(std::function<void()> action) { closeAction_ = std::move(action); }
    bool ReadProperty(const std::string& name, const fw::PropertyValue& value, fw::DescriptionReader& reader) override;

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

private:
    void BackendCloseRequested() override { Close(); }
    void ReadComponent(const fw::ObjectNode& node, fw::DescriptionReader& reader);

    std::function<void()> closeAction_;
    int pixelsPerInch_ = 96;
    int textHeight_ = 13;
};
