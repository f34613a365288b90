// Module handles and the class library's module state: a module's exports that make its own
// state current load resources from it, and give the caller's state back on return.
#include <gtest/gtest.h>

#include <afx.h>
#include "afx/AfxModuleState.h"

#include "TestModule.h"
#include "res/resource.h"

#include <cctype>
#include <memory>
#include <string>

namespace {

// The executable's text for this id. The test module keeps a different text under the same id, so
// the string that comes back shows which module it was loaded from.
const char kNoConfiguration[] = "現在、ここで設定できるオプションはありません。";

int FunctionOfTheExecutable() { return 1; }

// Returns the module whose image holds the address, or null. The address goes in the name
// parameter, hence the cast to LPCSTR, and the reference count stays as it was, so callers have
// nothing to free.
HMODULE ModuleAt(const void *address) {
  // Starts as a value that is neither null nor a real handle, so the check in the failure branch
  // proves that the call itself wrote null.
  HMODULE hModule = reinterpret_cast<HMODULE>(1);
  if (!GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                          static_cast<LPCSTR>(address), &hModule)) {
    EXPECT_EQ(hModule, nullptr);
    return nullptr;
  }
  return hModule;
}

TEST(ModuleHandleTest, AddressesFindTheirModule) {
  HMODULE hExecutable = GetModuleHandleA(nullptr);
  ASSERT_NE(hExecutable, nullptr);
  EXPECT_EQ(GetModuleHandleA(nullptr), hExecutable);
  EXPECT_EQ(ModuleAt(reinterpret_cast<const void *>(&FunctionOfTheExecutable)), hExecutable);
  // A heap block lies in no module's image, which makes it a valid address that must still be
  // refused.
  auto heap = std::make_unique<int>(0);
  EXPECT_EQ(ModuleAt(heap.get()), nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_MOD_NOT_FOUND));
}

TEST(ModuleHandleTest, MissingLibraryFailsToLoad) {
  EXPECT_EQ(LoadLibraryA("no_such_module_here.dll"), nullptr);
  EXPECT_NE(GetLastError(), static_cast<DWORD>(ERROR_SUCCESS));
}

TEST(ModuleStateTest, ExecutableStateByDefault) {
  HMODULE hExecutable = GetModuleHandleA(nullptr);
  EXPECT_EQ(AfxGetStaticModuleState()->m_hResource, hExecutable);
  EXPECT_EQ(AfxGetResourceHandle(), hExecutable);
}

// The handles are made-up numbers that are only stored and compared. Each guard has to put back
// the state it found: the inner scope ends at the outer state, and the outer scope at the state
// from before the test.
TEST(ModuleStateTest, GuardsNestAndRestore) {
  HINSTANCE hBefore = AfxGetResourceHandle();
  CModuleState outer(reinterpret_cast<HINSTANCE>(0x1000));
  CModuleState inner(reinterpret_cast<HINSTANCE>(0x2000));
  {
    CModuleStateGuard outerGuard(&outer);
    EXPECT_EQ(AfxGetModuleState(), &outer);
    {
      CModuleStateGuard innerGuard(&inner);
      EXPECT_EQ(AfxGetResourceHandle(), inner.m_hResource);
      // Writes to whichever state is current, here the inner one: its 0x2000 becomes 0x3000 while
      // the outer state keeps 0x1000.
      AfxSetResourceHandle(reinterpret_cast<HINSTANCE>(0x3000));
      EXPECT_EQ(AfxGetResourceHandle(), reinterpret_cast<HINSTANCE>(0x3000));
    }
    // Setting the handle changed the inner state only.
    EXPECT_EQ(inner.m_hResource, reinterpret_cast<HINSTANCE>(0x3000));
    EXPECT_EQ(AfxGetResourceHandle(), reinterpret_cast<HINSTANCE>(0x1000));
  }
  EXPECT_EQ(AfxGetResourceHandle(), hBefore);
}

class TestModuleTest : public testing::Test {
 protected:
  void SetUp() override {
    m_hModule = LoadLibraryA(ORVO_TEST_MODULE);
    ASSERT_NE(m_hModule, nullptr) << ORVO_TEST_MODULE;
    ASSERT_TRUE(FindTestModuleExports(m_hModule, m_module));
  }
  void TearDown() override {
    // GoogleTest runs TearDown even after a fatal failure in SetUp, so the handle may still be
    // null here.
    if (m_hModule) {
      EXPECT_TRUE(FreeLibrary(m_hModule));
    }
  }

  HMODULE m_hModule = nullptr;
  TestModule m_module{};
};

TEST_F(TestModuleTest, ExportsAreFoundByNameOnly) {
  EXPECT_EQ(GetProcAddress(m_hModule, "NoSuchExport"), nullptr);
  // A function the module imports is not one of its exports.
  EXPECT_EQ(GetProcAddress(m_hModule, "GetModuleHandleA"), nullptr);
}

TEST_F(TestModuleTest, ItsStateNamesItsModule) {
  EXPECT_EQ(m_module.pfnStaticState(), m_hModule);
  // The function's address must lead to the loaded module, not to the executable that calls it.
  EXPECT_EQ(ModuleAt(reinterpret_cast<const void *>(m_module.pfnStaticState)), m_hModule);
  char szPath[MAX_PATH];
  DWORD nLength = GetModuleFileNameA(m_hModule, szPath, MAX_PATH);
  ASSERT_GT(nLength, 0u);
  std::string path(szPath, nLength);
  std::string name = ORVO_TEST_MODULE_NAME;
  // Without this check a path shorter than the name would make the unsigned subtraction below wrap
  // around.
  ASSERT_GE(path.size(), name.size());
  std::string tail = path.substr(path.size() - name.size());
  // Only the path's tail is lowered, so the expected name has to be lower case already. The cast
  // matters because tolower is undefined for negative char values.
  for (char &ch : tail) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  EXPECT_EQ(tail, name);
}

TEST_F(TestModuleTest, ManagedStateSwitchesResourcesAndRestores) {
  HMODULE hExecutable = GetModuleHandleA(nullptr);
  // Without managing its state the module sees the executable's resources ...
  EXPECT_EQ(m_module.pfnResourceHandle(FALSE), hExecutable);
  EXPECT_EQ(m_module.LoadText(FALSE, IDS_NO_CONFIGURATION), kNoConfiguration);
  // ... with it, its own, and the executable's again afterwards.
  EXPECT_EQ(m_module.pfnResourceHandle(TRUE), m_hModule);
  EXPECT_EQ(m_module.LoadText(TRUE, IDS_NO_CONFIGURATION), kTestModuleString);
  EXPECT_EQ(m_module.pfnResourceHandle(FALSE), hExecutable);
  // The executable's caption must not stand in for a string the module lacks: a failed load gives
  // the empty text.
  EXPECT_EQ(m_module.LoadText(TRUE, IDS_SETTINGS_CAPTION), "");
  EXPECT_EQ(AfxGetResourceHandle(), hExecutable);
}

TEST_F(TestModuleTest, LongStringsLoadWhole) {
  EXPECT_EQ(m_module.LoadText(TRUE, 3000), TestModuleLongString());
  char szShort[16];
  // Sixteen bytes leave fifteen for text after the terminator. The result is 14 because a two-byte
  // character that would straddle the end is left out whole.
  EXPECT_EQ(LoadStringA(m_hModule, 3000, szShort, sizeof szShort), 14);
  EXPECT_EQ(std::string(szShort), TestModuleLongString().substr(0, 14));
}

}  // namespace
