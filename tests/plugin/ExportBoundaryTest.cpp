// The edge every export runs its body through.
#include <gtest/gtest.h>

#include <functional>
#include <new>

#include "plugin/ExportBoundary.h"

namespace {

TEST(ExportBoundary, BodyRunsInThePluginsStateAndNothingItThrowsGetsOut) {
  // A host whose own resources are current when it calls.
  CModuleState stateCaller(reinterpret_cast<HINSTANCE>(static_cast<INT_PTR>(0x4710)));
  // Makes the caller's state current until the test ends, as it would be when a host calls in.
  AFX_MANAGE_STATE(&stateCaller);
  const HINSTANCE hPlugin = AfxGetStaticModuleState()->m_hResource;
  // If both handles were equal, the checks below would pass without any switch of state.
  ASSERT_NE(hPlugin, stateCaller.m_hResource);

  const struct {
    const char *pszBody;
    std::function<int()> body;
    int nResult;
  } aCases[] = {
      {"returns", [] { return 7; }, 7},
      {"out of memory", []() -> int { throw std::bad_alloc(); }, -1},
      {"file full", []() -> int { throw CFileException(CFileException::diskFull); }, -1},
      {"stream cut short", []() -> int { throw CArchiveException(CArchiveException::endOfFile); }, -1},
      {"anything else", []() -> int { throw 42; }, -1},
  };
  for (const auto &c : aCases) {
    // Cleared for each case, so a body that never ran cannot pass on the previous handle.
    HINSTANCE hDuringBody = NULL;
    // The -1 is what the caller gets when the body throws; otherwise the body's own result, such
    // as 7, comes through.
    const int nResult = CallFromHost(-1, [&] {
      hDuringBody = AfxGetResourceHandle();
      return c.body();
    });
    EXPECT_EQ(nResult, c.nResult) << c.pszBody;
    EXPECT_EQ(hDuringBody, hPlugin) << c.pszBody;
    // The caller's state must be back after a throw as well as after a normal return.
    EXPECT_EQ(AfxGetResourceHandle(), stateCaller.m_hResource) << c.pszBody;
  }
}

}  // namespace
