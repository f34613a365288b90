/* USER subset. */
#ifndef ORVO_WIN_USER_H
#define ORVO_WIN_USER_H

#include "types.h"

ORVO_EXTERN_C_BEGIN

WINUSERAPI HDC WINAPI GetDC(HWND hWnd);
WINUSERAPI int WINAPI ReleaseDC(HWND hWnd, HDC hDC);

ORVO_EXTERN_C_END

#endif
