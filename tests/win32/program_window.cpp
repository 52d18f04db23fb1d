#include "program_window.h"

#include "form_places.h"
#include "assistive_access.h"

#include <gtest/gtest.h>
#include <regex>

void Attach(const ProgramRun& run, ProgramWindow& found)
{
    ASSERT_TRUE(run.Started());
    found.form = run.WaitForForm();
    ASSERT_NE(found.form, nullptr) << "no window titled Form1";
    found.application = GetWindow(found.form, GW_OWNER);
    ASSERT_NE(found.application, nullptr) << "the form has no owner";
    for (int i = 0; i < 4; ++i) {
        found.buttons[i] = ChildAt(found.form, ButtonPlaces[i]);
        ASSERT_NE(found.buttons[i], nullptr) << "no button " << i + 1;
    }
    found.tick = ChildAt(found.form, TickReadingPlace);
    found.clock = ChildAt(found.form, ClockReadingPlace);
    found.mixed = ChildAt(found.form, MixedReadingPlace);
    ASSERT_TRUE(found.tick && found.clock && found.mixed) << "a reading is not at its place";
}

std::wstring NextTickReading(const ProgramWindow& on, const std::wstring& from, std::chrono::milliseconds limit)
{
    std::wstring now = from;
    WaitUntil([&] { return (now = TextOf(on.tick)) != from; }, limit);
    return now;
}

bool Matches(const std::wstring& text, const wchar_t* pattern)
{
    return std::regex_match(text, std::wregex(pattern));
}
