/* The stand-in's Win32 subset: one header, as the product expects of the real one. */
#ifndef ORVO_POSIX_WINDOWS_H
#define ORVO_POSIX_WINDOWS_H

#include "win/types.h"
#include "win/kernel.h"
#include "win/gdi.h"
#include "win/user.h"
#include "win/controls.h"
#include "win/resource.h"
#include "win/comdlg.h"

#endif
