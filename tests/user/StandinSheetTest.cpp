// The stand-in's property sheet where the real one is undefined (comctl32 under Wine faults on
// a null page handle): a handle that is no page refuses the sheet, as a page record that makes
// no page does, and the pages handed over with it are released all the same.
#include <gtest/gtest.h>
#include <windows.h>
#include <commctrl.h>

#include "TemplateBuilder.h"

namespace {

int g_nReleasedPages = 0;

UINT CALLBACK CountReleases(HWND, UINT uMsg, LPPROPSHEETPAGEA) {
  if (uMsg == PSPCB_RELEASE) ++g_nReleasedPages;
  return 1;
}

INT_PTR CALLBACK QuietProc(HWND, UINT uMsg, WPARAM, LPARAM) { return uMsg == WM_INITDIALOG; }

TEST(StandinSheet, AHandleThatIsNoPageRefusesTheSheetAndThePagesHandedOverGo) {
  CTemplateBuilder t(WS_CHILD | WS_CAPTION, 100, 50, u"page");
  PROPSHEETPAGEA page{};
  page.dwSize = sizeof page;
  page.dwFlags = PSP_DLGINDIRECT | PSP_USECALLBACK;
  page.pResource = t.Get();
  page.pfnDlgProc = QuietProc;
  page.pfnCallback = CountReleases;
  for (int nBad : {0, 1, 2}) {  // where the handle that is no page goes
    HPROPSHEETPAGE handles[3] = {};
    for (int i = 0; i < 3; ++i) {
      if (i == nBad) continue;
      handles[i] = CreatePropertySheetPageA(&page);
      ASSERT_NE(handles[i], nullptr);
    }
    if (nBad == 2) handles[2] = reinterpret_cast<HPROPSHEETPAGE>(&page);  // a pointer, but to no page
    g_nReleasedPages = 0;
    PROPSHEETHEADERA header{};
    header.dwSize = sizeof header;
    header.dwFlags = PSH_MODELESS;
    header.nPages = 3;
    header.phpage = handles;
    EXPECT_EQ(PropertySheetA(&header), -1) << nBad;
    EXPECT_EQ(g_nReleasedPages, 2) << nBad;
  }
}

}  // namespace
