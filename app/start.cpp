#include "app/start.h"

#include "counter/counter.h"
#include "framework/application.h"
#include "framework/runtime.h"

int StartProgram()
{
    std::unique_ptr<fw::Platform> platform = fw::NewPlatform();
    std::unique_ptr<fw::Toolkit> toolkit;
    try {
        toolkit = fw::NewToolkit();
    } catch (const Exception& error) {
        platform->ReportStartFailure(error.Message());
        return 1;
    }
    return RunApplication(*platform, *toolkit, platform->ExecutableName());
}

int RunApplication(fw::Platform& platform, fw::Toolkit& toolkit, const std::string& executableName)
{
    fw::InitRuntime(platform, toolkit);
    Application->Setup(executableName);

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
