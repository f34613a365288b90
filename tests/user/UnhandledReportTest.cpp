// With ORVOCAL_STANDIN_REPORT set, what the stand-in does not handle, and an exception one of its
// window procedures keeps from leaving, is said once on stderr.
// Its own executable: the setting is read when the first report is made.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace {

size_t Occurrences(const std::string &text, const std::string &what) {
  size_t count = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++count;
  return count;
}

TEST(UnhandledReport, AnUnhandledMessageAndStyleAreSaidOnce) {
  setenv("ORVOCAL_STANDIN_REPORT", "1", 1);
  testing::internal::CaptureStderr();
  HWND button = CreateWindowExA(0, "Button", "", BS_OWNERDRAW, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
  ASSERT_NE(button, nullptr);
  SendMessageA(button, BM_SETIMAGE, 0, 0);
  SendMessageA(button, BM_SETIMAGE, 0, 0);
  DestroyWindow(button);
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_EQ(Occurrences(said, "Button does not handle message 0x00f7"), 1u) << said;
  EXPECT_EQ(Occurrences(said, "Button does not implement style bits 0x0000000b"), 1u) << said;
}

LRESULT CALLBACK ThrowingParentProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) {
  if (uMsg == WM_COMMAND) throw std::runtime_error("the parent's handler failed");
  return DefWindowProcA(hWnd, uMsg, wParam, lParam);
}

// The button's notification reaches a parent that throws: the button's procedure answers 0.
TEST(UnhandledReport, AnExceptionAStandInProcedureKeepsInIsSaidOnce) {
  setenv("ORVOCAL_STANDIN_REPORT", "1", 1);
  WNDCLASSA wc{};
  wc.lpfnWndProc = ThrowingParentProc;
  wc.lpszClassName = "ThrowingParent";
  ASSERT_NE(RegisterClassA(&wc), 0);
  HWND parent = CreateWindowExA(0, "ThrowingParent", "", WS_POPUP, 0, 0, 50, 50, nullptr, nullptr, nullptr, nullptr);
  HWND button = CreateWindowExA(0, "Button", "", WS_CHILD | BS_PUSHBUTTON, 0, 0, 10, 10, parent, nullptr, nullptr,
                                nullptr);
  ASSERT_NE(button, nullptr);
  testing::internal::CaptureStderr();
  EXPECT_EQ(SendMessageA(button, BM_CLICK, 0, 0), 0);
  EXPECT_EQ(SendMessageA(button, BM_CLICK, 0, 0), 0);
  const std::string said = testing::internal::GetCapturedStderr();
  DestroyWindow(parent);
  EXPECT_EQ(Occurrences(said, "a window procedure answered 0 for an exception: the parent's handler failed"), 1u)
      << said;
}

}  // namespace
