// A change of the regional settings while the program runs, in the
// program's own process: Wine tells a running process of no other
// process's change of them.
#include "form_places.h"
#include "shown_form.h"
#include "user_time_separator.h"
#include "assistive_access.h"
#include "wide.h"

#include <gtest/gtest.h>
#include <memory>
#include <regex>

namespace {

// Runs the thread's messages until `condition` holds or the limit passes.
bool PumpUntil(const std::function<bool()>& condition, std::chrono::milliseconds limit = std::chrono::seconds(5))
{
    auto deadline = std::chrono::steady_clock::now() + limit;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
    return true;
}

// What the control panel does after a change of the regional settings.
void AnnounceRegionalChange()
{
    DWORD_PTR result = 0;
    SendMessageTimeoutW(HWND_BROADCAST, WM_SETTINGCHANGE, 0, reinterpret_cast<LPARAM>(L"intl"), SMTO_ABORTIFHUNG, 5000,
                        &result);
}

class SettingsChange : public ShownForm {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(ShownForm::SetUp());
        clock = ChildAt(window, ClockReadingPlace);
        ASSERT_NE(clock, nullptr);
    }

    // Waits for the next tick and returns the clock reading it shows.
    std::string NextClockReading()
    {
        std::wstring before = TextOf(clock);
        EXPECT_TRUE(PumpUntil([&] { return TextOf(clock) != before; })) << "no tick after " << Narrow(before);
        return Narrow(TextOf(clock));
    }

    HWND clock = nullptr;
};

TEST_F(SettingsChange, TheTickAfterTheAnnouncementUsesTheNewSeparator)
{
    SendMessageW(ChildAt(window, ButtonPlaces[1]), BM_CLICK, 0, 0);
    ASSERT_EQ(Narrow(TextOf(clock)), "00:00:00");
    EXPECT_TRUE(std::regex_match(NextClockReading(), std::regex("00:00:0[1-9]")));
    {
        UserTimeSeparator dot(L".");
        ASSERT_TRUE(dot.Set());
        // Not before it has been announced.
        EXPECT_TRUE(std::regex_match(NextClockReading(), std::regex("00:00:0[1-9]")));
        AnnounceRegionalChange();
        EXPECT_TRUE(std::regex_match(NextClockReading(), std::regex("00\\.00\\.0[1-9]")));
    }
    AnnounceRegionalChange();
    EXPECT_TRUE(std::regex_match(NextClockReading(), std::regex("00:00:0[1-9]")));
}

}
