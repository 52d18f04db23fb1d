#pragma once

#include "counter/counter.h"
#include "framework/application.h"
#include "framework/runtime.h"
#include "kit/platform.h"
#include "kit/toolkit.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <memory>

// The visible window of this thread's form, as a reader of the screen
// finds it: by its caption; null where none shows.
HWND VisibleFormOfThisThread();

// The program's form made and shown in the test's own process, on the
// real platform and toolkit, and its window.
class ShownForm : public ::testing::Test {
protected:
    void SetUp() override
    {
        fw::InitRuntime(*platform, *toolkit);
        Application->SetTitleFromExecutable("counter");
        form = std::make_unique<TForm1>(nullptr);
        form->Show();
        window = VisibleFormOfThisThread();
        ASSERT_NE(window, nullptr);
    }
    void TearDown() override
    {
        form.reset();
        Application->DestroyForms();
        fw::ShutdownRuntime();
    }

    std::unique_ptr<fw::Platform> platform = fw::NewPlatform();
    std::unique_ptr<fw::Toolkit> toolkit = fw::NewToolkit();
    std::unique_ptr<TForm1> form;
    HWND window = nullptr;
};
