// The About box and the configuration message, through the module's exports as a host calls
// them.
#include <gtest/gtest.h>

#include "ScenarioPlay.h"
#include "plugin/Exports.h"

namespace {

// The export returns its own 0 or 1, not IDOK or IDCANCEL. An outcome starts at -1, so a 0 shows
// that the call really ran.
TEST(ExportDialogs, AboutBoxGivesZeroForOkAndOneOtherwise) {
  struct Case {
    const char *pszFile;
    int nResult;
  };
  for (const Case &c : {Case{"about-ok.txt", 0}, Case{"about-esc.txt", 1}, Case{"about-close.txt", 1}}) {
    ScenarioOutcome outcome = PlayScenario(c.pszFile, [] { return DrawExAbout(nullptr); });
    EXPECT_EQ(outcome.strFailure, "") << c.pszFile;
    EXPECT_EQ(outcome.nResult, c.nResult) << c.pszFile;
  }
}

// The handle is not null but made up, so a null test alone would not catch it.
TEST(ExportDialogs, AboutBoxWithAParentThatIsNoWindowStillOpens) {
  ScenarioOutcome outcome = PlayScenario("about-ok.txt", [] { return DrawExAbout(reinterpret_cast<HWND>(0x1234)); });
  EXPECT_EQ(outcome.strFailure, "");
  EXPECT_EQ(outcome.nResult, 0);
}

// Only the steps and the result are compared here; a wrong caption can show up only through a step
// of configure.txt, as strFailure.
TEST(ExportDialogs, ConfigureShowsItsMessageCaptionedWithThePluginsName) {
  ScenarioOutcome outcome = PlayScenario("configure.txt", [] { return DrawExConfigure(); });
  EXPECT_EQ(outcome.strFailure, "");
  EXPECT_EQ(outcome.nResult, 0);
}

}  // namespace
