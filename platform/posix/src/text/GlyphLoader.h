// Loading one glyph of a realised font as GDI would draw it: hinted at the font's size, with
// synthetic bold and italic applied to the outline.
#pragma once
#include "text/Face.h"

namespace standin::text {

// Loads the glyph into the face's slot (face.ftFace->glyph). False when there is no outline;
// the slot is then unusable until the next load.
bool LoadStyledGlyph(const Face &face, FT_UInt index);

// One glyph measured without rendering it: the same advance and box RenderGlyph gives, no
// coverage. A glyph that cannot be loaded measures 0 and has an empty box.
Glyph MeasureGlyph(const Face &face, FT_UInt index);

// Advance and rendered coverage of one glyph. A glyph that cannot be loaded measures 0 and
// draws nothing; so does one whose coverage would be unreasonably large.
Glyph RenderGlyph(const Face &face, FT_UInt index);

}  // namespace standin::text
