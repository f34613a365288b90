// The system's property sheet measures its pages in the font of its own frame, the one its
// dialog template names, while a page lays itself out in the font of its template. A page in
// another font can then pass the page area, so the sheet hands such a page a copy of its
// template in the frame's font.
#pragma once

#include <windows.h>
#include <commctrl.h>

#include <cstdint>
#include <vector>

// Points psp at a copy of its template in the frame's font, kept in arrTemplateCopy, when the
// template names another font (or none). psp stays as it was when the page or the system's
// template cannot be read.
void AfxSetPageToSheetFont(PROPSHEETPAGEA &psp, std::vector<uint32_t> &arrTemplateCopy);
