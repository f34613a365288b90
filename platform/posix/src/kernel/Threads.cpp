// Thread and process ids: the kernel's own, which are never 0.
#include <windows.h>

#include <sys/syscall.h>
#include <unistd.h>

extern "C" {

DWORD WINAPI GetCurrentThreadId(void) { return static_cast<DWORD>(syscall(SYS_gettid)); }

DWORD WINAPI GetCurrentProcessId(void) { return static_cast<DWORD>(getpid()); }

}  // extern "C"
