// The exports the host calls, resolved from the loaded module by name; their types are the
// plug-in's own declarations.
#pragma once

#include "plugin/Exports.h"

struct PluginExports {
  decltype(&::InitializeChip) InitializeChip = nullptr;
  decltype(&::UnInitializeChip) UnInitializeChip = nullptr;
  decltype(&::GetSaveData) GetSaveData = nullptr;
  decltype(&::CalcDefaultRect) CalcDefaultRect = nullptr;
  decltype(&::DrawChip) DrawChip = nullptr;
  decltype(&::Update) Update = nullptr;
  decltype(&::Zoom) Zoom = nullptr;
  decltype(&::DrawExSpecification) DrawExSpecification = nullptr;
  decltype(&::DrawExAbout) DrawExAbout = nullptr;
  decltype(&::DrawExConfigure) DrawExConfigure = nullptr;
  decltype(&::EditHelper) EditHelper = nullptr;
};
