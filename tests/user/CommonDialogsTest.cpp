// Message boxes and the colour, font and file dialogs, answered through their controls as a
// scripted user answers them: the box's text and icon, the buttons' results, the colour from
// the custom-colour edits, the size from the size list, the name from the file-name field.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <windows.h>
#include <commdlg.h>

#include <string>

#include "PlayedSteps.h"
#include "KnownDifference.h"
#include "ShownColour.h"

namespace {

// Scenario lines are UTF-8, while the texts given to the API are in the ANSI code page.
std::string Utf8(const char8_t *psz) { return reinterpret_cast<const char *>(psz); }

TEST(MessageBox, ShowsItsTextCaptionAndIconAndGivesTheButtonsResult) {
  const struct {
    UINT type;
    const char *pszIcon;
    const char *pszAnswer;
    int nResult;
  } cases[] = {
      {MB_OK | MB_ICONINFORMATION, "information", "ok", IDOK},
      {MB_OKCANCEL | MB_ICONEXCLAMATION, "warning", "cancel", IDCANCEL},
      {MB_YESNO | MB_ICONQUESTION, "question", "no", IDNO},
  };
  for (const auto &c : cases) {
    int nResult = 0;
    EXPECT_TRUE(Played("message box",
                       {Utf8(u8"expect message \"現在、ここで設定できるオプションはありません。\""),
                        "expect caption OrvoCalDxl", std::string("expect icon ") + c.pszIcon,
                        std::string("answer ") + c.pszAnswer},
                       [&] { return MessageBoxA(nullptr, "現在、ここで設定できるオプションはありません。", "OrvoCalDxl", c.type); },
                       nResult))
        << c.type;
    EXPECT_EQ(nResult, c.nResult) << c.type;
  }
}

// A failed step still ends the run where the close box cannot close the box.
TEST(MessageBox, AFailedStepEndsABoxWithoutCancel) {
  for (UINT type : {MB_YESNO, MB_ABORTRETRYIGNORE}) {
    int nResult = 0;
    const testing::AssertionResult played =
        Played("box", {"expect message other"}, [&] { return MessageBoxA(nullptr, "text", "caption", type); }, nResult);
    EXPECT_FALSE(played) << type;
    EXPECT_THAT(played.message(), testing::HasSubstr("box:1: expected the message \"other\", got \"text\"")) << type;
    EXPECT_EQ(nResult, IDCANCEL) << type;
  }
}

TEST(ColorDialog, GivesTheColourOfTheCustomColourEdits) {
  COLORREF custom[16] = {};
  CHOOSECOLORA cc{};
  cc.lStructSize = sizeof cc;
  cc.rgbResult = RGB(1, 2, 3);
  cc.lpCustColors = custom;
  cc.Flags = CC_RGBINIT;
  int nResult = 0;
  // The custom part opens first; then red, green and blue.
  EXPECT_TRUE(Played("colour", {"click 0x2cf", "set 0x2c2 10", "set 0x2c3 20", "set 0x2c4 30", "ok"},
                     [&] { return ChooseColorA(&cc); }, nResult));
  ASSERT_EQ(nResult, TRUE);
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
  int nResult = 0;
  // Picked in the list as a user picks it: the selection, then the list's notification.
  EXPECT_TRUE(Played("font", {"pick 0x472 text 12", "ok"}, [&] { return ChooseFontA(&cf); }, nResult));
  ASSERT_EQ(nResult, TRUE);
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
    int nResult = 0;
    EXPECT_TRUE(Played("file", {"expect text 0x47c start.bmp", std::string("set 0x47c ") + c.typed, "ok"},
                       [&] { return GetOpenFileNameA(&ofn); }, nResult))
        << c.typed;
    ASSERT_EQ(nResult, TRUE) << c.typed;
    KNOWN_DIFFERENCE(c.differsOn, "Wine's open dialog adds no default extension")
      EXPECT_EQ(std::string(file + ofn.nFileOffset), c.chosen);
    EXPECT_GT(ofn.nFileOffset, 0) << "a full name has a folder";
  }
}

}  // namespace
