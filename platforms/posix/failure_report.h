#pragma once

#include <string_view>

namespace fw::posix {

// One line on stderr, named as the program's.
void ReportFailure(std::string_view utf8);

}
