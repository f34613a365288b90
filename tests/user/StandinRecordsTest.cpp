// What only the stand-in has: without anybody to answer, modal windows end as Cancel ends them,
// and what they showed is recorded for tests.
#include <gtest/gtest.h>
#include <windows.h>
#include <commctrl.h>
#include <commdlg.h>
#include <standin/standin.h>

#include <string>

#include "TemplateBuilder.h"
#include "ShownColour.h"

namespace {

// These tests open message boxes, common dialogs, a dialog and a sheet with nobody to answer, and
// check that each ends as if cancelled. The windows shown are then read back by index, oldest
// first, through StandinGetShown. The record outlasts a single call, so a test that counts entries
// clears it before opening anything. EndingProc closes its window on OK or Cancel.
INT_PTR CALLBACK EndingProc(HWND hDlg, UINT uMsg, WPARAM wParam, LPARAM) {
  if (uMsg == WM_INITDIALOG) return TRUE;
  if (uMsg == WM_COMMAND && (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL)) {
    EndDialog(hDlg, LOWORD(wParam));
    return TRUE;
  }
  return FALSE;
}

TEST(StandinRecords, AnUnansweredMessageBoxEndsAsCancelAndIsRecorded) {
  StandinClearShown();
  HWND owner = CreateWindowExA(0, "STATIC", "", WS_POPUP | WS_VISIBLE, 0, 0, 10, 10, nullptr, nullptr, nullptr,
                               nullptr);
  EXPECT_EQ(MessageBoxA(owner, "本文", "題", MB_OK | MB_ICONINFORMATION), IDCANCEL);
  EXPECT_EQ(MessageBoxA(owner, "どちら", "題", MB_YESNO), IDNO);  // no Cancel: its last answer
  ASSERT_EQ(StandinShownCount(), 2);
  StandinShownWindow shown{};
  ASSERT_TRUE(StandinGetShown(0, &shown));
  EXPECT_EQ(shown.kind, STANDIN_SHOWN_MESSAGEBOX);
  EXPECT_STREQ(shown.text, "本文");
  EXPECT_STREQ(shown.caption, "題");
  EXPECT_EQ(shown.flags, static_cast<UINT>(MB_OK | MB_ICONINFORMATION));
  EXPECT_EQ(shown.owner, owner);
  EXPECT_EQ(shown.result, IDCANCEL);
  // Two windows were shown, so index 2 is the first one past the end and must be refused.
  EXPECT_FALSE(StandinGetShown(2, &shown));
  // The owner must be usable again once its message boxes have ended.
  EXPECT_TRUE(IsWindowEnabled(owner));
  DestroyWindow(owner);
}

TEST(StandinRecords, CommonDialogsRecordTheirInitialValues) {
  StandinClearShown();
  COLORREF custom[16] = {};
  CHOOSECOLORA cc{};
  cc.lStructSize = sizeof cc;
  cc.rgbResult = RGB(9, 8, 7);
  cc.lpCustColors = custom;
  cc.Flags = CC_RGBINIT;
  EXPECT_FALSE(ChooseColorA(&cc));
  EXPECT_EQ(CommDlgExtendedError(), 0u);
  LOGFONTA lf{};
  lf.lfHeight = -16;
  std::string("ＭＳ ゴシック").copy(lf.lfFaceName, sizeof lf.lfFaceName - 1);
  CHOOSEFONTA cf{};
  cf.lStructSize = sizeof cf;
  cf.lpLogFont = &lf;
  cf.rgbColors = RGB(1, 2, 3);
  cf.Flags = CF_SCREENFONTS | CF_INITTOLOGFONTSTRUCT | CF_EFFECTS;
  EXPECT_FALSE(ChooseFontA(&cf));
  char file[MAX_PATH] = "背景.bmp";
  OPENFILENAMEA ofn{};
  ofn.lStructSize = sizeof ofn;
  ofn.lpstrFilter = "ビットマップ\0*.bmp\0";
  ofn.lpstrFile = file;
  ofn.nMaxFile = sizeof file;
  ofn.lpstrDefExt = "bmp";
  EXPECT_FALSE(GetOpenFileNameA(&ofn));
  ASSERT_EQ(StandinShownCount(), 3);
  StandinShownWindow shown{};
  StandinGetShown(0, &shown);
  EXPECT_EQ(shown.kind, STANDIN_SHOWN_COLOR);
  EXPECT_EQ(Shown(shown.color), Shown(RGB(9, 8, 7)));
  StandinGetShown(1, &shown);
  EXPECT_EQ(shown.kind, STANDIN_SHOWN_FONT);
  EXPECT_STREQ(shown.font.lfFaceName, "ＭＳ ゴシック");
  EXPECT_EQ(shown.font.lfHeight, -16);
  EXPECT_EQ(Shown(shown.color), Shown(RGB(1, 2, 3)));
  StandinGetShown(2, &shown);
  EXPECT_EQ(shown.kind, STANDIN_SHOWN_OPENFILE);
  EXPECT_STREQ(shown.text, "背景.bmp");
  EXPECT_STREQ(shown.detail, "ビットマップ|*.bmp|;bmp");
  EXPECT_EQ(shown.result, FALSE);
}

TEST(StandinRecords, UnansweredDialogsAndSheetsEndAsCancel) {
  CTemplateBuilder t(WS_POPUP | WS_CAPTION | WS_VISIBLE, 100, 50, u"alone");
  t.Item(0x80, BS_DEFPUSHBUTTON | WS_TABSTOP, IDOK, 5, 5, 40, 14, u"OK");
  EXPECT_EQ(DialogBoxIndirectParamA(nullptr, t.Get(), nullptr, EndingProc, 0), IDCANCEL);
  PROPSHEETPAGEA page{};
  page.dwSize = sizeof page;
  page.dwFlags = PSP_DLGINDIRECT;
  // The page reads the same template memory as the dialog above, so the builder must live until
  // the sheet has ended.
  page.pResource = t.Get();
  page.pfnDlgProc = EndingProc;
  PROPSHEETHEADERA header{};
  header.dwSize = sizeof header;
  header.dwFlags = PSH_PROPSHEETPAGE;
  header.nPages = 1;
  header.ppsp = &page;
  // A modal sheet gives 0 when it is cancelled.
  EXPECT_EQ(PropertySheetA(&header), 0);
  // Ending is not enough: the dialog, the sheet and its page must also have been destroyed.
  EXPECT_EQ(StandinLiveWindows(), 0);
}

}  // namespace
