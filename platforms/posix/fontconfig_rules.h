#pragma once

namespace fw::posix {

// A face's package may turn hinting off (the CJK faces do: their outlines
// are drawn for it), but a toolkit may read only the hint style. Said in
// the style as well, the face is drawn as its package asks, and its glyphs
// skip the auto-hinter, which is costly for faces of tens of thousands of
// glyphs. Added to fontconfig's current configuration.
void HonourUnhintedFaces();

}
