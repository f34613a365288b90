// The colour buttons of the pages: the system's colour dialog on one colour of the page.
#pragma once

#include <afx.h>

// Opens on cr; OK puts the chosen colour there, anything else leaves it.
void PickColor(COLORREF &cr);
