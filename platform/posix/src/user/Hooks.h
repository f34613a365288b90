// Hooks of the calling thread; WH_CBT is the kind the stand-in calls.
#pragma once
#include <windows.h>

namespace standin::user {

// Calls the thread's CBT hooks, newest first; nonzero when one of them forbids the action.
LRESULT CallCbtHooks(int nCode, WPARAM wParam, LPARAM lParam);

}  // namespace standin::user
