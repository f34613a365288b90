// The plug-in library, loaded by path, with every export the host calls resolved by name.
#pragma once

#include "PluginExports.h"

#include <string>

class PluginModule {
 public:
  PluginModule() = default;
  ~PluginModule();
  PluginModule(const PluginModule &) = delete;
  PluginModule &operator=(const PluginModule &) = delete;

  // Loads the library, once, and resolves all exports; on failure says why in strError and
  // holds nothing.
  bool Load(const std::string &strPath, std::string &strError);
  const PluginExports &Exports() const { return m_exports; }
  // The loaded library, for its resources; nullptr before a successful Load.
  HMODULE Handle() const { return m_hModule; }

 private:
  void Free();

  HMODULE m_hModule = nullptr;
  PluginExports m_exports;
};
