// The platform's side of a fixed today: where GetLocalTime's answer can be replaced.
#pragma once

#include <windows.h>

// Makes GetLocalTime report st; bFirst when no fixed time is in force yet. False when no code
// could be reached.
bool SetFixedLocalTime(const SYSTEMTIME &st, bool bFirst);
// Gives the real clock back.
void ResetLocalTime();
