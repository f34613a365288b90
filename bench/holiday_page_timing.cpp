// Times the opening of the settings sheet's Holiday page on a record with many rules: the
// plug-in's EditHelper on a stream of N rules, the scripted user selecting the page, checking
// its list's count and cancelling. The same steps on a record without rules give the floor; what
// N rules add is the page filling its list. The plug-in is loaded and called as a host does, so
// it builds for both targets: under Wine the list box is the system's.
#include <afx.h>

#include "scripteduser/ScriptedUser.h"

#include "EditRecordBlocks.h"
#include "PluginLocation.h"
#include "PluginModule.h"
#include "SettingsComparison.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Every word a rule can be, in an order no sorted list receives in order.
std::vector<BYTE> StreamWithRules(int nRules) {
  CCalendarSettings settings;
  settings.SetDefaults();
  settings.m_arrHolidays.SetSize(nRules);
  for (int i = 0; i < nRules; ++i)
    settings.m_arrHolidays[i] = static_cast<WORD>((static_cast<unsigned>(i) * 40503u + 1u) & 0xFFFF);
  return SaveStream(settings);
}

// The milliseconds from opening the sheet to its return, or a negative value when the scenario
// failed.
double OpenHolidayPage(const PluginExports &exports, const std::vector<BYTE> &abStream, int nRules,
                       std::string &strFailure) {
  const std::string strScenario =
      "tab 5\nexpect count 1025 " + std::to_string(nRules) + "\ncancel\nexpect result 2\n";
  Scenario scenario;
  if (!ParseScenario(strScenario, "holiday-page", scenario, strFailure)) return -1;
  HostEditData data = {0, 1, MakeTextBlock("0"), static_cast<DWORD>(abStream.size()),
                       MakeHostBlock(abStream.data(), abStream.size())};
  ScriptedUser user(scenario);
  LARGE_INTEGER frequency, start, end;
  QueryPerformanceFrequency(&frequency);
  if (!user.Start()) {
    strFailure = "the scripted user did not start";
    FreeRecord(data);
    return -1;
  }
  QueryPerformanceCounter(&start);
  const int nResult = exports.EditHelper(nullptr, &data);
  QueryPerformanceCounter(&end);
  FreeRecord(data);
  if (!user.Finish(nResult)) {
    strFailure = user.Failure();
    return -1;
  }
  return static_cast<double>(end.QuadPart - start.QuadPart) * 1e3 / static_cast<double>(frequency.QuadPart);
}

double Median(std::vector<double> times) {
  std::sort(times.begin(), times.end());
  return times[times.size() / 2];
}

}  // namespace

int main(int argc, char **argv) {
  std::vector<int> anRules;
  std::string strPlugin;
  int nRuns = 3;
  for (int i = 1; i < argc; ++i) {
    const std::string strArg = argv[i];
    if (strArg == "--plugin" && i + 1 < argc) {
      strPlugin = argv[++i];
    } else if (strArg == "--runs" && i + 1 < argc && std::atoi(argv[i + 1]) > 0) {
      nRuns = std::atoi(argv[++i]);
    } else if (std::atoi(argv[i]) > 0) {
      anRules.push_back(std::atoi(argv[i]));
    } else {
      std::fprintf(stderr, "usage: holiday_page_timing [--plugin PATH] [--runs N] [RULES...]  (default 65535 500000)\n");
      return 2;
    }
  }
  std::string strError;
  PluginModule plugin;
  if (!plugin.Load(ResolvePluginPath(strPlugin), strError)) {
    std::fprintf(stderr, "holiday_page_timing: %s\n", strError.c_str());
    return 1;
  }
  if (anRules.empty()) anRules = {65535, 500000};
  anRules.insert(anRules.begin(), 0);

  double dFloor = 0;
  std::printf("%10s %12s %12s\n", "rules", "sheet ms", "page fill ms");
  for (int nRules : anRules) {
    const std::vector<BYTE> abStream = StreamWithRules(nRules);
    std::vector<double> times;
    for (int nRun = 0; nRun < nRuns; ++nRun) {
      std::string strFailure;
      const double dMilliseconds = OpenHolidayPage(plugin.Exports(), abStream, nRules, strFailure);
      if (dMilliseconds < 0) {
        std::fprintf(stderr, "holiday_page_timing: %d rules: %s\n", nRules, strFailure.c_str());
        return 1;
      }
      times.push_back(dMilliseconds);
    }
    const double dMedian = Median(times);
    if (nRules == 0) dFloor = dMedian;
    std::printf("%10d %12.1f %12.1f\n", nRules, dMedian, dMedian - dFloor);
    std::fflush(stdout);
  }
  return 0;
}
