#pragma once

#include "backends/headless/headless_backend.h"
#include "counter/counter.h"
#include "framework/application.h"
#include "framework/runtime.h"
#include "framework/time_separator.h"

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

// A runtime on the headless backend, the clock at 2026-01-01 12:00:00.000.
class HeadlessTest : public ::testing::Test {
protected:
    HeadlessTest() { fw::InitRuntime(backend, backend); }
    ~HeadlessTest() override
    {
        Application->DestroyForms();
        fw::ShutdownRuntime();
        fw::TimeSeparator = ':';
    }

    fw::headless::HeadlessBackend backend;
};

class FormTest : public HeadlessTest {
protected:
    FormTest() : form(std::make_unique<TForm1>(nullptr)) {}
    ~FormTest() override { form.reset(); }

    void Click(TButton* button) { backend.Click(button->Handle()); }

    std::unique_ptr<TForm1> form;
};
