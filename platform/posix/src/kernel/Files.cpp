// Files opened for reading. Every handle is looked up in a registry, so a stale or foreign
// handle is refused instead of being used as a descriptor.
#include <windows.h>
#include <standin/standin.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <mutex>
#include <unordered_map>
#include <vector>

namespace {

struct Registry {
  std::mutex lock;
  std::unordered_map<HANDLE, int> files;  // handle -> descriptor
  uintptr_t nextHandle = 0x20000;
};

Registry &registry() {
  static Registry r;
  return r;
}

// The descriptor behind a handle, or -1 with the error set.
int descriptorOf(HANDLE h) {
  Registry &r = registry();
  std::lock_guard guard(r.lock);
  auto it = r.files.find(h);
  if (it != r.files.end()) return it->second;
  SetLastError(ERROR_INVALID_HANDLE);
  return -1;
}

// 100-nanosecond intervals since 1601, as FILETIME counts them.
FILETIME fileTimeOf(const struct timespec &ts) {
  constexpr long long kSecondsFrom1601To1970 = 11644473600LL;
  const unsigned long long ticks = static_cast<unsigned long long>(ts.tv_sec + kSecondsFrom1601To1970) * 10000000ULL +
                                   static_cast<unsigned long long>(ts.tv_nsec / 100);
  return FILETIME{static_cast<DWORD>(ticks), static_cast<DWORD>(ticks >> 32)};
}

}  // namespace

extern "C" {

HANDLE WINAPI CreateFileA(LPCSTR lpFileName, DWORD dwDesiredAccess, DWORD, LPSECURITY_ATTRIBUTES,
                          DWORD dwCreationDisposition, DWORD, HANDLE hTemplateFile) {
  if (!lpFileName || dwDesiredAccess != GENERIC_READ || dwCreationDisposition != OPEN_EXISTING || hTemplateFile) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return INVALID_HANDLE_VALUE;
  }
  // Without blocking, so that a FIFO with no writer does not stall the caller; it is refused
  // like a directory or a device: only regular files are opened.
  const int fd = open(lpFileName, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    SetLastError(errno == ENOENT || errno == ENOTDIR ? ERROR_FILE_NOT_FOUND : ERROR_ACCESS_DENIED);
    return INVALID_HANDLE_VALUE;
  }
  struct stat st {};
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    close(fd);
    SetLastError(ERROR_ACCESS_DENIED);
    return INVALID_HANDLE_VALUE;
  }
  Registry &r = registry();
  std::lock_guard guard(r.lock);
  const HANDLE h = reinterpret_cast<HANDLE>(r.nextHandle);
  r.nextHandle += 4;
  r.files.emplace(h, fd);
  return h;
}

HANDLE WINAPI CreateFileW(LPCWSTR lpFileName, DWORD dwDesiredAccess, DWORD dwShareMode,
                          LPSECURITY_ATTRIBUTES lpSecurityAttributes, DWORD dwCreationDisposition,
                          DWORD dwFlagsAndAttributes, HANDLE hTemplateFile) {
  const int nBytes = lpFileName ? WideCharToMultiByte(CP_UTF8, 0, lpFileName, -1, nullptr, 0, nullptr, nullptr) : 0;
  if (nBytes <= 0) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return INVALID_HANDLE_VALUE;
  }
  std::vector<char> name(static_cast<size_t>(nBytes));
  WideCharToMultiByte(CP_UTF8, 0, lpFileName, -1, name.data(), nBytes, nullptr, nullptr);
  return CreateFileA(name.data(), dwDesiredAccess, dwShareMode, lpSecurityAttributes, dwCreationDisposition,
                     dwFlagsAndAttributes, hTemplateFile);
}

// Reads until the count or the end of the file; at the end it reads fewer bytes and succeeds.
BOOL WINAPI ReadFile(HANDLE hFile, LPVOID lpBuffer, DWORD nNumberOfBytesToRead, LPDWORD lpNumberOfBytesRead,
                     LPOVERLAPPED lpOverlapped) {
  if (lpNumberOfBytesRead) *lpNumberOfBytesRead = 0;
  const int fd = descriptorOf(hFile);
  if (fd < 0) return FALSE;
  if (lpOverlapped || !lpNumberOfBytesRead || (!lpBuffer && nNumberOfBytesToRead > 0)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  DWORD done = 0;
  while (done < nNumberOfBytesToRead) {
    const ssize_t n = read(fd, static_cast<char *>(lpBuffer) + done, nNumberOfBytesToRead - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      SetLastError(ERROR_READ_FAULT);
      return FALSE;
    }
    if (n == 0) break;
    done += static_cast<DWORD>(n);
  }
  *lpNumberOfBytesRead = done;
  return TRUE;
}

BOOL WINAPI GetFileInformationByHandle(HANDLE hFile, LPBY_HANDLE_FILE_INFORMATION lpFileInformation) {
  const int fd = descriptorOf(hFile);
  if (fd < 0) return FALSE;
  struct stat st {};
  if (!lpFileInformation || fstat(fd, &st) != 0) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  BY_HANDLE_FILE_INFORMATION info{};
  info.dwFileAttributes = (st.st_mode & S_IWUSR) ? FILE_ATTRIBUTE_NORMAL : FILE_ATTRIBUTE_READONLY;
  info.ftCreationTime = fileTimeOf(st.st_ctim);
  info.ftLastAccessTime = fileTimeOf(st.st_atim);
  info.ftLastWriteTime = fileTimeOf(st.st_mtim);
  info.dwVolumeSerialNumber = static_cast<DWORD>(st.st_dev);
  info.nFileSizeHigh = static_cast<DWORD>(static_cast<unsigned long long>(st.st_size) >> 32);
  info.nFileSizeLow = static_cast<DWORD>(st.st_size);
  info.nNumberOfLinks = static_cast<DWORD>(st.st_nlink);
  info.nFileIndexHigh = static_cast<DWORD>(static_cast<unsigned long long>(st.st_ino) >> 32);
  info.nFileIndexLow = static_cast<DWORD>(st.st_ino);
  *lpFileInformation = info;
  return TRUE;
}

// Every handle here is a regular file's.
DWORD WINAPI GetFileType(HANDLE hFile) {
  if (descriptorOf(hFile) < 0) return FILE_TYPE_UNKNOWN;
  SetLastError(ERROR_SUCCESS);
  return FILE_TYPE_DISK;
}

BOOL WINAPI CloseHandle(HANDLE hObject) {
  Registry &r = registry();
  std::lock_guard guard(r.lock);
  auto it = r.files.find(hObject);
  if (it == r.files.end()) {
    SetLastError(ERROR_INVALID_HANDLE);
    return FALSE;
  }
  close(it->second);
  r.files.erase(it);
  return TRUE;
}

int WINAPI StandinLiveFiles(void) {
  Registry &r = registry();
  std::lock_guard guard(r.lock);
  return static_cast<int>(r.files.size());
}

}  // extern "C"
