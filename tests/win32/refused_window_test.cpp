// A component's window that the system refuses when the form is first
// shown, in the test's own process: a CBT hook refuses every button.
#include "counter/counter.h"
#include "framework/application.h"
#include "framework/runtime.h"
#include "assistive_access.h"
#include "shown_form.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

LRESULT CALLBACK RefuseButtons(int code, WPARAM wParam, LPARAM lParam)
{
    if (code == HCBT_CREATEWND) {
        const CBT_CREATEWNDW* creating = reinterpret_cast<CBT_CREATEWNDW*>(lParam);
        LPCWSTR className = creating->lpcs->lpszClass;
        if (!IS_INTRESOURCE(className) && lstrcmpiW(className, L"BUTTON") == 0)
            return 1;
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

TEST(RefusedWindow, ARefusedButtonFailsTheFirstShowingAndNoFormIsSeen)
{
    std::unique_ptr<fw::Platform> platform = fw::NewPlatform();
    std::unique_ptr<fw::Toolkit> toolkit = fw::NewToolkit();
    fw::InitRuntime(*platform, *toolkit);
    auto form = std::make_unique<TForm1>(nullptr);
    HHOOK hook = SetWindowsHookExW(WH_CBT, RefuseButtons, nullptr, GetCurrentThreadId());
    ASSERT_NE(hook, nullptr);
    try {
        form->Show();
        ADD_FAILURE() << "no exception";
    } catch (const EOutOfResources& error) {
        EXPECT_EQ(error.Message().bytes(), "Error creating window");
    }
    UnhookWindowsHookEx(hook);
    EXPECT_EQ(VisibleFormOfThisThread(), nullptr);
    form.reset();
    Application->DestroyForms();
    fw::ShutdownRuntime();
}

}
