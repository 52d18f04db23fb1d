/*
 * The precision bounds the print, since a string_view need not end in NUL.
 */
#include "platforms/posix/failure_report.h"

#include "kit/program_name.h"

#include <cstdio>

namespace fw::posix {

void ReportFailure(std::string_view utf8)
{
    std::fprintf(stderr, "%s: %.*s\n", ProgramName, static_cast<int>(utf8.size()), utf8.data());
}

}
