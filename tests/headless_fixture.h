#pragma once

#include "counter/counter.h"
#include "headless_runtime.h"

#include <gtest/gtest.h>
#include <memory>

// Reaches the form's private state, as a debugger would.
struct TForm1Access {
    static std::int32_t& FuncCount(TForm1& form) { return form.FuncCount; }
    static std::int32_t& MixCount(TForm1& form) { return form.MixCount; }
    static std::uint8_t Mode(const TForm1& form) { return form.Mode; }
    static TDateTime StartTime(const TForm1& form) { return form.StartTime; }
};

inline std::string Utf8(const AnsiString& text)
{
    return text.ToUtf8();
}

class HeadlessTest : public ::testing::Test, protected HeadlessRuntime {};

class FormTest : public HeadlessTest {
protected:
    FormTest() : form(std::make_unique<TForm1>(nullptr)) {}
    ~FormTest() override { form.reset(); }

    void Click(TButton* button) { backend.Click(button->Widget()); }

    std::unique_ptr<TForm1> form;
};
