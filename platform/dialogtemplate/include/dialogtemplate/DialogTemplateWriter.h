// Writes a dialog template in the form it was read from (DIALOG or DIALOGEX), so that a read
// template can be changed and handed to the dialog manager as one in memory.
#pragma once

#include "dialogtemplate/DialogTemplateReader.h"

#include <cstdint>
#include <vector>

// The template's bytes, in DWORDs: the dialog manager wants the template DWORD-aligned.
std::vector<uint32_t> WriteDialogTemplate(const DialogTemplate &dialog);
