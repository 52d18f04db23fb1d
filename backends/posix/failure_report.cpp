#include "backends/posix/failure_report.h"

#include <cstdio>

namespace fw::posix {

void ReportFailure(std::string_view utf8)
{
    std::fprintf(stderr, "counter: %.*s\n", static_cast<int>(utf8.size()), utf8.data());
}

}
