// The prefix the cross-built tests run in: Japanese code page, the Japanese system faces mapped
// to fonts that exist, and a display for real windows. Failures here explain failures elsewhere.
#include <windows.h>

#include <gtest/gtest.h>

#include "TestFont.h"

#include <set>
#include <string>

namespace {

TEST(WinePrefix, AnsiCodePageIsJapanese) { EXPECT_EQ(GetACP(), 932u); }

// Width of a Japanese text in the face as Wine realises it.
class WinePrefixFaces : public ::testing::Test {
 protected:
  void SetUp() override { m_hdc = CreateCompatibleDC(nullptr); }
  void TearDown() override { DeleteDC(m_hdc); }

  SIZE Extent(const char *pszFace) {
    const LOGFONTA lf = MakeFont(pszFace, -16);
    HFONT hFont = CreateFontIndirectA(&lf);
    HGDIOBJ hOld = SelectObject(m_hdc, hFont);
    const std::string strText = "Orvo カレンダー 2003年 iiiWWW";
    SIZE size{};
    GetTextExtentPoint32A(m_hdc, strText.c_str(), static_cast<int>(strText.size()), &size);
    SelectObject(m_hdc, hOld);
    DeleteObject(hFont);
    return size;
  }

  HDC m_hdc = nullptr;
};

TEST_F(WinePrefixFaces, SystemFacesAreTheIpaFonts) {
  const SIZE sizeGothic = Extent("IPAGothic");
  const SIZE sizePGothic = Extent("IPAPGothic");
  // Monospaced and proportional faces must tell apart, or the comparisons below prove nothing.
  ASSERT_NE(sizeGothic.cx, sizePGothic.cx);
  EXPECT_EQ(Extent("ＭＳ ゴシック").cx, sizeGothic.cx);
  EXPECT_EQ(Extent("ＭＳ Ｐゴシック").cx, sizePGothic.cx);
  EXPECT_EQ(Extent("ＭＳ ゴシック").cy, sizeGothic.cy);
  // The system dialog faces, which the property sheet's frame is measured in.
  EXPECT_EQ(Extent("MS Shell Dlg").cx, sizePGothic.cx);
  EXPECT_EQ(Extent("MS UI Gothic").cx, sizePGothic.cx);
}

TEST(WinePrefix, WindowsOpenOnTheDisplay) {
  HWND hwnd = CreateWindowExA(0, "STATIC", "", WS_POPUP | WS_VISIBLE, 0, 0, 200, 120, nullptr,
                              nullptr, GetModuleHandleA(nullptr), nullptr);
  ASSERT_NE(hwnd, nullptr);
  RECT rc{};
  GetClientRect(hwnd, &rc);
  EXPECT_EQ(rc.right, 200);
  EXPECT_EQ(rc.bottom, 120);
  HDC hdc = GetDC(hwnd);
  EXPECT_NE(hdc, nullptr);
  ReleaseDC(hwnd, hdc);
  DestroyWindow(hwnd);
}

}  // namespace

namespace {

int CALLBACK CollectFace(const LOGFONTA *plf, const TEXTMETRICA *, DWORD, LPARAM lParam) {
  reinterpret_cast<std::set<std::string> *>(lParam)->insert(plf->lfFaceName);
  return 1;
}

// The font dialog lists the faces that enumerate; substitutes alone do not.
TEST(WinePrefix, SystemFacesEnumerateForTheFontDialog) {
  HDC hdc = GetDC(nullptr);
  LOGFONTA lf{};
  lf.lfCharSet = DEFAULT_CHARSET;
  std::set<std::string> faces;
  EnumFontFamiliesExA(hdc, &lf, CollectFace, reinterpret_cast<LPARAM>(&faces), 0);
  ReleaseDC(nullptr, hdc);
  EXPECT_EQ(faces.count("ＭＳ ゴシック"), 1u);
  EXPECT_EQ(faces.count("ＭＳ Ｐゴシック"), 1u);
  // Window frames draw their glyphs (the close box) in Wine's own face.
  EXPECT_EQ(faces.count("Marlett"), 1u);
}

}  // namespace
