// The resources that modules registered, keyed by the module whose image holds them. A resource
// handle (HRSRC) points at one of the entries here and is checked before use.
#pragma once

#include "ResourceImage.h"

namespace standin {

// The entry of module (null: the executable) with that type and name. A neutral language takes
// the first entry of any language; any other language only an entry of exactly that language.
// Null with the last error set when there is none.
const ResourceEntry *FindModuleResource(HMODULE hModule, const ResourceId &type,
                                        const ResourceId &name, WORD language);

// The entry behind a resource handle, or null for a handle that is no registered entry.
const ResourceEntry *EntryOfHandle(HRSRC hResInfo);

}  // namespace standin
