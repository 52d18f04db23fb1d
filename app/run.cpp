#include "app/run.h"

#include "counter/counter.h"
#include "framework/application.h"
#include "framework/runtime.h"

void RunApplication(fw::Platform& platform, fw::Toolkit& toolkit, const std::string& executableName, ProgramEnded ended)
{
    fw::InitRuntime(platform, toolkit);
    Application->Setup(executableName);

    auto end = [ended = std::move(ended)](int status) {
        Application->DestroyForms();
        Form1 = nullptr;
        fw::ShutdownRuntime();
        ended(status);
    };
    // The failure is shown like any other error, and reported in the exit
    // status as well.
    try {
        Application->CreateForm(Form1);
        Application->Run([end] { end(0); });
    } catch (const Exception& error) {
        Application->ShowException(error, [end] { end(1); });
    } catch (...) {
        Application->ShowException(Exception(AnsiString()), [end] { end(1); });
    }
}
