// With ORVOCAL_STANDIN_REPORT set, what the stand-in does not handle is said once on stderr.
// Its own executable: the setting is read when the first report is made.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdlib>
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

}  // namespace
