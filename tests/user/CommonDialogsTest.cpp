// Message boxes and the colour, font and file dialogs, answered through their controls as a
// scripted user answers them: the box's text and icon, the buttons' results, the colour from
// the custom-colour edits, the size from the size list, the name from the file-name field.
#include <gtest/gtest.h>
#include <windows.h>
#include <commdlg.h>

#include <string>

#include "DialogDriver.h"
#include "KnownDifference.h"
#include "ShownColour.h"

namespace {

constexpr int kMessageText = 0xFFFF;
constexpr int kMessageIcon = 0x440;

std::string TextOf(HWND hWnd) {
  char text[256] = "";
  GetWindowTextA(hWnd, text, sizeof text);
  return text;
}

TEST(MessageBox, ShowsItsTextCaptionAndIconAndGivesTheButtonsResult) {
  const struct {
    UINT type;
    int button;
    HICON icon;
  } cases[] = {
      {MB_OK | MB_ICONINFORMATION, IDOK, LoadIconA(nullptr, IDI_ASTERISK)},
      {MB_OKCANCEL | MB_ICONEXCLAMATION, IDCANCEL, LoadIconA(nullptr, IDI_EXCLAMATION)},
      {MB_YESNO | MB_ICONQUESTION, IDNO, LoadIconA(nullptr, IDI_QUESTION)},
  };
  for (const auto &c : cases) {
    std::string text, caption;
    HICON icon = nullptr;
    CDialogDriver driver({[&](HWND box) {
      text = TextOf(GetDlgItem(box, kMessageText));
      caption = TextOf(box);
      icon = reinterpret_cast<HICON>(SendDlgItemMessageA(box, kMessageIcon, STM_GETICON, 0, 0));
      CDialogDriver::Click(box, c.button);
      return true;
    }});
    EXPECT_EQ(MessageBoxA(nullptr, "現在、ここで設定できるオプションはありません。", "OrvoCalDxl", c.type), c.button);
    EXPECT_EQ(text, "現在、ここで設定できるオプションはありません。");
    EXPECT_EQ(caption, "OrvoCalDxl");
    EXPECT_EQ(icon, c.icon) << c.type;
  }
}

TEST(ColorDialog, GivesTheColourOfTheCustomColourEdits) {
  COLORREF custom[16] = {};
  CHOOSECOLORA cc{};
  cc.lStructSize = sizeof cc;
  cc.rgbResult = RGB(1, 2, 3);
  cc.lpCustColors = custom;
  cc.Flags = CC_RGBINIT;
  CDialogDriver driver({[](HWND dlg) {
                          CDialogDriver::Click(dlg, 0x2CF);
                          return true;
                        },
                        [](HWND dlg) {
                          if (!IsWindowVisible(GetDlgItem(dlg, 0x2C2))) return false;
                          SetDlgItemTextA(dlg, 0x2C2, "10");
                          SetDlgItemTextA(dlg, 0x2C3, "20");
                          SetDlgItemTextA(dlg, 0x2C4, "30");
                          CDialogDriver::Click(dlg, IDOK);
                          return true;
                        }});
  ASSERT_TRUE(ChooseColorA(&cc));
  EXPECT_EQ(Shown(cc.rgbResult), Shown(RGB(10, 20, 30)));
}

TEST(FontDialog, GivesTheSizeChosenInTheSizeList) {
  LOGFONTA lf{};
  lf.lfHeight = -12;
  lf.lfWeight = FW_NORMAL;
  CHOOSEFONTA cf{};
  cf.lStructSize = sizeof cf;
  cf.lpLogFont = &lf;
  cf.Flags = CF_SCREENFONTS | CF_INITTOLOGFONTSTRUCT;
  CDialogDriver driver({[](HWND dlg) {
    if (!GetDlgItem(dlg, 0x472)) return false;
    // Picked in the list as a user picks it: the selection, then the list's notification.
    HWND size = GetDlgItem(dlg, 0x472);
    SendMessageA(size, CB_SELECTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>("12"));
    SendMessageA(dlg, WM_COMMAND, MAKEWPARAM(0x472, CBN_SELCHANGE), reinterpret_cast<LPARAM>(size));
    CDialogDriver::Click(dlg, IDOK);
    return true;
  }});
  ASSERT_TRUE(ChooseFontA(&cf));
  EXPECT_EQ(lf.lfHeight, -16);  // 12 points at 96 dots per inch
  EXPECT_EQ(cf.iPointSize, 120);
}

TEST(FileDialog, GivesTheFullNameOfWhatWasTyped) {
  const struct {
    const char *typed;
    const char *chosen;
    ETestPlatform differsOn;
  } cases[] = {
      {"chosen.bmp", "chosen.bmp", ETestPlatform::kNone},
      {"chosen", "chosen.bmp", ETestPlatform::kWine},  // the default extension
  };
  for (const auto &c : cases) {
    char file[MAX_PATH] = "start.bmp";
    OPENFILENAMEA ofn{};
    ofn.lStructSize = sizeof ofn;
    ofn.lpstrFilter = "Bitmaps (*.bmp)\0*.bmp\0All files\0*.*\0";
    ofn.lpstrFile = file;
    ofn.nMaxFile = sizeof file;
    ofn.lpstrDefExt = "bmp";
    ofn.Flags = OFN_HIDEREADONLY | OFN_EXPLORER;
    std::string initial;
    CDialogDriver driver({[&](HWND dlg) {
      if (!GetDlgItem(dlg, 0x47C)) return false;
      initial = TextOf(GetDlgItem(dlg, 0x47C));
      SetDlgItemTextA(dlg, 0x47C, c.typed);
      CDialogDriver::Click(dlg, IDOK);
      return true;
    }});
    ASSERT_TRUE(GetOpenFileNameA(&ofn)) << c.typed;
    EXPECT_EQ(initial, "start.bmp");
    KNOWN_DIFFERENCE(c.differsOn, "Wine's open dialog adds no default extension")
      EXPECT_EQ(std::string(file + ofn.nFileOffset), c.chosen);
    EXPECT_GT(ofn.nFileOffset, 0) << "a full name has a folder";
  }
}

}  // namespace
