/* A DLL of the build's own that reads the local clock, as the plug-in does: FixedToday must
   reach its import of GetLocalTime too. */
#include <windows.h>

__declspec(dllexport) void ProbeLocalTime(SYSTEMTIME *pst) { GetLocalTime(pst); }
