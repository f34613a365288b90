/*
 * Runs the modal colour dialog directly on the caller's colour variable.
 */
#include "dialogs/ColorChoice.h"

void PickColor(COLORREF &cr) {
  CColorDialog dlg(cr, 0);
  if (dlg.DoModal() == IDOK) cr = dlg.GetColor();
}
