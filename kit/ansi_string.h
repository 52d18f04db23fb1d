#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// Lets the compiler check the arguments against the format, in the
// dialect of the C library that formats them.
#if defined(__MINGW32__)
#define FW_PRINTF_FORMAT(index, first) __attribute__((format(gnu_printf, index, first)))
#elif defined(__GNUC__)
#define FW_PRINTF_FORMAT(index, first) __attribute__((format(printf, index, first)))
#else
#define FW_PRINTF_FORMAT(index, first)
#endif

// 8-bit text in code page 950, the program's ANSI code page.
// Unicode appears only at the boundary to a toolkit (FromUtf8 / ToUtf8).
class AnsiString {
public:
    AnsiString() = default;
    AnsiString(const char* text) : bytes_(text ? text : "") {}
    explicit AnsiString(std::string bytes) : bytes_(std::move(bytes)) {}

    // nullopt when code page 950 cannot hold the text.
    static std::optional<AnsiString> FromUtf8(std::string_view utf8);
    // One '?' for each character it cannot hold, and for each byte that is
    // not UTF-8.
    static AnsiString FromUtf8Lossy(std::string_view utf8);
    // A byte that is not code page 950 shows as U+FFFD.
    std::string ToUtf8() const;

    AnsiString& sprintf(const char* format, ...) FW_PRINTF_FORMAT(2, 3);

    const char* c_str() const { return bytes_.c_str(); }
    const std::string& bytes() const { return bytes_; }
    int Length() const { return static_cast<int>(bytes_.size()); }
    bool IsAscii() const;

    AnsiString& operator+=(const AnsiString& other)
    {
        bytes_ += other.bytes_;
        return *this;
    }
    friend AnsiString operator+(AnsiString left, const AnsiString& right)
    {
        left += right;
        return left;
    }
    friend bool operator==(const AnsiString&, const AnsiString&) = default;

private:
    std::string bytes_;
};
