#pragma once

#include "framework/ansi_string.h"

#include <cstdint>
#include <exception>

// The runtime's base exception: only its message is ever read.
class Exception : public std::exception {
public:
    explicit Exception(AnsiString message) : message_(std::move(message)) {}
    const AnsiString& Message() const { return message_; }
    const char* what() const noexcept override { return message_.c_str(); }

private:
    AnsiString message_;
};

// Stops an action quietly; never shown to the user.
class EAbort : public Exception {
public:
    using Exception::Exception;
};

class EConvertError : public Exception {
public:
    using Exception::Exception;
};

class EOutOfResources : public Exception {
public:
    using Exception::Exception;
};

class EResNotFound : public Exception {
public:
    using Exception::Exception;
};

// Decimal digits, "-" for a negative value, no padding.
AnsiString IntToStr(std::int64_t value);
