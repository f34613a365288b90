#include "HostPlatform.h"

#include "Utf8Path.h"

#include <windows.h>
#include <shellapi.h>

#include <climits>
#include <cstdio>
#include <filesystem>

namespace {

constexpr UINT kCodePage932 = 932;

// False for bytes that are not text of the code page.
bool MultiByteToWide(UINT nCodePage, const std::string &strText, std::wstring &strWide) {
  if (strText.empty()) {
    strWide.clear();
    return true;
  }
  if (strText.size() > INT_MAX) return false;
  const int nBytes = static_cast<int>(strText.size());
  const int nChars = MultiByteToWideChar(nCodePage, MB_ERR_INVALID_CHARS, strText.data(), nBytes, nullptr, 0);
  if (nChars <= 0) return false;
  std::wstring result(static_cast<size_t>(nChars), L'\0');
  if (MultiByteToWideChar(nCodePage, MB_ERR_INVALID_CHARS, strText.data(), nBytes, result.data(), nChars) != nChars)
    return false;
  strWide = std::move(result);
  return true;
}

// False for a character the code page has no exact mapping for.
bool WideToMultiByte(UINT nCodePage, const std::wstring &strWide, std::string &strText) {
  if (strWide.empty()) {
    strText.clear();
    return true;
  }
  if (strWide.size() > INT_MAX) return false;
  const int nChars = static_cast<int>(strWide.size());
  // UTF-8 maps every character but takes neither flag nor default; code pages report a
  // character they had to replace.
  const bool bUtf8 = nCodePage == CP_UTF8;
  const DWORD dwFlags = bUtf8 ? WC_ERR_INVALID_CHARS : WC_NO_BEST_FIT_CHARS;
  BOOL bDefaultUsed = FALSE;
  BOOL *pbDefaultUsed = bUtf8 ? nullptr : &bDefaultUsed;
  const int nBytes = WideCharToMultiByte(nCodePage, dwFlags, strWide.data(), nChars, nullptr, 0, nullptr, pbDefaultUsed);
  if (nBytes <= 0 || bDefaultUsed) return false;
  std::string result(static_cast<size_t>(nBytes), '\0');
  if (WideCharToMultiByte(nCodePage, dwFlags, strWide.data(), nChars, result.data(), nBytes, nullptr, pbDefaultUsed) !=
          nBytes ||
      bDefaultUsed)
    return false;
  strText = std::move(result);
  return true;
}

bool Convert(UINT nFrom, UINT nTo, const std::string &strIn, std::string &strOut) {
  std::wstring strWide;
  return MultiByteToWide(nFrom, strIn, strWide) && WideToMultiByte(nTo, strWide, strOut);
}

}  // namespace

// main's arguments are in the ANSI code page, which loses every character outside it (and is
// 932, not UTF-8, under a Japanese locale); the wide command line holds what was typed.
std::vector<std::string> CommandArguments(int, char **) {
  std::vector<std::string> args;
  int nArgs = 0;
  LPWSTR *ppszArgs = CommandLineToArgvW(GetCommandLineW(), &nArgs);
  if (!ppszArgs) return args;
  for (int i = 1; i < nArgs; ++i) {
    std::string strUtf8;
    // A lone surrogate has no UTF-8 form; the replacement matches no option and no month.
    if (!WideToMultiByte(CP_UTF8, ppszArgs[i], strUtf8)) strUtf8 = "\uFFFD";
    args.push_back(strUtf8);
  }
  LocalFree(ppszArgs);
  return args;
}

// The wide name: the ANSI one loses every character outside code page 932.
std::string ExecutableDirectory() {
  std::wstring strPath(32768, L'\0');
  const DWORD nLength = GetModuleFileNameW(nullptr, strPath.data(), static_cast<DWORD>(strPath.size()));
  if (nLength == 0 || nLength >= strPath.size()) return std::string();
  strPath.resize(nLength);
  return PathUtf8(std::filesystem::path(strPath).parent_path());
}

bool Utf8ToCp932(const std::string &strUtf8, std::string &strCp932) {
  return Convert(CP_UTF8, kCodePage932, strUtf8, strCp932);
}

bool Cp932ToUtf8(const std::string &strCp932, std::string &strUtf8) {
  return Convert(kCodePage932, CP_UTF8, strCp932, strUtf8);
}

namespace {

std::wstring WidePath(const std::string &strPath) { return Utf8Path(strPath).wstring(); }

// In UTF-8 like the rest of the line it goes into: the ANSI form is code page 932 here.
std::string SystemReason(DWORD dwError) {
  wchar_t szMessage[256] = L"";
  const DWORD n = FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, dwError, 0,
                                 szMessage, sizeof szMessage / sizeof szMessage[0], nullptr);
  std::wstring strWide(szMessage, n);
  while (!strWide.empty() && (strWide.back() == L'\n' || strWide.back() == L'\r' || strWide.back() == L'.'))
    strWide.pop_back();
  std::string strMessage;
  if (!WideToMultiByte(CP_UTF8, strWide, strMessage)) strMessage.clear();
  return strMessage.empty() ? "error " + std::to_string(dwError) : strMessage;
}

// The volume and index of the file a path names, read through a handle that asks no access.
bool IdentifyFile(const std::wstring &strPath, BY_HANDLE_FILE_INFORMATION &info) {
  HANDLE h = CreateFileW(strPath.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                         OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (h == INVALID_HANDLE_VALUE) return false;
  const bool bOk = GetFileInformationByHandle(h, &info) != 0;
  CloseHandle(h);
  return bOk;
}

bool SameIdentity(const BY_HANDLE_FILE_INFORMATION &a, const BY_HANDLE_FILE_INFORMATION &b) {
  return a.dwVolumeSerialNumber == b.dwVolumeSerialNumber && a.nFileIndexHigh == b.nFileIndexHigh &&
         a.nFileIndexLow == b.nFileIndexLow;
}

std::wstring FolderOf(const std::string &strPath) {
  const std::filesystem::path folder = Utf8Path(strPath).parent_path();
  return folder.empty() ? std::wstring(L".") : folder.wstring();
}

}  // namespace

bool ReadRegularFile(const std::string &strPath, size_t nMaxBytes, std::vector<unsigned char> &bytes,
                     std::string &strReason) {
  // Opening never waits: a pipe's server answers at once or not at all.
  HANDLE h = CreateFileW(WidePath(strPath).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                         OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h == INVALID_HANDLE_VALUE) {
    strReason = SystemReason(GetLastError());
    return false;
  }
  std::vector<unsigned char> content;
  bool bOk = false;
  if (GetFileType(h) != FILE_TYPE_DISK) {
    strReason = "not a regular file";
  } else {
    unsigned char buffer[65536];
    for (;;) {
      DWORD n = 0;
      if (!ReadFile(h, buffer, sizeof buffer, &n, nullptr)) {
        strReason = SystemReason(GetLastError());
        break;
      }
      if (n == 0) {
        bOk = true;
        break;
      }
      if (content.size() + n > nMaxBytes) {
        strReason = "larger than " + std::to_string(nMaxBytes) + " bytes";
        break;
      }
      content.insert(content.end(), buffer, buffer + n);
    }
  }
  CloseHandle(h);
  if (bOk) bytes = std::move(content);
  return bOk;
}

bool NameSameFile(const std::string &strA, const std::string &strB) {
  BY_HANDLE_FILE_INFORMATION a{}, b{};
  const bool bA = IdentifyFile(WidePath(strA), a);
  const bool bB = IdentifyFile(WidePath(strB), b);
  if (bA || bB) return bA && bB && SameIdentity(a, b);
  const std::wstring strNameA = Utf8Path(strA).filename().wstring();
  const std::wstring strNameB = Utf8Path(strB).filename().wstring();
  // File names on Windows compare without regard to case.
  return CompareStringOrdinal(strNameA.c_str(), -1, strNameB.c_str(), -1, TRUE) == CSTR_EQUAL &&
         IdentifyFile(FolderOf(strA), a) && IdentifyFile(FolderOf(strB), b) && SameIdentity(a, b);
}

std::string LastSystemReason() { return SystemReason(GetLastError()); }

bool HasScreen() { return true; }

HMODULE LoadModule(const std::string &strPath, std::string &strReason) {
  HMODULE hModule = LoadLibraryW(WidePath(strPath).c_str());
  if (!hModule) strReason = SystemReason(GetLastError());
  return hModule;
}

// The C runtime would write the UTF-8 bytes to a console, which shows them in its code page
// (932 on a Japanese system) as other characters.
bool WriteStandardText(bool bError, const std::string &strUtf8) {
  FILE *pStream = bError ? stderr : stdout;
  const HANDLE h = GetStdHandle(bError ? STD_ERROR_HANDLE : STD_OUTPUT_HANDLE);
  DWORD dwMode = 0;
  std::wstring strWide;
  if (h == nullptr || h == INVALID_HANDLE_VALUE || GetFileType(h) != FILE_TYPE_CHAR || !GetConsoleMode(h, &dwMode) ||
      !MultiByteToWide(CP_UTF8, strUtf8, strWide)) {
    return std::fwrite(strUtf8.data(), 1, strUtf8.size(), pStream) == strUtf8.size();
  }
  if (std::fflush(pStream) != 0) return false;
  for (size_t nDone = 0; nDone < strWide.size();) {
    const DWORD nChunk = static_cast<DWORD>(std::min<size_t>(strWide.size() - nDone, 8192));
    DWORD nWritten = 0;
    if (!WriteConsoleW(h, strWide.data() + nDone, nChunk, &nWritten, nullptr) || nWritten == 0) return false;
    nDone += nWritten;
  }
  return true;
}
