// The module driven through its exports, with records laid out as the host lays them out.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "ChipHarness.h"
#include "PictureComparison.h"
#include "plugin/Exports.h"

namespace {

TEST(Exports, SpecificationWritesItsValuesAndNothingBeyond) {
  BYTE abRecord[128];
  // The fill value marks bytes that were never written. The last checked DWORD starts at 0x44,
  // which is 68, and ends at byte 71, so bytes 72 to 127 must still hold 0xCC.
  std::memset(abRecord, 0xCC, sizeof(abRecord));
  EXPECT_EQ(DrawExSpecification(reinterpret_cast<PluginSpecInfo *>(abRecord)), 0);
  const auto dword = [&](int nOffset) {
    // Puts the bytes together in little-endian order without an aligned read. The top byte is
    // widened to DWORD before its shift, because shifting a value of 0x80 or more by 24 as an int
    // would reach the sign bit.
    return abRecord[nOffset] | abRecord[nOffset + 1] << 8 | abRecord[nOffset + 2] << 16 |
           static_cast<DWORD>(abRecord[nOffset + 3]) << 24;
  };
  EXPECT_EQ(dword(0), 0x100u);
  EXPECT_EQ(dword(4), 0x100u);
  // "Orvo カレンダー" in code page 932.
  const BYTE abName[] = {'O',  'r',  'v',  'o',  ' ',  0x83, 0x4A, 0x83,
                         0x8C, 0x83, 0x93, 0x83, 0x5F, 0x81, 0x5B, 0x00};
  // Sixteen bytes are compared, the terminating zero included, so a longer name that merely starts
  // the same way fails.
  EXPECT_EQ(std::memcmp(abRecord + 8, abName, sizeof(abName)), 0);
  EXPECT_EQ(dword(0x3C), 0x81u);
  EXPECT_EQ(dword(0x40), 2u);
  EXPECT_EQ(dword(0x44), 0x38u);
  for (int i = 72; i < 128; ++i)
    EXPECT_EQ(abRecord[i], 0xCC) << "byte " << i;
  EXPECT_EQ(DrawExSpecification(NULL), 0);
}

// A host passes these whatever arguments it likes and removes them again itself.
template <typename... Args>
int CallWith(int (*pfnExport)(void), Args... args) {
  // Casts the export to a function type built from the arguments actually passed, so one helper
  // serves every argument list. The step through void (*)(void) is the form GCC accepts without a
  // function-cast warning.
  return reinterpret_cast<int (*)(Args...)>(reinterpret_cast<void (*)(void)>(pfnExport))(args...);
}

TEST(Exports, FixedAnswersWhateverTheArguments) {
  EXPECT_EQ(GetTimerSpan(), -1);
  EXPECT_EQ(CallWith(GetTimerSpan, 12345), -1);
  EXPECT_EQ(CallWith(DoDrawExMenu, 1, 2, 3), 0);
  EXPECT_EQ(CallWith(DoTimer, 7), 0);
  EXPECT_EQ(CallWith(ExchangeSendString, nullptr, nullptr), 0);
  EXPECT_EQ(CallWith(GetDrawExMenu, nullptr, 5), 0);
  EXPECT_EQ(CallWith(GetMemoString, nullptr, nullptr, 0), 0);
  EXPECT_EQ(CallWith(MouseClik, nullptr, 1, 2, 3), 0);
  EXPECT_EQ(CallWith(Resize, nullptr, nullptr, 10, 20), 0);
  EXPECT_EQ(UnInitializeChip(NULL), 0);
}

// A chip created, measured, painted, saved, reloaded, zoomed and destroyed as a host does.
class ExportsChipTest : public ::testing::Test {
 protected:
  static constexpr int kWidth = 260;
  static constexpr int kHeight = 200;

  // The initialisers run in the order of declaration, so m_today is set up before the window. The
  // window is destroyed in the destructor body, while m_today still exists.
  ExportsChipTest()
      : m_today(2003, 11, 3),
        m_hWnd(CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, kWidth, kHeight, NULL, NULL, NULL, NULL)) {}
  ~ExportsChipTest() override { DestroyWindow(m_hWnd); }

  std::vector<COLORREF> Draw(CCalendarChip *pChip) {
    // The picture is returned as a flat vector of kWidth * kHeight pixels, and a non-zero result
    // from DrawChip is reported without stopping the paint.
    return PaintInto(kWidth, kHeight, [&](HDC hDC) { EXPECT_EQ(DrawChip(pChip, m_hWnd, hDC), 0); }).m_acr;
  }

  FixedToday m_today;
  HWND m_hWnd;
};

TEST_F(ExportsChipTest, LifeCycle) {
  CHostChip host("0");
  CCalendarChip *pChip = NULL;
  ASSERT_EQ(InitializeChip(&pChip, m_hWnd, &host.m_info), 0);
  ASSERT_NE(pChip, nullptr);

  int anSize[2] = {-1, -1};
  EXPECT_EQ(CalcDefaultRect(pChip, 0, anSize), 0);
  EXPECT_GT(anSize[0], 100);
  EXPECT_GT(anSize[1], 100);

  const std::vector<COLORREF> acrFirst = Draw(pChip);
  EXPECT_EQ(std::count(acrFirst.begin(), acrFirst.end(), kUnpainted), 0) << "pixels left unpainted";
  // The area is 260 * 200 = 52000 pixels, so more than 26000 must show the background colour. A
  // chip that floods the area with something else fails here although it leaves no pixel
  // unpainted.
  EXPECT_GT(std::count(acrFirst.begin(), acrFirst.end(), kBack), kWidth * kHeight / 2) << "background";

  // Zoom off drops the drawing objects; painting lays the chip out again and paints the same.
  Zoom(pChip, m_hWnd, FALSE);
  EXPECT_TRUE(SamePicture(kWidth, Draw(pChip), acrFirst));
  Zoom(pChip, m_hWnd, TRUE);
  EXPECT_TRUE(SamePicture(kWidth, Draw(pChip), acrFirst));

  // Saved with another text colour, read back by a second chip.
  host.m_info.crText = RGB(0, 0, 200);
  // Update has to come before GetSaveData and the later paints, because the changed record reaches
  // the existing chip through this call.
  EXPECT_EQ(Update(pChip, m_hWnd, &host.m_info), TRUE);
  // The block starts with no bytes, so GetSaveData has to grow it. It gets the address of the
  // handle, and the code below uses whatever handle is there afterwards.
  HGLOBAL hData = GlobalAlloc(GMEM_MOVEABLE, 0);
  EXPECT_EQ(GetSaveData(pChip, 0, &hData), 1);
  ASSERT_NE(hData, nullptr);
  CHostChip second("0");
  second.m_info.crText = RGB(0, 0, 200);
  second.m_info.pSaveData = static_cast<BYTE *>(GlobalLock(hData));
  CCalendarChip *pSecond = NULL;
  EXPECT_EQ(InitializeChip(&pSecond, m_hWnd, &second.m_info), 0);
  // The block stays locked while InitializeChip reads through pSaveData and is freed before the
  // second chip first paints. The pictures can therefore match only if the chip needs nothing from
  // the host's block after its creation.
  GlobalUnlock(hData);
  GlobalFree(hData);
  EXPECT_TRUE(SamePicture(kWidth, Draw(pSecond), Draw(pChip)));
  EXPECT_FALSE(SamePicture(kWidth, Draw(pChip), acrFirst)) << "the text colour changed the picture";

  EXPECT_EQ(UnInitializeChip(pSecond), 0);
  EXPECT_EQ(UnInitializeChip(pChip), 0);
}

TEST_F(ExportsChipTest, NullChipsAndRecordsAreIgnored) {
  int anSize[2] = {-1, -1};
  EXPECT_EQ(CalcDefaultRect(NULL, 0, anSize), 0);
  // The -1 put there beforehand shows that a null chip leaves the host's size array untouched.
  EXPECT_EQ(anSize[0], -1);
  EXPECT_EQ(DrawChip(NULL, m_hWnd, NULL), 0);
  EXPECT_EQ(Update(NULL, m_hWnd, NULL), TRUE);
  Zoom(NULL, m_hWnd, TRUE);
  HGLOBAL hData = NULL;
  EXPECT_EQ(GetSaveData(NULL, 0, &hData), 0);
  EXPECT_EQ(InitializeChip(NULL, m_hWnd, NULL), 0);

  CCalendarChip *pChip = NULL;
  // A null record still yields a chip, unlike the null chip pointer above, so this chip has to be
  // destroyed as usual.
  EXPECT_EQ(InitializeChip(&pChip, m_hWnd, NULL), 0);
  ASSERT_NE(pChip, nullptr);
  EXPECT_EQ(CalcDefaultRect(pChip, 0, NULL), 0);
  EXPECT_EQ(GetSaveData(pChip, 0, NULL), 0);
  EXPECT_EQ(UnInitializeChip(pChip), 0);
}

}  // namespace
