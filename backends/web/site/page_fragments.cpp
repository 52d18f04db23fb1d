// What the site's page and manifest say of the form, from the form itself:
// its window description read by the framework, its fonts as the web
// toolkit sets them. Run under the build's Node.js, it prints one part:
//
//   page_fragments face-colour    the form's colour, as a colour value
//   page_fragments faces-style    the end of the page's #faces rule and a rule for each font
//   page_fragments faces-text     what #faces holds
#include "backends/headless/headless_backend.h"
#include "backends/web/site/colour_value.h"
#include "backends/web/site/faces_markup.h"
#include "backends/web/site/form_faces.h"
#include "backends/web/web_fonts.h"
#include "counter/counter.h"
#include "framework/runtime.h"

#include <cstdio>
#include <exception>
#include <stdexcept>
#include <string>
#include <string_view>

namespace {

std::string Part(std::string_view part, const TForm& form)
{
    if (part == "face-colour")
        return fw::web::ColourValue(form.Color());
    if (part == "faces-style")
        return fw::web::FacesStyle(fw::web::CssFontFamily(form.Font().Name), fw::web::CaptionFonts(form));
    if (part == "faces-text")
        return fw::web::FacesText(fw::web::CaptionFonts(form));
    throw std::invalid_argument("no such part: " + std::string(part));
}

}

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fputs("usage: page_fragments face-colour|faces-style|faces-text\n", stderr);
        return 2;
    }
    // The form is made as the program makes it, on a toolkit that shows
    // nothing.
    fw::headless::HeadlessBackend backend;
    fw::InitRuntime(backend, backend);
    int status = 0;
    try {
        TForm1 form(nullptr);
        std::string text = Part(argv[1], form);
        std::fwrite(text.data(), 1, text.size(), stdout);
        std::fputc('\n', stdout);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "page_fragments: %s\n", error.what());
        status = 1;
    }
    fw::ShutdownRuntime();
    return status;
}
