/* The date GetLocalTime reports to this program's own code, fixed so that tests, benchmarks,
   fuzzers and hosts do not depend on the real one. Usable from C and C++. */
#pragma once

#ifdef __cplusplus
extern "C" {
#endif

/* From now on GetLocalTime reports that day (a real one), at noon and with its weekday, to the
   program and to the modules that came with it: in the Windows build those loaded now, whose
   imports are redirected; natively the stand-in's clock. Calls nest: the latest date holds until
   as many ReleaseFixedToday calls have been made. Returns 0 when no code could be reached. */
int FixToday(int nYear, int nMonth, int nDay);

/* Ends one FixToday; the last one gives the real clock back. */
void ReleaseFixedToday(void);

#ifdef __cplusplus
}

/* FixToday for the scope of the object. */
class FixedToday {
 public:
  FixedToday(int nYear, int nMonth, int nDay) { FixToday(nYear, nMonth, nDay); }
  ~FixedToday() { ReleaseFixedToday(); }
  FixedToday(const FixedToday &) = delete;
  FixedToday &operator=(const FixedToday &) = delete;
};
#endif
