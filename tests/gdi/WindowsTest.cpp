// The stand-in's windows and screen: windows of a given size whose contexts draw into
// the window's own surface, and a screen of 96 dpi at 32 bits per pixel.
#include <gtest/gtest.h>
#include <standin/standin.h>
#include <windows.h>

#include "Canvas.h"
#include "HandleFaults.h"

namespace {

HWND MakeChipWindow(int width, int height) {
  return CreateWindowExA(0, "STATIC", "chip", WS_CHILD, 0, 0, width, height, nullptr, nullptr, nullptr, nullptr);
}

TEST(Windows, StaticWindowHasItsClientSizeUntilDestroyed) {
  ExpectHandleFaults(1);  // the second DestroyWindow
  const int before = StandinLiveWindows();
  HWND hwnd = MakeChipWindow(211, 129);
  ASSERT_NE(hwnd, nullptr);
  EXPECT_EQ(StandinLiveWindows(), before + 1);
  EXPECT_TRUE(IsWindow(hwnd));
  RECT rc{-1, -1, -1, -1};
  ASSERT_TRUE(GetClientRect(hwnd, &rc));
  EXPECT_EQ(rc.left, 0);
  EXPECT_EQ(rc.top, 0);
  EXPECT_EQ(rc.right, 211);
  EXPECT_EQ(rc.bottom, 129);
  ASSERT_TRUE(MoveWindow(hwnd, 0, 0, 300, 200, TRUE));
  GetClientRect(hwnd, &rc);
  EXPECT_EQ(rc.right, 300);
  EXPECT_EQ(rc.bottom, 200);
  ASSERT_TRUE(SetWindowPos(hwnd, nullptr, 0, 0, 50, 40, SWP_NOMOVE | SWP_NOZORDER));
  GetClientRect(hwnd, &rc);
  EXPECT_EQ(rc.right, 50);
  EXPECT_EQ(rc.bottom, 40);
  EXPECT_TRUE(DestroyWindow(hwnd));
  EXPECT_FALSE(IsWindow(hwnd));
  EXPECT_FALSE(GetClientRect(hwnd, &rc));
  EXPECT_FALSE(DestroyWindow(hwnd));
  EXPECT_EQ(GetDC(hwnd), nullptr);
  EXPECT_EQ(StandinLiveWindows(), before);
}

TEST(Windows, SendingToADestroyedWindowIsAFaultAndAPostedMessageIsDropped) {
  ExpectHandleFaults(2);
  HWND hwnd = MakeChipWindow(4, 4);
  HWND hTaken = MakeChipWindow(4, 4);
  PostMessageA(hwnd, WM_USER, 0, 0);
  PostMessageA(hTaken, WM_USER, 0, 0);
  MSG taken{};
  ASSERT_TRUE(PeekMessageA(&taken, hTaken, 0, 0, PM_REMOVE));
  const LONG nFaults = StandinHandleFaults();
  DestroyWindow(hwnd);
  DestroyWindow(hTaken);
  // The queue lets go of the first; the second, already taken, is dispatched to nobody.
  MSG msg{};
  EXPECT_FALSE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));
  EXPECT_EQ(DispatchMessageA(&taken), 0);
  EXPECT_EQ(SendMessageA(nullptr, WM_USER, 0, 0), 0);
  EXPECT_EQ(StandinHandleFaults(), nFaults);
  EXPECT_EQ(SendMessageA(hwnd, WM_USER, 0, 0), 0);
  EXPECT_EQ(StandinHandleFaults(), nFaults + 1);
  EXPECT_FALSE(DestroyWindow(hwnd));
  EXPECT_EQ(StandinHandleFaults(), nFaults + 2);
}

TEST(Windows, ClassNamesIgnoreCaseAndUnknownOnesFail) {
  for (const char *name : {"static", "Static", "STATIC"}) {
    HWND hwnd = MakeChipWindow(4, 4);
    HWND other = CreateWindowExA(0, name, "", 0, 0, 0, 4, 4, nullptr, nullptr, nullptr, nullptr);
    EXPECT_NE(other, nullptr) << name;
    DestroyWindow(other);
    DestroyWindow(hwnd);
  }
  for (const char *name : {"NoSuchClass", "", "STATICX"}) {
    EXPECT_EQ(CreateWindowExA(0, name, "", 0, 0, 0, 4, 4, nullptr, nullptr, nullptr, nullptr), nullptr) << name;
  }
  EXPECT_EQ(CreateWindowExA(0, nullptr, "", 0, 0, 0, 4, 4, nullptr, nullptr, nullptr, nullptr), nullptr);
  EXPECT_EQ(CreateWindowExA(0, reinterpret_cast<LPCSTR>(0x8001), "", 0, 0, 0, 4, 4, nullptr, nullptr, nullptr,
                            nullptr),
            nullptr);
}

TEST(Windows, WindowContextDrawsIntoTheWindow) {
  HWND hwnd = MakeChipWindow(6, 5);
  HDC hdc = GetDC(hwnd);
  ASSERT_NE(hdc, nullptr);
  SetBkColor(hdc, RGB(30, 60, 90));
  RECT rc{1, 1, 4, 3};
  ExtTextOutA(hdc, 0, 0, ETO_OPAQUE, &rc, "", 0, nullptr);
  ReleaseDC(hwnd, hdc);
  // A second context of the same window sees the same pixels.
  HDC again = GetDC(hwnd);
  Canvas canvas(6, 5);
  BitBlt(canvas.Dc(), 0, 0, 6, 5, again, 0, 0, SRCCOPY);
  EXPECT_EQ(canvas.Count(rc, RGB(30, 60, 90)), 6);
  EXPECT_EQ(canvas.CountOtherOutside(rc, RGB(0, 0, 0)), 0);  // a new window is black
  // A window's context holds no bitmap of its own.
  HBITMAP hbm = CreateCompatibleBitmap(again, 2, 2);
  EXPECT_EQ(SelectObject(again, hbm), nullptr);
  DeleteObject(hbm);
  ReleaseDC(hwnd, again);
  DestroyWindow(hwnd);
}

TEST(Windows, ScreenIsNinetySixDpiTrueColour) {
  HDC screen = GetDC(nullptr);
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(GetDeviceCaps(screen, LOGPIXELSY), 96);
  EXPECT_EQ(GetDeviceCaps(screen, LOGPIXELSX), 96);
  EXPECT_EQ(GetDeviceCaps(screen, BITSPIXEL), 32);
  EXPECT_EQ(GetDeviceCaps(screen, PLANES), 1);
  EXPECT_EQ(GetDeviceCaps(screen, HORZRES), 1920);
  EXPECT_EQ(GetDeviceCaps(screen, VERTRES), 1080);
  // A memory context made from it reports the same device.
  HDC memory = CreateCompatibleDC(screen);
  EXPECT_EQ(GetDeviceCaps(memory, LOGPIXELSY), 96);
  DeleteDC(memory);
  EXPECT_EQ(ReleaseDC(nullptr, screen), 1);
  EXPECT_EQ(GetDeviceCaps(screen, LOGPIXELSY), 0);  // released: no longer a context
}

}  // namespace
