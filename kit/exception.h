#pragma once

#include "kit/ansi_string.h"

#include <exception>
#include <utility>

// The runtime's base exception: only its message is ever read.
class Exception : public std::exception {
public:
    explicit Exception(AnsiString message) : message_(std::move(message)) {}
    const AnsiString& Message() const { return message_; }
    const char* what() const noexcept override { return message_.c_str(); }

private:
    AnsiString message_;
};
