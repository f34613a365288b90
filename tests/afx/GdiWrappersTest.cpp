// Contexts, selections and drawing objects that give themselves back.
#include <gtest/gtest.h>

#include <afx.h>

#include <string>

namespace {

// A deleted object or context is no longer one: describing it fails.
bool IsLiveFont(HGDIOBJ hObject) {
  // GetObject returns the number of bytes it stored, so a full LOGFONT means a live font, while a
  // deleted handle gives 0.
  LOGFONT lf = {};
  return GetObjectA(hObject, sizeof(lf), &lf) == static_cast<int>(sizeof(lf));
}

TEST(GdiWrappers, ObjectsDeleteThemselvesAndWhatTheyAreGivenInstead) {
  LOGFONT lf = {};
  lf.lfHeight = -12;
  HGDIOBJ hFirst = NULL;
  HGDIOBJ hSecond = NULL;
  {
    CFont font;
    EXPECT_EQ(font.GetSafeHandle(), nullptr);
    EXPECT_FALSE(font.DeleteObject()) << "nothing held";
    ASSERT_TRUE(font.CreateFontIndirect(&lf));
    hFirst = font.GetSafeHandle();
    // Creating on an object that already holds a font replaces and deletes it, unlike Attach,
    // which refuses. The handles are copied out because the object no longer knows the old one.
    ASSERT_TRUE(font.CreateFontIndirect(&lf));
    hSecond = font.GetSafeHandle();
    EXPECT_FALSE(IsLiveFont(hFirst)) << "replaced, so deleted";
    EXPECT_TRUE(IsLiveFont(hSecond));
  }
  EXPECT_FALSE(IsLiveFont(hSecond)) << "deleted with its object";

  CBrush brush;
  ASSERT_TRUE(brush.CreateSolidBrush(RGB(1, 2, 3)));
  // Detach empties the object, so its destructor has nothing to delete and the caller must do it.
  HGDIOBJ hBrush = brush.Detach();
  EXPECT_EQ(brush.GetSafeHandle(), nullptr);
  EXPECT_TRUE(DeleteObject(hBrush)) << "detached, so still the caller's";
}

TEST(GdiWrappers, SelectionPutsBackWhatItReplacedAndSelectsNothingWithoutAnObject) {
  CDC dc;
  ASSERT_TRUE(dc.CreateCompatibleDC(NULL));
  CPen pen;
  ASSERT_TRUE(pen.CreatePen(PS_SOLID, 0, RGB(9, 9, 9)));
  // A new context starts with a stock pen; this is the one that must be back after the block.
  const HGDIOBJ hStockPen = GetCurrentObject(dc, OBJ_PEN);
  {
    // The selection ends before pen and dc do. That order matters, since GDI does not properly
    // delete a pen that is still selected into a context.
    CSelectedObject selected(dc, pen);
    EXPECT_TRUE(selected.IsSelected());
    EXPECT_EQ(GetCurrentObject(dc, OBJ_PEN), pen.GetSafeHandle());
  }
  EXPECT_EQ(GetCurrentObject(dc, OBJ_PEN), hStockPen);
  {
    // With either the object or the context missing nothing is selected, so the destructors have
    // nothing to put back and the stock pen stays current.
    CSelectedObject none(dc, NULL);
    EXPECT_FALSE(none.IsSelected());
    CSelectedObject nowhere(NULL, pen);
    EXPECT_FALSE(nowhere.IsSelected());
  }
  EXPECT_EQ(GetCurrentObject(dc, OBJ_PEN), hStockPen);
}

TEST(GdiWrappers, ContextsGoWithTheirObjects) {
  HDC hMemory = NULL;
  {
    CDC dc;
    ASSERT_TRUE(dc.CreateCompatibleDC(NULL));
    // Kept as a plain handle, to be asked about once its owner is gone.
    hMemory = dc;
    // A memory context has a small default bitmap from the start, so a current bitmap shows that
    // the context is alive.
    EXPECT_NE(GetCurrentObject(hMemory, OBJ_BITMAP), nullptr);
  }
  EXPECT_EQ(GetCurrentObject(hMemory, OBJ_BITMAP), nullptr) << "deleted";

  // A system window class, so none has to be registered. The window must outlive the client
  // context, which is why it is destroyed only after the block.
  HWND hWnd = CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 40, 30, NULL, NULL, NULL, NULL);
  {
    CClientDC dc(hWnd);
    ASSERT_NE(dc.GetSafeHdc(), nullptr);
    EXPECT_NE(GetCurrentObject(dc, OBJ_FONT), nullptr);
  }
  DestroyWindow(hWnd);
}

size_t Occurrences(const std::string &text, const std::string &what) {
  size_t count = 0;
  // Moves on by one character, so overlapping matches count too: "aa" is found twice in "aaa".
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++count;
  return count;
}

// A held handle cannot be known to be the object's to give back (a context may come from GetDC
// or CreateCompatibleDC), so Attach on a full object refuses, keeps what it holds and leaves the
// new handle to its caller; the refusal is said once however often it happens.
TEST(GdiWrappers, AttachToAnObjectThatHoldsAHandleFailsAndIsSaidOnce) {
  LOGFONT lf = {};
  lf.lfHeight = -12;
  CFont font;
  ASSERT_TRUE(font.CreateFontIndirect(&lf));
  const HGDIOBJ hHeld = font.GetSafeHandle();
  const HFONT hOther = CreateFontIndirectA(&lf);
  CDC dc;
  ASSERT_TRUE(dc.CreateCompatibleDC(NULL));
  const HDC hHeldDC = dc;
  const HDC hOtherDC = CreateCompatibleDC(NULL);
  // Captures only the attach calls. Each class is refused twice, and each message must still
  // appear once.
  testing::internal::CaptureStderr();
  for (int i = 0; i < 2; ++i) {
    EXPECT_FALSE(font.Attach(hOther));
    EXPECT_FALSE(dc.Attach(hOtherDC));
  }
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_EQ(font.GetSafeHandle(), hHeld);
  EXPECT_TRUE(IsLiveFont(hHeld));
  // Deleting succeeds only if the refused Attach neither deleted the handle nor kept it selected
  // anywhere.
  EXPECT_TRUE(DeleteObject(hOther)) << "still the caller's";
  EXPECT_EQ(dc.GetSafeHdc(), hHeldDC);
  EXPECT_NE(GetCurrentObject(hHeldDC, OBJ_BITMAP), nullptr) << "the held context lives";
  EXPECT_TRUE(DeleteDC(hOtherDC)) << "still the caller's";
  EXPECT_EQ(Occurrences(said, "afx: CGdiObject::Attach refused: the object already holds a drawing object"), 1u)
      << said;
  EXPECT_EQ(Occurrences(said, "afx: CDC::Attach refused: the object already holds a context"), 1u) << said;
}

}  // namespace
