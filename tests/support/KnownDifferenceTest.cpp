// The marker of a known difference: what it makes of a check that fails or holds, on the
// platform it names and on another.
#include "KnownDifference.h"

#include <string>

namespace {

ETestPlatform OtherPlatform() {
  return RunningPlatform() == ETestPlatform::kWine ? ETestPlatform::kStandIn : ETestPlatform::kWine;
}

// Marks a check that holds or fails, and puts the failures its test sees into results.
void RunMarked(ETestPlatform platform, bool bHolds, testing::TestPartResultArray &results) {
  testing::ScopedFakeTestPartResultReporter reporter(
      testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &results);
  KNOWN_DIFFERENCE(platform, "the reason") EXPECT_TRUE(bHolds) << "the check";
}

TEST(KnownDifference, FailsTheTestWhereTheCheckHoldsOnTheNamedPlatformOrFailsElsewhere) {
  const struct {
    ETestPlatform platform;
    bool bHolds;
    const char *pszFailure;  // null for none
  } cases[] = {
      {RunningPlatform(), false, nullptr},
      {RunningPlatform(), true, "but it holds there now: the reason"},
      {OtherPlatform(), false, "the check"},
      {OtherPlatform(), true, nullptr},
      {ETestPlatform::kNone, false, "the check"},
      {ETestPlatform::kNone, true, nullptr},
  };
  ASSERT_NE(RunningPlatform(), ETestPlatform::kNone) << "the tests run natively or under Wine";
  for (const auto &c : cases) {
    testing::TestPartResultArray results;
    RunMarked(c.platform, c.bHolds, results);
    SCOPED_TRACE(std::string(c.bHolds ? "holds" : "fails") + " on platform " +
                 std::to_string(static_cast<int>(c.platform)));
    if (!c.pszFailure) {
      EXPECT_EQ(results.size(), 0);
      continue;
    }
    ASSERT_EQ(results.size(), 1);
    EXPECT_TRUE(results.GetTestPartResult(0).nonfatally_failed());
    EXPECT_NE(std::string(results.GetTestPartResult(0).message()).find(c.pszFailure), std::string::npos)
        << results.GetTestPartResult(0).message();
  }
}

TEST(KnownDifference, AFatalFailureOnTheNamedPlatformIsKnownAndEndsTheMarkedStatement) {
  testing::TestPartResultArray results;
  bool bPastTheAssertion = false;
  {
    testing::ScopedFakeTestPartResultReporter reporter(
        testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &results);
    [&] {
      KNOWN_DIFFERENCE(RunningPlatform(), "the reason") {
        ASSERT_TRUE(false);
        bPastTheAssertion = true;
      }
    }();
  }
  EXPECT_EQ(results.size(), 0);
  EXPECT_FALSE(bPastTheAssertion);
}

}  // namespace
