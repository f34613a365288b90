/*
 * Keeps the latest 64 records of shown windows in one process-wide list guarded by a mutex; one
 * function appends, and the exported ones count, copy out and clear.
 */
#include "user/ShownWindows.h"

#include <deque>
#include <mutex>

namespace {

constexpr size_t kKept = 64;

struct Shown {
  std::mutex lock;
  std::deque<StandinShownWindow> records;
};

Shown &TheShown() {
  static Shown s;
  return s;
}

}  // namespace

namespace standin::user {

void RecordShown(const StandinShownWindow &shown) {
  Shown &s = TheShown();
  std::lock_guard<std::mutex> guard(s.lock);
  // A full list drops its oldest record, so index 0 then names the next one.
  if (s.records.size() == kKept) s.records.pop_front();
  s.records.push_back(shown);
}

}  // namespace standin::user

extern "C" {

int WINAPI StandinShownCount(void) {
  Shown &s = TheShown();
  std::lock_guard<std::mutex> guard(s.lock);
  return static_cast<int>(s.records.size());
}

BOOL WINAPI StandinGetShown(int index, StandinShownWindow *pShown) {
  Shown &s = TheShown();
  std::lock_guard<std::mutex> guard(s.lock);
  // Checked under the lock, because a count fetched earlier may be out of date.
  if (!pShown || index < 0 || static_cast<size_t>(index) >= s.records.size()) return FALSE;
  *pShown = s.records[static_cast<size_t>(index)];
  return TRUE;
}

void WINAPI StandinClearShown(void) {
  Shown &s = TheShown();
  std::lock_guard<std::mutex> guard(s.lock);
  s.records.clear();
}

}  // extern "C"
