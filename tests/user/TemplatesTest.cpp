// Our own templates in the dialog manager, in both builds: the About box takes the focus on its
// one button and ends as its buttons, Esc and the close box say; every settings page opens in a
// sheet with the items its template lists and the caption it carries.
#include <gtest/gtest.h>
#include <windows.h>
#include <commctrl.h>

#include "dialogtemplate/DialogTemplateReader.h"

#include <string>
#include <vector>

#include "PlayedSteps.h"
#include "res/resource.h"

namespace {

// The tests load the program's own dialog resources and run them for real. The About box runs
// modally, so a CDialogDriver answers it from inside its loop and the result is compared with the
// answer given. The settings pages open in one modeless sheet, and what each page shows is
// compared with the same template as parsed by ReadDialogTemplate. Expected captions and items are
// thus read from the resources, not repeated here.
INT_PTR CALLBACK AboutProc(HWND hDlg, UINT uMsg, WPARAM wParam, LPARAM) {
  if (uMsg == WM_INITDIALOG) return TRUE;
  if (uMsg == WM_COMMAND && (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL)) {
    EndDialog(hDlg, LOWORD(wParam));
    return TRUE;
  }
  return FALSE;
}

TEST(Templates, TheAboutBoxFocusesItsButtonAndEndsAsAsked) {
  const struct {
    const char *pszAnswer;
    int nResult;
  } cases[] = {{"ok", IDOK}, {"key esc", IDCANCEL}, {"close", IDCANCEL}};
  auto show = [] {
    return static_cast<int>(
        DialogBoxParamA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDD_ABOUTBOX), nullptr, AboutProc, 0));
  };
  for (const auto &c : cases) {
    int nResult = 0;
    EXPECT_TRUE(Played("about", {"expect focus 1", c.pszAnswer}, show, nResult)) << c.pszAnswer;
    EXPECT_EQ(nResult, c.nResult) << c.pszAnswer;
  }
}

// Answering 0 to every notification lets the sheet leave and show pages freely.
INT_PTR CALLBACK QuietPageProc(HWND hDlg, UINT uMsg, WPARAM, LPARAM) {
  if (uMsg == WM_INITDIALOG) return TRUE;
  if (uMsg == WM_NOTIFY) {
    SetWindowLongPtrA(hDlg, DWLP_MSGRESULT, 0);
    return TRUE;
  }
  return FALSE;
}

DialogTemplate ReadTemplate(UINT id) {
  DialogTemplate t;
  HMODULE module = GetModuleHandleA(nullptr);
  HRSRC resource = FindResourceA(module, MAKEINTRESOURCEA(id), MAKEINTRESOURCEA(5));
  const void *bytes = resource ? LockResource(LoadResource(module, resource)) : nullptr;
  // A fatal assertion needs a function that returns void, so a failure is only noted here and the
  // caller gets the template as far as it was read.
  EXPECT_TRUE(bytes && ReadDialogTemplate(bytes, SizeofResource(module, resource), t)) << id;
  return t;
}

// The length is passed explicitly, so the conversion writes no ending zero. The zeroed buffer and
// the one byte held back supply it, and an empty text comes out as an empty string.
std::string Ansi(const std::u16string &text) {
  std::vector<WCHAR> wide(text.begin(), text.end());
  char buffer[256] = "";
  WideCharToMultiByte(CP_ACP, 0, wide.data(), static_cast<int>(wide.size()), buffer, sizeof buffer - 1, nullptr,
                      nullptr);
  return buffer;
}

BOOL CALLBACK CountChild(HWND, LPARAM lParam) {
  ++*reinterpret_cast<int *>(lParam);
  return TRUE;
}

TEST(Templates, EverySettingsPageOpensInASheetWithItsItemsAndCaption) {
  const UINT ids[] = {IDD_SETTINGS_GENERAL, IDD_SETTINGS_APPEARANCE, IDD_SETTINGS_YEAR_MONTH,
                      IDD_SETTINGS_WEEKDAY, IDD_SETTINGS_DATE,       IDD_SETTINGS_HOLIDAY};
  PROPSHEETPAGEA pages[6] = {};
  for (int i = 0; i < 6; ++i) {
    pages[i].dwSize = sizeof pages[i];
    pages[i].hInstance = GetModuleHandleA(nullptr);
    // With no flags set, the sheet loads the page by this resource id from hInstance. The order of
    // ids is also the tab order that the loop below relies on.
    pages[i].pszTemplate = MAKEINTRESOURCEA(ids[i]);
    pages[i].pfnDlgProc = QuietPageProc;
  }
  PROPSHEETHEADERA header{};
  header.dwSize = sizeof header;
  header.dwFlags = PSH_PROPSHEETPAGE | PSH_NOAPPLYNOW | PSH_MODELESS;
  header.pszCaption = "settings";
  header.nPages = 6;
  header.ppsp = pages;
  const INT_PTR result = PropertySheetA(&header);
  ASSERT_NE(result, -1);
  HWND sheet = reinterpret_cast<HWND>(result);
  HWND tab = PropSheet_GetTabControl(sheet);
  for (int i = 0; i < 6; ++i) {
    SCOPED_TRACE(ids[i]);
    const DialogTemplate t = ReadTemplate(ids[i]);
    char title[64] = "";
    TCITEMA item{};
    item.mask = TCIF_TEXT;
    item.pszText = title;
    item.cchTextMax = sizeof title;
    SendMessageA(tab, TCM_GETITEMA, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&item));
    EXPECT_EQ(title, Ansi(t.caption));
    // A page is created only when first shown, so it must be selected before its window and
    // controls can be examined.
    ASSERT_TRUE(PropSheet_SetCurSel(sheet, nullptr, i));
    HWND page = PropSheet_GetCurrentPageHwnd(sheet);
    int children = 0;
    // The walk covers all descendants, so a control that made child windows of its own would raise
    // the count above the number of items.
    EnumChildWindows(page, CountChild, reinterpret_cast<LPARAM>(&children));
    EXPECT_EQ(children, static_cast<int>(t.items.size()));
    for (const DialogItem &expected : t.items) {
      // Several items may share the id 0xFFFF, so looking it up would not tell them apart; the
      // count above covers them.
      if (expected.id == 0xFFFF) continue;
      EXPECT_NE(GetDlgItem(page, expected.id), nullptr) << expected.id;
    }
  }
  // A modeless sheet stays until it is destroyed by the one who opened it.
  DestroyWindow(sheet);
}

}  // namespace
