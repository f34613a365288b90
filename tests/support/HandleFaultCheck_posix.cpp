// Holds every test to the handle faults it declares: the stand-in counts them and reports each
// on stderr, and a test that ends with another count fails.
#include <gtest/gtest.h>
#include <standin/standin.h>

#include "HandleFaults.h"

namespace {

LONG g_nFaultsAtStart = 0;
int g_nExpectedFaults = 0;

class CHandleFaultCheck : public testing::EmptyTestEventListener {
  void OnTestStart(const testing::TestInfo &) override {
    g_nFaultsAtStart = StandinHandleFaults();
    g_nExpectedFaults = 0;
  }
  // The end events reach the listeners added last first, so the result printed counts this.
  void OnTestEnd(const testing::TestInfo &) override {
    const LONG nFaults = StandinHandleFaults() - g_nFaultsAtStart;
    if (nFaults != g_nExpectedFaults) {
      ADD_FAILURE() << "the test ended with " << nFaults << " handle faults (the stand-in's reports are on stderr), "
                    << "expected " << g_nExpectedFaults;
    }
  }
};

const bool g_bInstalled = [] {
  testing::UnitTest::GetInstance()->listeners().Append(new CHandleFaultCheck);
  return true;
}();

}  // namespace

void ExpectHandleFaults(int nFaults) { g_nExpectedFaults = nFaults; }
