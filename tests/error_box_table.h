#pragma once

#include "framework/sysutils.h"
#include "kit/ansi_string.h"

#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>

// What a button handler throws, for the window suite on every backend,
// and the text of the one box it calls for: none for an abort. Either way
// the program goes on.
struct ThrowRow {
    const char* name;
    void (*raise)();
    std::optional<std::string> box;
};

inline const ThrowRow ThrowRows[] = {
    {"Exception", [] { throw Exception("Clock broken"); }, "Clock broken."},
    {"ChineseMessage", [] { throw Exception(AnsiString("\xB5\x4C\xAA\x6B")); }, "無法."},
    {"Abort", [] { throw EAbort("quiet"); }, std::nullopt},
    {"StandardException", [] { throw std::runtime_error("Disk full"); }, "Disk full."},
    {"NotAnException", [] { throw 42; }, ""},
};

inline void PrintTo(const ThrowRow& row, std::ostream* os)
{
    *os << row.name;
}
