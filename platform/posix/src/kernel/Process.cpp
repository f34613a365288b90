// Current directory and the thread's last error.
#include <windows.h>

#include <cerrno>
#include <cstring>
#include <unistd.h>
#include <vector>

namespace {
thread_local DWORD t_lastError = ERROR_SUCCESS;
}

extern "C" {

DWORD WINAPI GetLastError(void) { return t_lastError; }

VOID WINAPI SetLastError(DWORD dwErrCode) { t_lastError = dwErrCode; }

// Length without the terminator when it fits, else the size needed including it.
DWORD WINAPI GetCurrentDirectoryA(DWORD nBufferLength, LPSTR lpBuffer) {
  std::vector<char> path(4096);
  while (!getcwd(path.data(), path.size())) {
    if (errno != ERANGE || path.size() > (1u << 20)) return 0;
    path.resize(path.size() * 2);
  }
  DWORD length = static_cast<DWORD>(std::strlen(path.data()));
  if (!lpBuffer || nBufferLength <= length) {
    SetLastError(ERROR_INSUFFICIENT_BUFFER);
    return length + 1;
  }
  std::memcpy(lpBuffer, path.data(), length + 1);
  return length;
}

BOOL WINAPI SetCurrentDirectoryA(LPCSTR lpPathName) {
  if (!lpPathName || chdir(lpPathName) != 0) {
    SetLastError(ERROR_FILE_NOT_FOUND);
    return FALSE;
  }
  return TRUE;
}

}  // extern "C"
