#pragma once

#include <ostream>

// The two ways a reading reaches the screen: its caption set outside a
// tick, painted by the label itself, or set inside one, as the timer does.
enum class SetBy { Caption, Tick };

inline const char* NameOf(SetBy by)
{
    return by == SetBy::Caption ? "Caption" : "Tick";
}

inline void PrintTo(SetBy by, std::ostream* os)
{
    *os << NameOf(by);
}
