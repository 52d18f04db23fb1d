#pragma once

#include "kit/ansi_string.h"
#include "kit/exception.h"

#include <cstdint>
#include <exception>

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
