// The initial items of a dialog's combo boxes, which the resource script lists per dialog in a
// resource of type "COMBOITEMS" named by the dialog's id. Its bytes, repeated per item: the
// control id (16 bits, little-endian, not 0), then the item's UTF-8 text and a zero byte; a
// control id of 0 ends the list. Items keep the script's order.
#pragma once

#include <windows.h>

#include "afx/CString.h"

#include <vector>

#define AFX_RT_COMBOITEMS "COMBOITEMS"

class CDialogInitItem {
 public:
  UINT m_nControlId;
  CString m_strText;  // in the ANSI code page
};

// Reads one list. A damaged list (cut short, a text that is no UTF-8) gives FALSE and no items.
BOOL AfxParseDialogInitItems(const BYTE *pData, DWORD cbData, std::vector<CDialogInitItem> &items);

// Reads the items of dialog nDialogId in hInstance; a dialog without any gives TRUE and none.
BOOL AfxLoadDialogInitItems(HINSTANCE hInstance, UINT nDialogId, std::vector<CDialogInitItem> &items);
