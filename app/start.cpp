#include "app/start.h"

#include "backends/qt/qt_runtime.h"
#include "counter/counter.h"
#include "framework/application.h"
#include "framework/runtime.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

std::unique_ptr<fw::Toolkit> StartDesktop(int& argc, char** argv)
{
    try {
        return fw::qt::CreateToolkit(argc, argv);
    } catch (const Exception& error) {
        std::fprintf(stderr, "counter: %s\n", error.Message().ToUtf8().c_str());
        return nullptr;
    }
}

std::string ExecutablePath(const char* argv0)
{
    std::error_code error;
    std::filesystem::path path = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string(argv0 ? argv0 : "") : path.string();
}

int RunApplication(fw::Platform& platform, fw::Toolkit& toolkit, const std::string& executablePath)
{
    fw::InitRuntime(platform, toolkit);
    Application->Setup(executablePath);

    // The failure is shown like any other error, and reported in the exit
    // status as well.
    int status = 0;
    try {
        Application->Initialize();
        Application->CreateForm(Form1);
        Application->Run();
    } catch (const Exception& error) {
        Application->ShowException(error);
        status = 1;
    } catch (...) {
        Application->ShowException(Exception(AnsiString()));
        status = 1;
    }
    Application->DestroyForms();
    Form1 = nullptr;
    fw::ShutdownRuntime();
    return status;
}
