/*
 * Groups the captions of a form's controls by the font they are drawn in, passing over components
 * that are not controls or have no caption.
 */
#include "backends/web/site/form_faces.h"

#include "backends/web/web_fonts.h"
#include "kit/font_rules.h"

#include <algorithm>

namespace fw::web {

std::vector<CaptionFont> CaptionFonts(const TForm& form)
{
    std::vector<CaptionFont> fonts;
    for (int i = 0; i < form.ComponentCount(); ++i) {
        const auto* control = dynamic_cast<const TControl*>(form.Components(i));
        if (!control || control->Caption().Length() == 0)
            continue;
        const TFont& font = control->Font();
        CaptionFont shown{CssFontFamily(font.Name), CharacterPixelsToSet(font.Height), font.Bold, font.Italic, {}};
        // Compared as converted for CSS, so descriptions that come out alike share one entry. A
        // linear search over a vector keeps the order of first use.
        auto same = [&shown](const CaptionFont& known) {
            return known.family == shown.family && known.pixels == shown.pixels && known.bold == shown.bold
                && known.italic == shown.italic;
        };
        auto found = std::find_if(fonts.begin(), fonts.end(), same);
        if (found == fonts.end())
            found = fonts.insert(fonts.end(), std::move(shown));
        found->captions.push_back(control->Caption().ToUtf8());
    }
    return fonts;
}

}
