// What the old calendar costs: a month's days in a year not asked for before, which computes
// the year's new moons and principal terms, and a month's days once the year is kept.
#include <benchmark/benchmark.h>

#include "calendar/CalendarMonth.h"
#include "calendar/Lunisolar.h"

namespace {

int MonthDays(int nYear, int nMonth) {
  int nSum = 0;
  CLunisolarDate date{};
  for (int nDay = 1; nDay <= CalendarMonth::DaysInMonth(nYear, nMonth); ++nDay) {
    if (GetLunisolarDate(nYear, nMonth, nDay, date)) nSum += date.nDay + date.nRokuyo;
  }
  return nSum;
}

void BM_FirstMonthOfAYear(benchmark::State &state) {
  // Every year of the range in turn, so none is kept from the last time it was asked.
  int nYear = 1873;
  for (auto _ : state) {
    benchmark::DoNotOptimize(MonthDays(nYear, 6));
    nYear = nYear == 2200 ? 1873 : nYear + 1;
  }
}
BENCHMARK(BM_FirstMonthOfAYear)->Unit(benchmark::kMicrosecond);

void BM_MonthOfAKnownYear(benchmark::State &state) {
  int nMonth = 1;
  MonthDays(2033, 1);
  for (auto _ : state) {
    benchmark::DoNotOptimize(MonthDays(2033, nMonth));
    nMonth = nMonth % 12 + 1;
  }
}
BENCHMARK(BM_MonthOfAKnownYear);

}  // namespace

BENCHMARK_MAIN();
