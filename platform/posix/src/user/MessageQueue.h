// The thread's queue of posted messages and its timers. Time is the queue's own: when a thread
// would wait, its clock jumps to the next timer that falls due, so nothing waits on the clock.
// When it would wait with no timer at all, nobody is there to answer: the modal window on top
// is closed as Esc would close it, and if that does not end it, the wait ends as WM_QUIT would.
#pragma once
#include <windows.h>

namespace standin::user {

// Drops the posted messages and timers of a window that goes.
void ForgetWindowMessages(HWND hWnd);

}  // namespace standin::user
