#include "backends/windows/wide_text.h"

#include <windows.h>

namespace fw::win32 {

std::wstring Widen(const AnsiString& text)
{
    const std::string& bytes = text.bytes();
    int size = MultiByteToWideChar(950, 0, bytes.data(), static_cast<int>(bytes.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(size > 0 ? size : 0), L'\0');
    MultiByteToWideChar(950, 0, bytes.data(), static_cast<int>(bytes.size()), wide.data(), size);
    return wide;
}

}
