// Every locale that glibc's locales-all provides: the separator is derived
// by the rule. The oracle formats 13:45:56 with the locale's own time format
// and takes what stands between the hour and the "45" of the minutes.
#include "platforms/posix/iconv_converter.h"
#include "platforms/posix/posix_locale.h"
#include "framework/time_separator.h"

#include <ctime>
#include <filesystem>
#include <gtest/gtest.h>
#include <langinfo.h>

namespace {

std::optional<std::string> oracleText(locale_t locale)
{
    std::tm time{};
    time.tm_hour = 13;
    time.tm_min = 45;
    time.tm_sec = 56;
    time.tm_year = 126;
    time.tm_mday = 1;
    char text[256];
    if (strftime_l(text, sizeof text, nl_langinfo_l(T_FMT, locale), &time, locale) == 0)
        return std::nullopt;
    std::string formatted = text;
    for (const char* hour : {"13", "01", " 1"}) {
        std::size_t at = formatted.find(hour);
        if (at == std::string::npos)
            continue;
        std::size_t minutes = formatted.find("45", at + 2);
        if (minutes == std::string::npos)
            return std::nullopt;
        return formatted.substr(at + 2, minutes - at - 2);
    }
    return std::nullopt;
}

// The rule, applied to the oracle's text once it is held in code page 950.
char expectedSeparator(locale_t locale)
{
    std::optional<std::string> text = oracleText(locale);
    if (!text)
        return ':';
    std::optional<std::string> ansi = fw::posix::IconvConverter("CP950", nl_langinfo_l(CODESET, locale)).Convert(*text);
    if (!ansi)
        return ':';
    return ansi->empty() ? '\0' : ansi->size() == 1 ? (*ansi)[0] : ':';
}

TEST(AllLocales, SeparatorFollowsTheRule)
{
    int checked = 0;
    std::map<char, int> seen;
    for (const auto& entry : std::filesystem::directory_iterator("/usr/lib/locale")) {
        std::string name = entry.path().filename();
        locale_t locale = newlocale(LC_ALL_MASK, name.c_str(), nullptr);
        if (!locale) {
            ADD_FAILURE() << name << " does not load";
            continue;
        }
        std::optional<std::string> text = fw::posix::LocaleTimeSeparator(locale);
        char separator = fw::SeparatorFromText(text ? std::optional<std::string_view>(*text) : std::nullopt);
        EXPECT_EQ(separator, expectedSeparator(locale)) << name << ": " << nl_langinfo_l(T_FMT, locale);
        freelocale(locale);
        ++seen[separator];
        ++checked;
    }
    // locales-all, which the test set-up installs, brings some five hundred.
    EXPECT_GT(checked, 400);
    std::string summary;
    for (auto [separator, count] : seen)
        summary += (separator ? std::string(1, separator) : std::string("none")) + " " + std::to_string(count) + "; ";
    std::printf("%d locales: %s\n", checked, summary.c_str());
}

}
