#pragma once

// The user's regional time separator, set for as long as the object lives
// and put back afterwards.
#include <windows.h>

#include <string>

class UserTimeSeparator {
public:
    explicit UserTimeSeparator(const wchar_t* separator)
    {
        wchar_t before[8] = {};
        GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_STIME, before, 8);
        before_ = before;
        set_ = SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_STIME, separator);
    }
    ~UserTimeSeparator() { SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_STIME, before_.c_str()); }
    UserTimeSeparator(const UserTimeSeparator&) = delete;
    UserTimeSeparator& operator=(const UserTimeSeparator&) = delete;

    bool Set() const { return set_; }

private:
    std::wstring before_;
    bool set_;
};
