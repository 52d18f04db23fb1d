// The program's text type on the platform's own converter: code page 950
// both ways, what is shown of bytes that are no character of it, and the
// formatters, each at and past the buffers they work in.
#include "framework/sysutils.h"
#include "kit/ansi_string.h"

#include <gtest/gtest.h>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace {

std::string Times(std::string_view text, std::size_t count)
{
    std::string out;
    for (std::size_t i = 0; i < count; ++i)
        out += text;
    return out;
}

// 一 is three bytes of UTF-8 and two of code page 950.
const std::string One = "一";
const std::string OneAnsi = "\xA4\x40";

struct CodePageRow {
    const char* what;
    std::string utf8;
    // None where code page 950 cannot hold the text.
    std::optional<std::string> ansi;
};

TEST(CodePage950, HoldsItsCharactersBothWaysAndNothingElse)
{
    const CodePageRow rows[] = {
        {"ASCII", "Form1", "Form1"},
        {"a character", One, OneAnsi},
        {"the reading that is not shown", "無法顯示", "\xB5\x4C\xAA\x6B\xC5\xE3\xA5\xDC"},
        {"the euro sign", "€", "\xA3\xE1"},
        {"the last trail byte below 0x7F", "才", "\xA4\x7E"},
        {"the first trail byte above it", "丑", "\xA4\xA1"},
        {"the last lead byte's", "碁", "\xF9\xD6"},
#if defined(__EMSCRIPTEN__)
        // Code page 950 has the byte 0x80 as U+0080; the browsers' Big5 lacks it.
        {"U+0080", "\xC2\x80", std::nullopt},
#else
        {"U+0080", "\xC2\x80", "\x80"},
#endif
#if defined(__GLIBC__)
        // Of a character mapped twice, glibc takes the first sequence, Windows
        // and the browsers' encoder the last.
        {"a character mapped twice", "═", "\xA2\xA4"},
#else
        {"a character mapped twice", "═", "\xF9\xF9"},
#endif
        {"a letter it lacks, with no look-alike taken instead", "café", std::nullopt},
        {"a character beyond the first plane", "\xF0\x9F\x98\x80", std::nullopt},
        {"a byte that is no UTF-8", "a\xFF", std::nullopt},
        {"a sequence cut short", "a\xE4\xB8", std::nullopt},
        // The converters work through buffers of their own: each way, texts
        // whose result is 255, 256 and 257 bytes long, and far longer.
        {"255 bytes of UTF-8", Times(One, 85), Times(OneAnsi, 85)},
        {"256 bytes of UTF-8", Times(One, 85) + "a", Times(OneAnsi, 85) + "a"},
        {"257 bytes of UTF-8", Times(One, 85) + "ab", Times(OneAnsi, 85) + "ab"},
        {"255 bytes of code page 950", Times(One, 127) + "a", Times(OneAnsi, 127) + "a"},
        {"256 bytes of code page 950", Times(One, 128), Times(OneAnsi, 128)},
        {"257 bytes of code page 950", Times(One, 128) + "a", Times(OneAnsi, 128) + "a"},
        {"far longer", Times(One + "a", 5000), Times(OneAnsi + "a", 5000)},
        {"far longer, with what it lacks at the end", Times(One, 5000) + "é", std::nullopt},
    };
    for (const CodePageRow& row : rows) {
        std::optional<AnsiString> ansi = AnsiString::FromUtf8(row.utf8);
        EXPECT_EQ(ansi.has_value(), row.ansi.has_value()) << row.what;
        if (!ansi || !row.ansi)
            continue;
        EXPECT_EQ(ansi->bytes(), *row.ansi) << row.what;
        EXPECT_EQ(ansi->ToUtf8(), row.utf8) << row.what;
    }
}

struct ShownRow {
    const char* what;
    std::string ansi;
    std::string shown;
};

const std::string Replacement = "\xEF\xBF\xBD";

TEST(CodePage950, ShowsEachByteThatIsNoCharacterAsTheReplacementCharacter)
{
    const ShownRow rows[] = {
        {"a byte that leads nothing",
         "A\xFF"
         "B",
         "A" + Replacement + "B"},
        {"a lead byte before one that cannot trail it, which is kept", "\xA4!", Replacement + "!"},
        {"a lead byte before another byte that is no character", "\xA4\xFF", Replacement + Replacement},
        {"a lead byte at the very end", OneAnsi + "\xA4", One + Replacement},
        {"a lead byte alone", "\xA4", Replacement},
        {"a pair after a byte that is no character", "\xFF" + OneAnsi, Replacement + One},
        {"a byte that is no character after a long text", Times(OneAnsi, 200) + "\xFF", Times(One, 200) + Replacement},
#if defined(__EMSCRIPTEN__)
        {"0x80", "\x80", Replacement},
#else
        {"0x80", "\x80", "\xC2\x80"},
#endif
    };
    for (const ShownRow& row : rows)
        EXPECT_EQ(AnsiString(row.ansi).ToUtf8(), row.shown) << row.what;
}

struct FormattedRow {
    const char* what;
    AnsiString text;
    std::string expected;
};

// The formatter writes into a buffer of its own first, then into the
// text itself when the result does not fit.
AnsiString Padded(int width)
{
    AnsiString text("what was there");
    text.sprintf("%0*d", width, 7);
    return text;
}

// No multibyte text holds it: the C library fails, or writes nothing.
const wchar_t LoneSurrogate[] = {static_cast<wchar_t>(0xD800), 0};

std::string Expected(std::size_t width)
{
    return std::string(width - 1, '0') + "7";
}

TEST(TextRoutines, WriteTheWholeTextWhateverItsLength)
{
    const FormattedRow rows[] = {
        {"one byte", Padded(1), "7"},
        {"63 bytes", Padded(63), Expected(63)},
        {"64 bytes", Padded(64), Expected(64)},
        {"65 bytes", Padded(65), Expected(65)},
        {"far longer", Padded(10000), Expected(10000)},
        {"what the C library cannot write", AnsiString("what was there").sprintf("%ls", LoneSurrogate), ""},
        {"the lowest integer", IntToStr(INT64_MIN), "-9223372036854775808"},
        {"the highest integer", IntToStr(INT64_MAX), "9223372036854775807"},
        {"zero", IntToStr(0), "0"},
        {"a negative integer", IntToStr(-48), "-48"},
    };
    for (const FormattedRow& row : rows)
        EXPECT_EQ(row.text.bytes(), row.expected) << row.what;
}

}
