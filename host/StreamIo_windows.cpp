/*
 * Does the stream work on Win32 handles: a path is opened and classified by its handle's type, and
 * the writers share one WriteAll loop. Text printed through stdio sits in a separate buffer, so it
 * is flushed before raw bytes follow. Input is gathered in a local vector and handed over only
 * once complete.
 */
#include "StreamIo.h"

#include "HostPlatform.h"
#include "Utf8Path.h"

#include <windows.h>

#include <algorithm>
#include <cstdio>

namespace {

// WriteFile on the handle itself: the C runtime's text mode would turn every 0x0A into CR LF.
bool WriteAll(HANDLE h, const std::vector<unsigned char> &bytes, std::string &strReason) {
  size_t nDone = 0;
  while (nDone < bytes.size()) {
    // WriteFile takes a 32-bit count, so the data goes out in pieces of at most 1048576 bytes:
    // 2500000 bytes take two such pieces and one of 402848, if each is written whole.
    const DWORD nChunk = static_cast<DWORD>(std::min<size_t>(bytes.size() - nDone, 1 << 20));
    DWORD n = 0;
    if (!WriteFile(h, bytes.data() + nDone, nChunk, &n, nullptr) || n == 0) {
      strReason = LastSystemReason();
      return false;
    }
    nDone += n;
  }
  return true;
}

}  // namespace

// FILE_FLAG_BACKUP_SEMANTICS is what lets CreateFileW open a folder; without it a folder would
// fail to open and pass as kFile.
TargetKind KindOfTarget(const std::string &strPath) {
  // No access asked: a look at what the name is.
  HANDLE h = CreateFileW(Utf8Path(strPath).wstring().c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                         nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (h == INVALID_HANDLE_VALUE) return TargetKind::kFile;
  TargetKind kind = TargetKind::kFile;
  const DWORD dwType = GetFileType(h);
  BY_HANDLE_FILE_INFORMATION info{};
  // The attributes are read only for handles that are neither character devices nor pipes; if they
  // cannot be read, the target is refused as kOther.
  if (dwType == FILE_TYPE_CHAR || dwType == FILE_TYPE_PIPE)
    kind = TargetKind::kStream;
  else if (!GetFileInformationByHandle(h, &info) || (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
    kind = TargetKind::kOther;
  CloseHandle(h);
  return kind;
}

bool WriteToStream(const std::string &strPath, const std::vector<unsigned char> &bytes, std::string &strReason) {
  HANDLE h = CreateFileW(Utf8Path(strPath).wstring().c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                         nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h == INVALID_HANDLE_VALUE) {
    strReason = LastSystemReason();
    return false;
  }
  // WriteAll fetches its reason before CloseHandle runs, which could change the last error.
  const bool bOk = WriteAll(h, bytes, strReason);
  CloseHandle(h);
  return bOk;
}

bool StandardOutputIsTerminal() {
  DWORD dwMode = 0;
  // GetConsoleMode succeeds only on a console handle, so output redirected to a file, a pipe or
  // NUL gives false.
  return GetConsoleMode(GetStdHandle(STD_OUTPUT_HANDLE), &dwMode) != 0;
}

bool WriteStandardOutput(const std::vector<unsigned char> &bytes, std::string &strReason) {
  if (std::fflush(stdout) != 0) {
    strReason = "the text before it could not be written";
    return false;
  }
  return WriteAll(GetStdHandle(STD_OUTPUT_HANDLE), bytes, strReason);
}

bool ReadStandardInput(size_t nMaxBytes, std::vector<unsigned char> &bytes, std::string &strReason) {
  const HANDLE h = GetStdHandle(STD_INPUT_HANDLE);
  std::vector<unsigned char> content;
  unsigned char buffer[65536];
  for (;;) {
    DWORD n = 0;
    if (!ReadFile(h, buffer, sizeof buffer, &n, nullptr)) {
      // A pipe's writer that closed ends the input.
      if (GetLastError() == ERROR_BROKEN_PIPE) break;
      strReason = LastSystemReason();
      return false;
    }
    if (n == 0) break;
    // Input of exactly nMaxBytes still passes; one byte more is refused.
    if (content.size() + n > nMaxBytes) {
      strReason = "larger than " + std::to_string(nMaxBytes) + " bytes";
      return false;
    }
    content.insert(content.end(), buffer, buffer + n);
  }
  bytes = std::move(content);
  return true;
}
