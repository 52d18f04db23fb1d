#include "backends/web/web_platform.h"

#include "backends/web/js_text.h"
#include "kit/code_page.h"

// The page's half, in platform.js.
extern "C" {
void counter_read_local_clock(int* fields);
char* counter_regional_time_separator(void);
char* counter_script_file_name(void);
void counter_report_failure(const char* text);
}

namespace fw::web {

LocalTime WebPlatform::ReadLocalTime()
{
    int fields[7] = {};
    counter_read_local_clock(fields);
    return {fields[0], fields[1], fields[2], fields[3], fields[4], fields[5], fields[6]};
}

std::optional<std::string> WebPlatform::TimeSeparatorText()
{
    std::optional<std::string> text = TakeText(counter_regional_time_separator());
    // One that code page 950 cannot hold is none, which the framework
    // replaces as it does a separator it cannot use.
    return text ? code_page::FromUtf8(*text) : std::nullopt;
}

std::string WebPlatform::ExecutableName()
{
    return TakeText(counter_script_file_name()).value_or("");
}

void WebPlatform::ReportStartFailure(const AnsiString& message)
{
    counter_report_failure(message.ToUtf8().c_str());
}

}

std::unique_ptr<fw::Platform> fw::NewPlatform()
{
    return std::make_unique<web::WebPlatform>();
}
