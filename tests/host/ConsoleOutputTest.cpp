// orvocal.exe on a console of code page 932: its Japanese output reads as typed, which the bytes
// of UTF-8 written to the console would not. The test gets a console of its own, runs orvocal on
// it and reads back what the console shows.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

namespace {

std::wstring Widen(const char *pszUtf8) {
  const int nChars = MultiByteToWideChar(CP_UTF8, 0, pszUtf8, -1, nullptr, 0);
  std::wstring strWide(static_cast<size_t>(nChars > 0 ? nChars : 1), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, pszUtf8, -1, strWide.data(), nChars);
  strWide.resize(strWide.size() - 1);
  return strWide;
}

// Every cell of the console's screen buffer, row after row.
std::wstring ConsoleText() {
  HANDLE hOut = CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                            OPEN_EXISTING, 0, nullptr);
  CONSOLE_SCREEN_BUFFER_INFO info{};
  std::wstring strText;
  if (hOut != INVALID_HANDLE_VALUE && GetConsoleScreenBufferInfo(hOut, &info)) {
    const DWORD nCells = static_cast<DWORD>(info.dwSize.X) * static_cast<DWORD>(info.dwSize.Y);
    strText.assign(nCells, L' ');
    DWORD nRead = 0;
    ReadConsoleOutputCharacterW(hOut, strText.data(), nCells, COORD{0, 0}, &nRead);
    strText.resize(nRead);
  }
  if (hOut != INVALID_HANDLE_VALUE) CloseHandle(hOut);
  return strText;
}

int RunOnConsole(std::wstring strCommandLine) {
  STARTUPINFOW si{};
  si.cb = sizeof si;
  PROCESS_INFORMATION pi{};
  if (!CreateProcessW(nullptr, strCommandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi))
    return -1;
  DWORD dwExit = static_cast<DWORD>(-1);
  WaitForSingleObject(pi.hProcess, 60000);
  GetExitCodeProcess(pi.hProcess, &dwExit);
  CloseHandle(pi.hThread);
  CloseHandle(pi.hProcess);
  return static_cast<int>(dwExit);
}

}  // namespace

TEST(ConsoleOutput, JapaneseTextReadsOnACodePage932Console) {
  FreeConsole();
  ASSERT_TRUE(AllocConsole());
  ASSERT_EQ(GetConsoleOutputCP(), 932u);
  const std::wstring strProgram = Widen(ORVOCAL_PATH);
  const std::wstring strPlugin = Widen(ORVOCAL_PLUGIN_PATH);
  EXPECT_EQ(RunOnConsole(L"\"" + strProgram + L"\" info --plugin \"" + strPlugin + L"\""), 0);
  // A message on standard error, naming a file whose name is Japanese.
  EXPECT_EQ(RunOnConsole(L"\"" + strProgram + L"\" settings " + Widen(reinterpret_cast<const char *>(u8"無い.blk"))),
            1);
  const std::wstring strShown = ConsoleText();
  FreeConsole();
  EXPECT_NE(strShown.find(Widen(reinterpret_cast<const char *>(u8"name:    Orvo カレンダー"))), std::wstring::npos);
  EXPECT_NE(strShown.find(Widen(reinterpret_cast<const char *>(u8"orvocal: ")) + L"cannot"), std::wstring::npos)
      << "no message";
  EXPECT_NE(strShown.find(Widen(reinterpret_cast<const char *>(u8"無い.blk"))), std::wstring::npos);
}
