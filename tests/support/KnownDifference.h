// A check that one platform is known to fail: the test keeps the expectation the system
// documents, and the marker names the platform that does otherwise. The check still runs
// everywhere. On the named platform its failures are printed as known and do not fail the test,
// and its success there does, so that a difference that went away loses its marker:
//
//   KNOWN_DIFFERENCE(ETestPlatform::kWine, "Wine's PSM_SETCURSEL leaves the focus on the page it hides")
//     EXPECT_EQ(GetFocus(), GetDlgItem(page, kFirstControl));
//
// The marked statement may be a block. A fatal failure in it ends the test as it would anyway.
#pragma once

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <optional>

enum class ETestPlatform {
  kNone,     // no platform: the check is a plain one
  kStandIn,  // the native build, against the stand-in
  kWine,     // the Windows build under Wine
};

// The platform this test program runs on; kNone on one that is neither (Windows itself).
ETestPlatform RunningPlatform();

class CKnownDifference {
 public:
  CKnownDifference(ETestPlatform platform, const char *pszWhy, const char *pszFile, int nLine);
  ~CKnownDifference();
  CKnownDifference(const CKnownDifference &) = delete;
  CKnownDifference &operator=(const CKnownDifference &) = delete;

  // True the first time only, so that the macro's loop runs its statement once.
  bool First() { return !m_bRan && (m_bRan = true); }

 private:
  const char *m_pszWhy;
  const char *m_pszFile;
  int m_nLine;
  bool m_bRan = false;
  testing::TestPartResultArray m_results;
  std::optional<testing::ScopedFakeTestPartResultReporter> m_reporter;  // only on the named platform
};

#define KNOWN_DIFFERENCE(platform, why) \
  for (CKnownDifference known_difference_((platform), (why), __FILE__, __LINE__); known_difference_.First();)
