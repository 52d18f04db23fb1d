/*
 * Makes the title from the executable name, cut at its first dot.
 */
#include "kit/application_title.h"

#include <string>

namespace fw {

AnsiString ApplicationTitle(std::string_view executableName)
{
    std::string_view name = executableName.substr(0, executableName.find('.'));
    std::string title(name);
    // Starts at 1 to keep the first letter: MYAPP.EXE gives Myapp.
    for (std::size_t i = 1; i < title.size(); ++i)
        if (title[i] >= 'A' && title[i] <= 'Z')
            title[i] = static_cast<char>(title[i] - 'A' + 'a');
    return AnsiString::FromUtf8Lossy(title);
}

}
