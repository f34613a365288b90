/*
 * Implements the folder as an absolute path in the "\\?\" form, to which Handle::Path adds a name
 * for each call. No system handle is kept between calls, so the defaulted destructor and moves are
 * enough. Open must succeed before the other methods, which use the stored path unchecked.
 * Failures are sorted by IsTaken, IsMissing and IsBusy into a name to change, a target that went
 * away and a call to repeat.
 */
#include "OutputFolder.h"

#include "HostPlatform.h"
#include "Utf8Path.h"

#include <windows.h>

#include <algorithm>
#include <filesystem>

// Windows reaches a name through its folder's path, in the form that lifts the limit of MAX_PATH.
struct OutputFolder::Handle {
  std::wstring strFolder;
  std::wstring Path(const std::string &strName) const {
    // Only a root such as "\\?\C:\" still ends in a separator; a second one would not be collapsed
    // in this form.
    return strFolder + (strFolder.ends_with(L'\\') ? L"" : L"\\") + Utf8Path(strName).wstring();
  }
};

namespace {

// Attempts, a few milliseconds apart, while another process renames or links the same target.
constexpr int kBusyTries = 500;

// The folder absolute and normal behind "\\?\", which takes it as it stands.
std::wstring LongForm(const std::filesystem::path &folder) {
  std::error_code error;
  const std::filesystem::path absolute = std::filesystem::absolute(folder, error);
  if (error) return folder.wstring();
  // Done before the prefix goes on, because behind it Windows no longer resolves "." and ".." or
  // accepts "/" as a separator.
  std::wstring strPath = absolute.lexically_normal().make_preferred().wstring();
  // "C:\out\" loses its last backslash; "C:\", three characters long, keeps it, as "C:" alone
  // means something else.
  if (strPath.size() > 3 && strPath.ends_with(L'\\')) strPath.pop_back();
  // Tested before the plain "\\" it also begins with. "\\server\share" becomes
  // "\\?\UNC\server\share", and "C:\out" becomes "\\?\C:\out".
  if (strPath.starts_with(L"\\\\?\\")) return strPath;
  if (strPath.starts_with(L"\\\\")) return L"\\\\?\\UNC\\" + strPath.substr(2);
  return L"\\\\?\\" + strPath;
}

// Where POSIX replaces a name another process is replacing too, Windows refuses for a moment.
bool IsBusy(DWORD dwError) { return dwError == ERROR_ACCESS_DENIED || dwError == ERROR_SHARING_VIOLATION; }

// Repeats a call that reports failure through GetLastError. On false the last error is still that
// of the final attempt, ready for the caller's message.
template <typename Call>
bool RetryWhileBusy(const Call &call) {
  for (int nTry = 0;; ++nTry) {
    if (call()) return true;
    const DWORD dwError = GetLastError();
    // Access denied can also be lasting, so the tries are bounded: 499 sleeps of 1 to 10 ms, 5.5
    // on average, ask for about 2.7 seconds before giving up.
    if (!IsBusy(dwError) || nTry + 1 >= kBusyTries) return false;
    // Apart by different times, so that runs waiting for each other do not meet again.
    Sleep(1 + (GetCurrentThreadId() * 7 + nTry * 13) % 10);
    SetLastError(dwError);
  }
}

bool IsMissing(DWORD dwError) { return dwError == ERROR_FILE_NOT_FOUND || dwError == ERROR_PATH_NOT_FOUND; }

// Creating a file reports the first of these for an existing name, making a hard link the second.
bool IsTaken(DWORD dwError) { return dwError == ERROR_FILE_EXISTS || dwError == ERROR_ALREADY_EXISTS; }

}  // namespace

OutputFolder::OutputFolder() = default;
OutputFolder::~OutputFolder() = default;
OutputFolder::OutputFolder(OutputFolder &&) noexcept = default;
OutputFolder &OutputFolder::operator=(OutputFolder &&) noexcept = default;

bool OutputFolder::Open(const std::string &strFilePath, std::string &strName, std::string &strReason) {
  const std::filesystem::path path = Utf8Path(strFilePath);
  strName = PathUtf8(path.filename());
  if (strName.empty() || strName == "." || strName == "..") {
    strReason = "not the name of a file";
    return false;
  }
  const std::wstring strFolder =
      LongForm(path.has_parent_path() ? path.parent_path() : std::filesystem::path(L"."));
  const DWORD dwAttributes = GetFileAttributesW(strFolder.c_str());
  if (dwAttributes == INVALID_FILE_ATTRIBUTES) {
    strReason = LastSystemReason();
    return false;
  }
  if (!(dwAttributes & FILE_ATTRIBUTE_DIRECTORY)) {
    strReason = "its folder is not a folder";
    return false;
  }
  // Replaced only after the checks, so a failed Open leaves an earlier folder in use.
  m_pHandle = std::make_unique<Handle>();
  m_pHandle->strFolder = strFolder;
  return true;
}

// A file that goes when its handle closes: permissions and read-only volumes are only known by
// trying.
bool OutputFolder::Writable(std::string &strReason) const {
  const std::string strProbe = ".orvocal-probe-" + std::to_string(GetCurrentProcessId());
  HANDLE h = CreateFileW(m_pHandle->Path(strProbe).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                         FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
  // A probe name that is taken counts as success: a file of that name could be made here.
  if (h == INVALID_HANDLE_VALUE && !IsTaken(GetLastError())) {
    strReason = LastSystemReason();
    return false;
  }
  if (h != INVALID_HANDLE_VALUE) CloseHandle(h);
  return true;
}

bool OutputFolder::Holds(const std::string &strName) const {
  // A failure other than a missing name counts as taken, since it does not show that the name is
  // free.
  return GetFileAttributesW(m_pHandle->Path(strName).c_str()) != INVALID_FILE_ATTRIBUTES ||
         !IsMissing(GetLastError());
}

bool OutputFolder::CreateNew(const std::string &strName, const std::vector<unsigned char> &bytes, bool &bNameTaken,
                             std::string &strReason) const {
  bNameTaken = false;
  const std::wstring strPath = m_pHandle->Path(strName);
  // CREATE_NEW makes the look and the creation one step, and share mode 0 keeps others from
  // opening the file while it is being written.
  HANDLE h = CreateFileW(strPath.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h == INVALID_HANDLE_VALUE) {
    bNameTaken = IsTaken(GetLastError());
    strReason = LastSystemReason();
    return false;
  }
  size_t nDone = 0;
  bool bOk = true;
  while (bOk && nDone < bytes.size()) {
    // WriteFile counts in a DWORD, so a size_t is cut into pieces of at most 1 MiB: 2.5 MiB goes
    // out as 1, 1 and 0.5. An empty vector skips the loop and leaves an empty file.
    const DWORD nChunk = static_cast<DWORD>(std::min<size_t>(bytes.size() - nDone, 1 << 20));
    DWORD n = 0;
    bOk = WriteFile(h, bytes.data() + nDone, nChunk, &n, nullptr) && n == nChunk;
    nDone += n;
  }
  if (bOk) bOk = FlushFileBuffers(h) != 0;
  // Taken before CloseHandle, which may change the last error.
  if (!bOk) strReason = LastSystemReason();
  if (!CloseHandle(h) && bOk) {
    strReason = LastSystemReason();
    bOk = false;
  }
  // Only after the close: while the handle is open with share mode 0, the file cannot be deleted.
  if (!bOk) DeleteFileW(strPath.c_str());
  return bOk;
}

bool OutputFolder::AddName(const std::string &strName, const std::string &strNewName, bool &bNameTaken, bool &bGone,
                           std::string &strReason) const {
  const std::wstring strFrom = m_pHandle->Path(strName);
  const std::wstring strTo = m_pHandle->Path(strNewName);
  bNameTaken = bGone = false;
  if (CreateHardLinkW(strTo.c_str(), strFrom.c_str(), nullptr)) return true;
  DWORD dwError = GetLastError();
  // A taken or missing name would stop the copy as well, and the caller can act on either.
  if (!IsTaken(dwError) && !IsMissing(dwError)) {
    // A file system without links: a copy, which refuses a name that exists.
    if (CopyFileW(strFrom.c_str(), strTo.c_str(), TRUE)) return true;
    dwError = GetLastError();
  }
  bNameTaken = IsTaken(dwError);
  bGone = IsMissing(dwError);
  // The error the two flags come from, the copy's if one was tried, is put back so that the
  // message tells of the same failure.
  SetLastError(dwError);
  strReason = LastSystemReason();
  return false;
}

bool OutputFolder::Rename(const std::string &strFrom, const std::string &strTo, std::string &strReason) const {
  const std::wstring strOld = m_pHandle->Path(strFrom), strNew = m_pHandle->Path(strTo);
  if (RetryWhileBusy([&] {
        // Without MOVEFILE_REPLACE_EXISTING an existing strTo would make the call fail; the
        // write-through flag makes it return only once the move is on the disk.
        return MoveFileExW(strOld.c_str(), strNew.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
      }))
    return true;
  strReason = LastSystemReason();
  return false;
}

void OutputFolder::Remove(const std::string &strName) const { DeleteFileW(m_pHandle->Path(strName).c_str()); }
