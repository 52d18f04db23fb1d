#include "backends/web/web_platform.h"

#include "backends/web/js_text.h"
#include "framework/code_page.h"

#include <emscripten.h>

namespace {

EM_JS(void, read_local_clock, (int* fields), {
  var now = new Date();
  var values = [now.getFullYear(), now.getMonth() + 1, now.getDate(),
                now.getHours(), now.getMinutes(), now.getSeconds(), now.getMilliseconds()];
  for (var i = 0; i < values.length; ++i) HEAP32[(fields >> 2) + i] = values[i];
});

// What stands between the hour and the minute of a 24-hour time in the
// browser's regional format: empty where nothing does, null where the
// hour is not followed by the minute or Intl is missing.
EM_JS(char*, regional_time_separator, (), {
  try {
    var parts = new Intl.DateTimeFormat(undefined, {hour: 'numeric', minute: 'numeric', hourCycle: 'h23'})
                    .formatToParts(new Date(2000, 0, 1, 13, 45));
    for (var i = 0; i < parts.length; ++i) {
      if (parts[i].type !== 'hour') continue;
      var next = i + 1;
      var between = "";
      if (next < parts.length && parts[next].type === 'literal') between = parts[next++].value;
      if (next < parts.length && parts[next].type === 'minute') return counterNewText(between);
      return 0;
    }
  } catch (e) {
  }
  return 0;
});

EM_JS(char*, script_file_name, (), {
  var path = counterScriptAddress.split("?")[0].split("#")[0];
  var name = path.slice(Math.max(path.lastIndexOf("/"), path.lastIndexOf(String.fromCharCode(92))) + 1);
  try {
    name = decodeURIComponent(name);
  } catch (e) {
  }
  return counterNewText(name);
});

EM_JS(void, report_failure, (const char* text), {
  console.error(UTF8ToString(text));
});

}

namespace fw::web {

LocalTime WebPlatform::ReadLocalTime()
{
    int fields[7] = {};
    read_local_clock(fields);
    return {fields[0], fields[1], fields[2], fields[3], fields[4], fields[5], fields[6]};
}

std::optional<std::string> WebPlatform::TimeSeparatorText()
{
    std::optional<std::string> text = TakeText(regional_time_separator());
    // One that code page 950 cannot hold is none, which the framework
    // replaces as it does a separator it cannot use.
    return text ? code_page::FromUtf8(*text) : std::nullopt;
}

std::string WebPlatform::ExecutableName()
{
    return TakeText(script_file_name()).value_or("");
}

void WebPlatform::ReportStartFailure(const AnsiString& message)
{
    report_failure(message.ToUtf8().c_str());
}

}

std::unique_ptr<fw::Platform> fw::NewPlatform()
{
    return std::make_unique<web::WebPlatform>();
}
