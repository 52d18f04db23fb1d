// A copy of the program whose window description has been taken out of
// its resources: the start-up error box, named after the file.
#include "program_run.h"
#include "screen_picture.h"
#include "assistive_access.h"
#include "wide.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <vector>

namespace {

using namespace std::chrono_literals;

// A resource's type or name: a number, or a text.
struct ResourceId {
    WORD number = 0;
    std::wstring text;

    explicit ResourceId(LPCWSTR id) : number(IS_INTRESOURCE(id) ? LOWORD(reinterpret_cast<ULONG_PTR>(id)) : 0)
    {
        if (!IS_INTRESOURCE(id))
            text = id;
    }
    LPCWSTR Get() const { return text.empty() ? MAKEINTRESOURCEW(number) : text.c_str(); }
};

struct Resource {
    ResourceId type, name;
    WORD language;
    std::string bytes;
};

struct Reading {
    std::vector<Resource> resources;
    ResourceId type{nullptr}, name{nullptr};
};

BOOL CALLBACK TakeLanguage(HMODULE module, LPCWSTR type, LPCWSTR name, WORD language, LONG_PTR reading)
{
    HRSRC found = FindResourceExW(module, type, name, language);
    HGLOBAL loaded = found ? LoadResource(module, found) : nullptr;
    const char* data = loaded ? static_cast<const char*>(LockResource(loaded)) : nullptr;
    std::string bytes = data ? std::string(data, SizeofResource(module, found)) : std::string();
    reinterpret_cast<Reading*>(reading)->resources.push_back({ResourceId(type), ResourceId(name), language, bytes});
    return TRUE;
}

BOOL CALLBACK TakeName(HMODULE module, LPCWSTR type, LPWSTR name, LONG_PTR reading)
{
    return EnumResourceLanguagesW(module, type, name, TakeLanguage, reading);
}

BOOL CALLBACK TakeType(HMODULE module, LPWSTR type, LONG_PTR reading)
{
    return EnumResourceNamesW(module, type, TakeName, reading);
}

std::vector<Resource> ResourcesOf(const std::wstring& file)
{
    Reading reading;
    if (HMODULE module = LoadLibraryExW(file.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE)) {
        EnumResourceTypesW(module, TakeType, reinterpret_cast<LONG_PTR>(&reading));
        FreeLibrary(module);
    }
    return reading.resources;
}

bool IsDescription(const Resource& resource)
{
    return resource.type.number == LOWORD(reinterpret_cast<ULONG_PTR>(RT_RCDATA)) && resource.name.text == L"TFORM1";
}

// The program copied to `file`, without its "TFORM1" resource. All the
// resources are written anew, as Wine reads the existing ones back in
// after the update and so keeps one that was only deleted.
void CopyWithoutDescription(const std::wstring& file)
{
    std::vector<Resource> resources = ResourcesOf(ProgramPath());
    ASSERT_EQ(std::count_if(resources.begin(), resources.end(), IsDescription), 1) << "no window description";
    ASSERT_TRUE(CopyFileW(ProgramPath().c_str(), file.c_str(), FALSE));
    HANDLE update = BeginUpdateResourceW(file.c_str(), TRUE);
    ASSERT_NE(update, nullptr);
    for (Resource& resource : resources) {
        if (!IsDescription(resource)) {
            ASSERT_TRUE(UpdateResourceW(update, resource.type.Get(), resource.name.Get(), resource.language,
                                        resource.bytes.data(), static_cast<DWORD>(resource.bytes.size())));
        }
    }
    ASSERT_TRUE(EndUpdateResourceW(update, FALSE));
    std::vector<Resource> left = ResourcesOf(file);
    EXPECT_EQ(std::count_if(left.begin(), left.end(), IsDescription), 0);
    EXPECT_EQ(left.size(), resources.size() - 1);
}

std::wstring TemporaryFolder()
{
    wchar_t path[MAX_PATH + 1];
    DWORD length = GetTempPathW(MAX_PATH + 1, path);
    std::wstring folder = std::wstring(path, length) + L"counter-start-failure";
    CreateDirectoryW(folder.c_str(), nullptr);
    return folder;
}

struct BoxParts {
    std::wstring text;
    std::vector<HWND> buttons;
    HWND icon = nullptr;
};

BOOL CALLBACK TakePart(HWND child, LPARAM lParam)
{
    auto& parts = *reinterpret_cast<BoxParts*>(lParam);
    if (!IsWindowVisible(child))
        return TRUE;
    std::wstring className = ClassOf(child);
    if (_wcsicmp(className.c_str(), L"Button") == 0)
        parts.buttons.push_back(child);
    else if (_wcsicmp(className.c_str(), L"Static") == 0) {
        if ((GetWindowLongW(child, GWL_STYLE) & SS_TYPEMASK) == SS_ICON)
            parts.icon = child;
        else if (std::wstring text = TextOf(child); !text.empty())
            parts.text = text;
    }
    return TRUE;
}

// The system's error icon as this process draws it on the background
// that `shown` has in its corner.
Picture ErrorIconOn(const Picture& shown)
{
    Canvas canvas(shown.Size());
    SetDCBrushColor(canvas.Dc(), shown.At(0, 0));
    RECT all{0, 0, shown.Size().cx, shown.Size().cy};
    FillRect(canvas.Dc(), &all, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
    DrawIconEx(canvas.Dc(), 0, 0, LoadIconW(nullptr, IDI_ERROR), 0, 0, 0, nullptr, DI_NORMAL | DI_DEFAULTSIZE);
    return canvas.Read();
}

struct TitleCase {
    const wchar_t* file;
    const wchar_t* title;
};

void PrintTo(const TitleCase& c, std::ostream* os)
{
    *os << Narrow(c.file);
}

class StartFailure : public ::testing::TestWithParam<TitleCase> {};

TEST_P(StartFailure, ShowsTheMissingResourceUnderTheProgramsTitleAndExitsWithStatus1)
{
    std::wstring file = TemporaryFolder() + L"\\" + GetParam().file;
    ASSERT_NO_FATAL_FAILURE(CopyWithoutDescription(file));
    ProgramRun program(file);
    ASSERT_TRUE(program.Started());

    HWND box = program.WaitForWindow(nullptr, L"#32770");
    ASSERT_NE(box, nullptr) << "no message box";
    EXPECT_EQ(TextOf(box), GetParam().title);
    BoxParts parts;
    EnumChildWindows(box, TakePart, reinterpret_cast<LPARAM>(&parts));
    EXPECT_EQ(parts.text, L"Resource TForm1 not found.");
    ASSERT_NE(parts.icon, nullptr);
    Picture icon = ClientOnScreen(parts.icon);
    EXPECT_EQ(icon, ErrorIconOn(icon)) << "not the error icon";
    ASSERT_EQ(parts.buttons.size(), 1u);
    EXPECT_EQ(GetDlgCtrlID(parts.buttons[0]), IDOK);
    EXPECT_EQ(TextOf(parts.buttons[0]), L"OK");
    EXPECT_EQ(program.WaitForWindow(L"Form1", nullptr, 0ms), nullptr);

    Click(parts.buttons[0]);
    EXPECT_EQ(program.WaitForExit(), 1u);
    DeleteFileW(file.c_str());
}

INSTANTIATE_TEST_SUITE_P(Program, StartFailure,
                         ::testing::Values(TitleCase{L"TIMER.EXE", L"Timer"}, TitleCase{L"MY.TIMER.EXE", L"My"},
                                           TitleCase{L"timer.exe", L"timer"}),
                         [](const auto& info) {
                             std::string name = Narrow(info.param.file);
                             std::replace(name.begin(), name.end(), '.', '_');
                             return name;
                         });

}
