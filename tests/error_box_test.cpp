#include "headless_fixture.h"

namespace {

TEST(ApplicationTitle, FromTheExecutableName)
{
    struct Case {
        const char* path;
        const char* title;
    };
    for (Case c : {Case{"TIMER.EXE", "Timer"}, Case{"timer.exe", "timer"}, Case{"MY.TIMER.EXE", "My"},
                   Case{"COUNTER", "Counter"}, Case{"c", "c"}, Case{"C", "C"}, Case{".hidden", ""},
                   // Only A to Z are lowered: not the '@' before them nor the '[' after.
                   Case{"ZAZA@[.EXE", "Zaza@["},
                   // One '?' per character code page 950 cannot hold, and per stray byte.
                   Case{"計時器", "計時器"}, Case{"計\xF0\x9F\x98\x80X", "計?x"},
                   Case{"A\xFF\xC3"
                        "B",
                        "A??b"},
                   Case{"caf\xC3\xA9", "caf?"}, Case{"！\xFF", "！?"}, Case{"\xFF計", "?計"},
                   // Overlong and beyond U+10FFFF: no sequence, a '?' per byte.
                   Case{"\xC0\x80", "??"}, Case{"\xF5\x80\x80\x80", "????"}})
        EXPECT_EQ(Utf8(fw::ApplicationTitle(c.path)), c.title) << c.path;
}

TEST(ErrorBoxText, AppendsAPeriodAfterCharactersAboveIt)
{
    struct Case {
        std::string message;
        std::string text;
    };
    const Case cases[] = {
        {"Failed", "Failed."},
        {"Error 42", "Error 42."},
        {"Done.", "Done."},
        {"Stop!", "Stop!"},
        {"(see above)", "(see above)"},
        {"a,", "a,"},
        {"trailing ", "trailing "},
        {"Why?", "Why?."},
        {"Path:", "Path:."},
        {"a/", "a/."},
        {"\xB5\x4C", "\xB5\x4C."},  // 無, whose trail byte is below '.'
        {"ok\xA1\x43", "ok\xA1\x43."},  // a full-width comma ends in 0x43
        {"\xA4\x40", "\xA4\x40."},  // 一: trail byte '@'
        // A lead byte (0x81 to 0xFE) takes the next byte with it, whatever
        // that is: the last character is then the pair.
        {"\x81!", "\x81!."},
        {"\xFE!", "\xFE!."},
        {"\x80!", "\x80!"},
        {"\xFF!", "\xFF!"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(fw::ErrorBoxText(AnsiString(c.message)).bytes(), c.text) << c.message;
}

}
