#include "ProcessRun.h"

#include <windows.h>

namespace {

// Invalid UTF-8 (a test's stray byte) arrives as U+FFFD: a wide command line cannot hold it.
std::wstring Widen(const std::string &strUtf8) {
  if (strUtf8.empty()) return std::wstring();
  const int nBytes = static_cast<int>(strUtf8.size());
  const int nChars = MultiByteToWideChar(CP_UTF8, 0, strUtf8.data(), nBytes, nullptr, 0);
  if (nChars <= 0) return std::wstring();
  std::wstring strWide(static_cast<size_t>(nChars), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, strUtf8.data(), nBytes, strWide.data(), nChars);
  return strWide;
}

// Quoted so that CommandLineToArgvW and the C runtime give the program back exactly strArg.
std::wstring QuoteArgument(const std::wstring &strArg) {
  std::wstring strQuoted = L"\"";
  size_t nBackslashes = 0;
  for (wchar_t c : strArg) {
    if (c == L'\\') {
      ++nBackslashes;
      continue;
    }
    // Backslashes double only in front of a quote, which gets one of its own.
    strQuoted.append(c == L'"' ? 2 * nBackslashes + 1 : nBackslashes, L'\\');
    strQuoted.push_back(c);
    nBackslashes = 0;
  }
  strQuoted.append(2 * nBackslashes, L'\\');
  strQuoted.push_back(L'"');
  return strQuoted;
}

HANDLE CreateOutputFile(const std::filesystem::path &path) {
  SECURITY_ATTRIBUTES sa = {sizeof sa, nullptr, TRUE};
  return CreateFileW(path.wstring().c_str(), GENERIC_WRITE, FILE_SHARE_READ, &sa, CREATE_ALWAYS,
                     FILE_ATTRIBUTE_NORMAL, nullptr);
}

HANDLE OpenInputFile(const std::filesystem::path &path) {
  SECURITY_ATTRIBUTES sa = {sizeof sa, nullptr, TRUE};
  return CreateFileW(path.wstring().c_str(), GENERIC_READ, FILE_SHARE_READ, &sa, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL,
                     nullptr);
}

}  // namespace

int RunProgram(const std::string &strProgram, const std::vector<std::string> &args, const std::filesystem::path &dir,
               const std::filesystem::path &out, const std::filesystem::path &err) {
  return RunProgram(strProgram, args, dir, "NUL", out, err);
}

int RunProgram(const std::string &strProgram, const std::vector<std::string> &args, const std::filesystem::path &dir,
               const std::filesystem::path &in, const std::filesystem::path &out, const std::filesystem::path &err) {
  // Under Wine the first window of a session starts the desktop's process, which keeps the
  // standard error of the program that caused it open: caused here, that is the test's own,
  // not the file of a run, which could then not be removed.
  GetDesktopWindow();
  std::wstring strCommandLine = QuoteArgument(Widen(strProgram));
  for (const std::string &arg : args) strCommandLine += L" " + QuoteArgument(Widen(arg));
  HANDLE hIn = OpenInputFile(in);
  HANDLE hOut = CreateOutputFile(out);
  HANDLE hErr = CreateOutputFile(err);
  int nExit = -1;
  if (hIn != INVALID_HANDLE_VALUE && hOut != INVALID_HANDLE_VALUE && hErr != INVALID_HANDLE_VALUE) {
    STARTUPINFOW si{};
    si.cb = sizeof si;
    si.dwFlags = STARTF_USESTDHANDLES;
    si.hStdInput = hIn;
    si.hStdOutput = hOut;
    si.hStdError = hErr;
    PROCESS_INFORMATION pi{};
    if (CreateProcessW(nullptr, strCommandLine.data(), nullptr, nullptr, TRUE, 0, nullptr, dir.wstring().c_str(), &si,
                       &pi)) {
      DWORD dwExit = 0;
      if (WaitForSingleObject(pi.hProcess, 1000 * kKillAfterSeconds) == WAIT_OBJECT_0) {
        if (GetExitCodeProcess(pi.hProcess, &dwExit)) nExit = static_cast<int>(dwExit);
      } else {
        TerminateProcess(pi.hProcess, 1);
        WaitForSingleObject(pi.hProcess, INFINITE);
      }
      CloseHandle(pi.hThread);
      CloseHandle(pi.hProcess);
    }
  }
  if (hIn != INVALID_HANDLE_VALUE) CloseHandle(hIn);
  if (hOut != INVALID_HANDLE_VALUE) CloseHandle(hOut);
  if (hErr != INVALID_HANDLE_VALUE) CloseHandle(hErr);
  return nExit;
}
