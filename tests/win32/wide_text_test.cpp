// The form's text as the wide API is given it to show.
#include "platforms/windows/wide_text.h"
#include "wide.h"

#include <gtest/gtest.h>
#include <string>

namespace {

TEST(Widen, ShowsTheTextWithTheSystemsStandInForWhatIsNoCharacter)
{
    struct Case {
        const char* what;
        std::string ansi;
        std::wstring shown;
    };
    const Case cases[] = {
        {"Big5", "\xB5\x4C\xAA\x6B", Wide("無法")},
        {"empty", "", L""},
        // Code page 950's own stand-in for the byte 0xFF, a private character;
        // the rest is kept.
        {"a byte that leads nothing",
         "A\xFF"
         "B",
         L"A\xF8F8"
         L"B"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(fw::windows::Widen(AnsiString(c.ansi)), c.shown) << c.what;
}

}
