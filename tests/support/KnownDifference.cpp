#include "KnownDifference.h"

#include <cstdio>

namespace {

const char *NameOf(ETestPlatform platform) {
  switch (platform) {
    case ETestPlatform::kStandIn: return "the stand-in";
    case ETestPlatform::kWine: return "Wine";
    case ETestPlatform::kNone: break;
  }
  return "no platform";
}

}  // namespace

CKnownDifference::CKnownDifference(ETestPlatform platform, const char *pszWhy, const char *pszFile, int nLine)
    : m_pszWhy(pszWhy), m_pszFile(pszFile), m_nLine(nLine) {
  if (platform != ETestPlatform::kNone && platform == RunningPlatform())
    m_reporter.emplace(testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &m_results);
}

CKnownDifference::~CKnownDifference() {
  if (!m_reporter) return;
  m_reporter.reset();  // what follows goes to the test again
  const char *pszPlatform = NameOf(RunningPlatform());
  if (m_results.size() == 0) {
    ADD_FAILURE_AT(m_pszFile, m_nLine) << "marked as a known difference on " << pszPlatform
                                       << ", but it holds there now: " << m_pszWhy;
    return;
  }
  std::printf("%s:%d: known difference on %s: %s\n", m_pszFile, m_nLine, pszPlatform, m_pszWhy);
  for (int i = 0; i < m_results.size(); ++i) std::printf("  %s\n", m_results.GetTestPartResult(i).message());
  std::fflush(stdout);
}
