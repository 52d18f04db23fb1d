#include "app/start.h"

#include "framework/sysutils.h"

#include <memory>

void StartProgram(ProgramEnded ended)
{
    std::unique_ptr<fw::Platform> platform = fw::NewPlatform();
    std::unique_ptr<fw::Toolkit> toolkit;
    try {
        toolkit = fw::NewToolkit();
    } catch (const Exception& error) {
        platform->ReportStartFailure(error.Message());
        ended(1);
        return;
    }
    auto over = std::make_shared<bool>(false);
    RunApplication(*platform, *toolkit, platform->ExecutableName(), [over, ended](int status) {
        *over = true;
        ended(status);
    });
    if (*over)
        return;
    // A host goes on running the loop once the entry point has returned:
    // the two serve the program for as long as the host keeps it.
    static std::unique_ptr<fw::Platform> hostedPlatform;
    static std::unique_ptr<fw::Toolkit> hostedToolkit;
    hostedPlatform = std::move(platform);
    hostedToolkit = std::move(toolkit);
}

int RunProgram()
{
    int status = 1;
    StartProgram([&status](int ended) { status = ended; });
    return status;
}
