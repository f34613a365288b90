/*
 * Binds the test module's exports to typed pointers by name; LoadText calls through one of them,
 * so the lookup must have succeeded first.
 */
#include "TestModule.h"

#include <vector>

namespace {

template <typename Function>
bool Find(HMODULE hModule, LPCSTR pszName, Function &pfn) {
  // Through the generic function pointer type, which any function pointer may be cast from.
  auto generic = reinterpret_cast<void (*)()>(GetProcAddress(hModule, pszName));
  pfn = reinterpret_cast<Function>(generic);
  return pfn != nullptr;
}

}  // namespace

const char kTestModuleString[] = "試験用モジュールの文字列";

std::string TestModuleLongString() {
  std::string text;
  // 48 characters five times make 240, or 480 bytes in code page 932, well within LoadText's 4096.
  for (int i = 0; i < 5; ++i) text += "いろはにほへとちりぬるをわかよたれそつねならむうゐのおくやまけふこえてあさきゆめみしゑひもせす。";
  return text;
}

std::string TestModule::LoadText(BOOL bManageState, UINT nID) const {
  std::vector<char> buffer(4096);
  if (!pfnLoadString(bManageState, nID, buffer.data(), static_cast<int>(buffer.size()))) return std::string();
  return std::string(buffer.data());
}

bool FindTestModuleExports(HMODULE hModule, TestModule &module) {
  // The first missing export ends the chain, leaving the later pointers as they were.
  return Find(hModule, "TestModuleStaticState", module.pfnStaticState) &&
         Find(hModule, "TestModuleResourceHandle", module.pfnResourceHandle) &&
         Find(hModule, "TestModuleLoadString", module.pfnLoadString);
}
