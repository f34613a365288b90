/*
 * Gives each thread a message queue with timers that run on a simulated clock, so no wait ever
 * sleeps. Take picks the next message: posted ones first, then due timers, then WM_QUIT. When
 * there is none, WaitFor moves the clock to the next timer, and without a timer it posts WM_CLOSE
 * to the modal dialog on top or ends the wait. One lock guards all queues; it is not recursive, so
 * code that holds it must not call PostMessageA, PostQuitMessage or other functions here that take
 * it.
 */
#include "user/MessageQueue.h"

#include <deque>
#include <map>
#include <mutex>
#include <vector>

#include "user/Diagnostics.h"
#include "user/WindowClasses.h"
#include "user/WindowTree.h"

using namespace standin::user;

namespace {

// Shorter intervals are raised to this, so each timer moves the clock forward when it is rearmed.
constexpr UINT kMinimumElapse = 10;
constexpr int kIdleClosesPerWindow = 3;

struct Timer {
  HWND hwnd;
  UINT_PTR id;
  UINT elapse;
  TIMERPROC proc;
  uint64_t due;
  // Rank by creation; settles which of two timers due at the same moment goes first.
  uint64_t order;
};

struct Queue {
  std::deque<MSG> posted;
  std::vector<Timer> timers;
  // Simulated milliseconds, separate for each thread. Only AdvanceToNextTimer moves it, and never
  // past the earliest due time.
  uint64_t now = 0;
  uint64_t nextOrder = 0;
  UINT_PTR nextThreadTimer = 0x7F00;
  // A flag rather than a posted message, so that WM_QUIT can wait until the posted messages are
  // gone.
  bool quit = false;
  int quitCode = 0;
  // How often each modal window was asked to close because nothing else could happen. Other
  // messages do not reset the count; it goes when the window is forgotten.
  std::map<HWND, int> idleCloses;
  // The last message removed from the queue, kept for GetMessageTime.
  MSG last{};
};

struct Queues {
  std::mutex lock;
  std::map<DWORD, Queue> byThread;
};

Queues &TheQueues() {
  static Queues q;
  return q;
}

// The caller must hold the lock. A thread's queue is made on first use, and the reference stays
// valid when others are added, since map elements do not move.
Queue &QueueOf(DWORD threadId) { return TheQueues().byThread[threadId]; }

DWORD ThreadOfWindow(HWND hWnd) {
  // Takes the tree's lock, so callers ask for the thread before they take the queue lock.
  TreeLock lock(TreeMutex());
  Window *w = Lookup(hWnd);
  return w ? w->threadId : 0;
}

bool Matches(const MSG &msg, HWND hWnd, UINT first, UINT last) {
  // A window filter also lets through messages for the window's children.
  if (hWnd && msg.hwnd != hWnd && !IsChild(hWnd, msg.hwnd)) return false;
  // Both limits zero means no filter by message number.
  if (first == 0 && last == 0) return true;
  return msg.message >= first && msg.message <= last;
}

MSG Stamp(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam, uint64_t now) {
  // The time is the queue's clock cut to 32 bits, and the position is always the origin, in line
  // with GetMessagePos.
  MSG msg{hWnd, message, wParam, lParam, static_cast<DWORD>(now), POINT{0, 0}};
  return msg;
}

// Takes (or, without remove, copies) the first matching message; timers that are due count
// after posted messages, as WM_TIMER does.
bool Take(Queue &q, HWND hWnd, UINT first, UINT last, bool remove, MSG &out) {
  for (auto it = q.posted.begin(); it != q.posted.end(); ++it) {
    if (!Matches(*it, hWnd, first, last)) continue;
    out = *it;
    if (remove) q.posted.erase(it);
    return true;
  }
  Timer *due = nullptr;
  for (Timer &t : q.timers) {
    if (t.due > q.now) continue;
    MSG candidate = Stamp(t.hwnd, WM_TIMER, t.id, reinterpret_cast<LPARAM>(t.proc), q.now);
    if (!Matches(candidate, hWnd, first, last)) continue;
    // The clock stops at the earliest due time, so timers due together are common; the one created
    // first wins.
    if (!due || t.due < due->due || (t.due == due->due && t.order < due->order)) due = &t;
  }
  if (due) {
    out = Stamp(due->hwnd, WM_TIMER, due->id, reinterpret_cast<LPARAM>(due->proc), q.now);
    // Rearmed from the present clock: a 50 ms timer taken at 100 is due again at 150. When only
    // peeked at, it stays due and is found again.
    if (remove) due->due = q.now + due->elapse;
    return true;
  }
  if (q.quit && (first == 0 || (WM_QUIT >= first && WM_QUIT <= last))) {
    out = Stamp(nullptr, WM_QUIT, static_cast<WPARAM>(q.quitCode), 0, q.now);
    if (remove) q.quit = false;
    return true;
  }
  return false;
}

// Moves the clock to the next timer; false when there is none.
bool AdvanceToNextTimer(Queue &q) {
  const Timer *next = nullptr;
  for (const Timer &t : q.timers) {
    if (!next || t.due < next->due) next = &t;
  }
  if (!next) return false;
  // The clock never goes back. If a due timer was left by a filter, it stays where it is.
  if (next->due > q.now) q.now = next->due;
  return true;
}

// The modal window on top of this thread: the topmost visible, enabled dialog window.
HWND ModalOnTop(DWORD threadId) {
  // The handles are collected before the lock is taken, so a window may be gone by now; Lookup's
  // result is checked for that.
  std::vector<HWND> tops = TopLevelWindows();
  TreeLock lock(TreeMutex());
  // Read from the end, where the topmost window stands.
  for (auto it = tops.rbegin(); it != tops.rend(); ++it) {
    Window *w = Lookup(*it);
    if (w && w->threadId == threadId && !w->destroying && (w->style & WS_VISIBLE) &&
        !(w->style & WS_DISABLED) && w->windowClass->name == kDialogClass) {
      return *it;
    }
  }
  return nullptr;
}

// Nothing will ever arrive: answers the wait as nobody is there. False when the wait must end.
bool AnswerIdleWait(DWORD threadId) {
  HWND modal = ModalOnTop(threadId);
  int attempts = 0;
  {
    std::lock_guard<std::mutex> guard(TheQueues().lock);
    Queue &q = QueueOf(threadId);
    // Counted under the lock, but the reports and PostMessageA come after it is released, because
    // PostMessageA takes the same lock.
    if (modal) attempts = ++q.idleCloses[modal];
  }
  if (!modal) {
    ReportOnce("a message loop waited with no window to answer and no timer: ended as WM_QUIT");
    return false;
  }
  // Attempts 1 to 3 each post a WM_CLOSE; the fourth gives up, so a dialog that refuses to close
  // cannot hold the loop forever.
  if (attempts > kIdleClosesPerWindow) {
    ReportOnce("a modal window ignored being closed while nothing else could happen: ended as WM_QUIT");
    return false;
  }
  PostMessageA(modal, WM_CLOSE, 0, 0);
  return true;
}

// Waits for a message as GetMessage does; false when the wait ends without one.
bool WaitFor(HWND hWnd, UINT first, UINT last, MSG &out) {
  const DWORD threadId = GetCurrentThreadId();
  for (;;) {
    {
      std::lock_guard<std::mutex> guard(TheQueues().lock);
      Queue &q = QueueOf(threadId);
      // Tried before the clock moves, so everything already waiting is handled before time passes.
      if (Take(q, hWnd, first, last, true, out)) {
        q.last = out;
        return true;
      }
      // A filter may refuse the timer that has just come due; the wait then counts as idle.
      if (AdvanceToNextTimer(q) && Take(q, hWnd, first, last, true, out)) {
        q.last = out;
        return true;
      }
    }
    // True means a WM_CLOSE was posted, so the next round looks at the queue again.
    if (!AnswerIdleWait(threadId)) return false;
  }
}

}  // namespace

namespace standin::user {

void ForgetWindowMessages(HWND hWnd) {
  std::lock_guard<std::mutex> guard(TheQueues().lock);
  // Goes through every thread's queue, so that no message, timer or close count is left for the
  // handle.
  for (auto &[threadId, q] : TheQueues().byThread) {
    (void)threadId;
    std::erase_if(q.posted, [hWnd](const MSG &msg) { return msg.hwnd == hWnd; });
    std::erase_if(q.timers, [hWnd](const Timer &t) { return t.hwnd == hWnd; });
    q.idleCloses.erase(hWnd);
  }
}

}  // namespace standin::user

extern "C" {

BOOL WINAPI PostMessageA(HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam) {
  // Without a window the message goes to the calling thread's own queue.
  DWORD threadId = hWnd ? ThreadOfWindow(hWnd) : GetCurrentThreadId();
  if (!threadId) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return FALSE;
  }
  std::lock_guard<std::mutex> guard(TheQueues().lock);
  Queue &q = QueueOf(threadId);
  q.posted.push_back(Stamp(hWnd, Msg, wParam, lParam, q.now));
  return TRUE;
}

BOOL WINAPI PostThreadMessageA(DWORD idThread, UINT Msg, WPARAM wParam, LPARAM lParam) {
  std::lock_guard<std::mutex> guard(TheQueues().lock);
  // An id that has no queue yet gets one, so the message waits there until that thread asks for
  // it.
  Queue &q = QueueOf(idThread);
  q.posted.push_back(Stamp(nullptr, Msg, wParam, lParam, q.now));
  return TRUE;
}

VOID WINAPI PostQuitMessage(int nExitCode) {
  std::lock_guard<std::mutex> guard(TheQueues().lock);
  Queue &q = QueueOf(GetCurrentThreadId());
  // Calling this again before WM_QUIT is taken only replaces the exit code.
  q.quit = true;
  q.quitCode = nExitCode;
}

BOOL WINAPI GetMessageA(LPMSG lpMsg, HWND hWnd, UINT wMsgFilterMin, UINT wMsgFilterMax) {
  if (!lpMsg) {
    SetLastError(ERROR_INVALID_PARAMETER);
    // Neither TRUE nor FALSE: a loop that only tests for nonzero goes on after this error.
    return -1;
  }
  MSG msg;
  if (!WaitFor(hWnd, wMsgFilterMin, wMsgFilterMax, msg)) {
    // The wait ended without a message, so a WM_QUIT with exit code 0 is made up and the program's
    // loop ends.
    msg = Stamp(nullptr, WM_QUIT, 0, 0, 0);
  }
  *lpMsg = msg;
  return msg.message != WM_QUIT;
}

BOOL WINAPI PeekMessageA(LPMSG lpMsg, HWND hWnd, UINT wMsgFilterMin, UINT wMsgFilterMax, UINT wRemoveMsg) {
  if (!lpMsg) return FALSE;
  std::lock_guard<std::mutex> guard(TheQueues().lock);
  Queue &q = QueueOf(GetCurrentThreadId());
  MSG msg;
  // Does not move the clock or close dialogs: a program that only peeks sees no new timer come
  // due.
  if (!Take(q, hWnd, wMsgFilterMin, wMsgFilterMax, (wRemoveMsg & PM_REMOVE) != 0, msg)) return FALSE;
  *lpMsg = msg;
  if (wRemoveMsg & PM_REMOVE) q.last = msg;
  return TRUE;
}

BOOL WINAPI WaitMessage(void) {
  const DWORD threadId = GetCurrentThreadId();
  for (;;) {
    {
      std::lock_guard<std::mutex> guard(TheQueues().lock);
      Queue &q = QueueOf(threadId);
      MSG msg;
      // Nothing is removed here; the message or the timer now due is left for the next call that
      // takes one.
      if (Take(q, nullptr, 0, 0, false, msg) || AdvanceToNextTimer(q)) return TRUE;
    }
    if (!AnswerIdleWait(threadId)) {
      // The wait has to end with something to fetch, so WM_QUIT is left for the caller. The queue
      // lock is already released, as PostQuitMessage needs it.
      PostQuitMessage(0);
      return TRUE;
    }
  }
}

// Keys become characters as an unshifted keyboard types them.
BOOL WINAPI TranslateMessage(const MSG *lpMsg) {
  if (!lpMsg || lpMsg->message != WM_KEYDOWN) return FALSE;
  const WPARAM key = lpMsg->wParam;
  WPARAM ch;
  if (key >= 'A' && key <= 'Z') {
    ch = key - 'A' + 'a';
  } else if ((key >= '0' && key <= '9') || key == VK_SPACE || key == VK_RETURN || key == VK_ESCAPE ||
             key == VK_BACK || key == VK_TAB) {
    ch = key;
  } else {
    return FALSE;
  }
  // Queued behind the messages already posted, not delivered at once.
  return PostMessageA(lpMsg->hwnd, WM_CHAR, ch, lpMsg->lParam);
}

DWORD WINAPI GetMessagePos(void) { return 0; }

LONG WINAPI GetMessageTime(void) {
  std::lock_guard<std::mutex> guard(TheQueues().lock);
  return static_cast<LONG>(QueueOf(GetCurrentThreadId()).last.time);
}

UINT_PTR WINAPI SetTimer(HWND hWnd, UINT_PTR nIDEvent, UINT uElapse, TIMERPROC lpTimerFunc) {
  if (hWnd && ThreadOfWindow(hWnd) != GetCurrentThreadId()) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return 0;
  }
  std::lock_guard<std::mutex> guard(TheQueues().lock);
  Queue &q = QueueOf(GetCurrentThreadId());
  const UINT elapse = std::max(uElapse, kMinimumElapse);
  for (Timer &t : q.timers) {
    // Setting an existing timer again changes it in place and restarts its interval, keeping its
    // rank. A call with neither window nor id always makes a new one.
    if (t.hwnd == hWnd && t.id == nIDEvent && (hWnd || nIDEvent)) {
      t.elapse = elapse;
      t.proc = lpTimerFunc;
      t.due = q.now + elapse;
      return hWnd ? (nIDEvent ? nIDEvent : 1) : nIDEvent;
    }
  }
  UINT_PTR id = nIDEvent;
  // A timer without a window gets a number from the queue's counter, whatever id was passed, so
  // the caller must use the returned one to kill it.
  if (!hWnd) id = q.nextThreadTimer++;
  q.timers.push_back(Timer{hWnd, id, elapse, lpTimerFunc, q.now + elapse, q.nextOrder++});
  return hWnd ? (id ? id : 1) : id;
}

BOOL WINAPI KillTimer(HWND hWnd, UINT_PTR uIDEvent) {
  std::lock_guard<std::mutex> guard(TheQueues().lock);
  Queue &q = QueueOf(GetCurrentThreadId());
  const size_t before = q.timers.size();
  // Looks only in the calling thread's queue, so a timer of another thread is not found and the
  // answer is FALSE.
  std::erase_if(q.timers, [&](const Timer &t) { return t.hwnd == hWnd && t.id == uIDEvent; });
  // A WM_TIMER already taken stays taken; one not yet taken goes with its timer.
  return q.timers.size() != before;
}

}  // extern "C"
