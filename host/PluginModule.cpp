/*
 * Loads the plug-in and fills the table of its exports, all of them or none. Load checks the path,
 * loads the module and resolves the exports one by one; if one is missing, Free unloads the module
 * and empties the table again. The exports may be called only between a Load that returned true
 * and the next Free, which the destructor also runs.
 */
#include "PluginModule.h"

#include "HostPlatform.h"
#include "PluginLocation.h"
#include "Utf8Path.h"

#include <filesystem>
#include <system_error>

namespace {

// Function pointer types convert through void(*)(void), the one type that matches any.
template <typename Proc>
bool Resolve(HMODULE hModule, const char *pszName, Proc &proc, std::string &strError) {
  // Proc is deduced from the PluginExports member passed in, so the address takes the type the
  // plug-in's own header declares.
  FARPROC address = GetProcAddress(hModule, pszName);
  if (!address) {
    strError = std::string("the plug-in does not export ") + pszName;
    return false;
  }
  proc = reinterpret_cast<Proc>(reinterpret_cast<void (*)(void)>(address));
  return true;
}

}  // namespace

PluginModule::~PluginModule() { Free(); }

void PluginModule::Free() {
  if (m_hModule) FreeLibrary(m_hModule);
  // Cleared so that a second Free, such as the destructor's after a failed Load, does nothing
  // more.
  m_hModule = nullptr;
  // The old addresses point into a module that may now be unmapped.
  m_exports = PluginExports{};
}

bool PluginModule::Load(const std::string &strPath, std::string &strError) {
  if (strPath.empty()) {
    strError = "no plug-in found; looked for " + SearchedPluginPlaces();
    return false;
  }
  // The loader would wait on a FIFO for a writer; a look at the name never opens it.
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::status(Utf8Path(strPath), error);
  if (error || !std::filesystem::is_regular_file(status)) {
    strError = "cannot load the plug-in " + strPath + ": " + (error ? error.message() : "not a regular file");
    return false;
  }
  std::string strReason;
  m_hModule = LoadModule(strPath, strReason);
  if (!m_hModule) {
    strError = "cannot load the plug-in " + strPath + ": " + strReason;
    return false;
  }
  PluginExports &e = m_exports;
  // && stops at the first missing export, so strError names that one.
  bool bAll = Resolve(m_hModule, "InitializeChip", e.InitializeChip, strError) &&
              Resolve(m_hModule, "UnInitializeChip", e.UnInitializeChip, strError) &&
              Resolve(m_hModule, "GetSaveData", e.GetSaveData, strError) &&
              Resolve(m_hModule, "CalcDefaultRect", e.CalcDefaultRect, strError) &&
              Resolve(m_hModule, "DrawChip", e.DrawChip, strError) &&
              Resolve(m_hModule, "Update", e.Update, strError) &&
              Resolve(m_hModule, "Zoom", e.Zoom, strError) &&
              Resolve(m_hModule, "DrawExSpecification", e.DrawExSpecification, strError) &&
              Resolve(m_hModule, "DrawExAbout", e.DrawExAbout, strError) &&
              Resolve(m_hModule, "DrawExConfigure", e.DrawExConfigure, strError) &&
              Resolve(m_hModule, "EditHelper", e.EditHelper, strError);
  if (!bAll) {
    strError += " (" + strPath + ")";
    // Also takes back the exports resolved before the missing one.
    Free();
  }
  return bAll;
}
