/* Controls of the stand-in that tests and hosts use; the product never calls these. */
#ifndef ORVO_STANDIN_H
#define ORVO_STANDIN_H

#include "../win/types.h"
#include "../win/kernel.h"
#include "../win/gdi.h"
#include "../win/user.h"

ORVO_EXTERN_C_BEGIN

/* Fixes what GetLocalTime reports (date and time as given); NULL returns to the real clock.
   Without a call, the environment variable ORVOCAL_TODAY=YYYY-MM-DD fixes the date. */
WINBASEAPI void WINAPI StandinSetLocalTime(const SYSTEMTIME *pTime);

/* Makes the n-th following GlobalAlloc or GlobalReAlloc (1 = the next one) fail; 0 disarms. */
WINBASEAPI void WINAPI StandinFailGlobalAllocAfter(int n);

/* Makes the n-th following GlobalLock of a movable block (1 = the next one) fail as for a
   discarded block: it gives null and locks nothing. 0 disarms. */
WINBASEAPI void WINAPI StandinFailGlobalLockAfter(int n);

/* Number of global memory blocks allocated and not yet freed. */
WINBASEAPI int WINAPI StandinLiveGlobalBlocks(void);

/* Handle faults since the start of the process: uses where Windows is undefined or fails, each
   also reported on stderr. A freed or unknown global handle given to GlobalFree (null is no
   fault), GlobalLock, GlobalUnlock, GlobalSize or GlobalReAlloc; DeleteObject of an object
   already deleted or still selected into a context, DeleteDC or ReleaseDC of a context already
   gone; DestroyWindow of, or SendMessage to, a destroyed window. A posted message whose window
   goes before it is dispatched is dropped, as the system drops it, and is no fault. */
WINBASEAPI LONG WINAPI StandinHandleFaults(void);

/* Number of file handles opened and not yet closed. */
WINBASEAPI int WINAPI StandinLiveFiles(void);

/* GDI accounting. Kinds of objects counted by StandinLiveGdiObjects; 0 counts every kind.
   Stock objects never count. */
#define STANDIN_GDI_ALL 0
#define STANDIN_GDI_BITMAP 1
#define STANDIN_GDI_FONT 2
#define STANDIN_GDI_BRUSH 3
#define STANDIN_GDI_PEN 4
#define STANDIN_GDI_DC 5
#define STANDIN_GDI_REGION 6

/* Objects of a kind created and not yet deleted (a context from GetDC lives until ReleaseDC). */
WINBASEAPI int WINAPI StandinLiveGdiObjects(int kind);

typedef struct StandinGdiCounters {
  LONG createFontCalls;     /* CreateFontIndirectA calls */
  LONG textExtentCalls;     /* GetTextExtentPoint32A calls */
  LONG badDeletes;          /* DeleteObject, DeleteDC or ReleaseDC of a handle that is not live,
                               null included: a second delete of the same object shows here */
  LONG stretchPixels;       /* source pixels StretchBlt read plus destination pixels it wrote,
                               up to the largest LONG */
  LONG injectedFailures;    /* creations made to fail by StandinFailGdiCreateAfter */
  LONG bitBltCalls;         /* BitBlt calls */
} StandinGdiCounters;

/* Makes the n-th following creation of a GDI object of a kind (1 = the next one) fail as it
   does when memory runs out: fonts, brushes, pens, bitmaps (compatible, DIB sections, loaded
   images), contexts (memory contexts and GetDC) or regions; STANDIN_GDI_ALL counts creations
   of every kind. 0 disarms. */
WINBASEAPI void WINAPI StandinFailGdiCreateAfter(int kind, int n);

/* Counters since the start of the process or the last reset. */
WINBASEAPI StandinGdiCounters WINAPI StandinGetGdiCounters(void);
WINBASEAPI void WINAPI StandinResetGdiCounters(void);

/* Windows created and not yet destroyed. */
WINBASEAPI int WINAPI StandinLiveWindows(void);

/* What message boxes and common dialogs showed, oldest first (the last 64 are kept). */
#define STANDIN_SHOWN_MESSAGEBOX 1
#define STANDIN_SHOWN_COLOR 2
#define STANDIN_SHOWN_FONT 3
#define STANDIN_SHOWN_OPENFILE 4
#define STANDIN_SHOWN_SAVEFILE 5

typedef struct StandinShownWindow {
  int kind;           /* STANDIN_SHOWN_ */
  HWND owner;         /* the owner the window got */
  char text[1024];    /* message box: its text; file dialogs: the initial file name */
  char caption[256];  /* message box: its caption; file dialogs: the title */
  char detail[512];   /* file dialogs: the filter with '|' for its NULs, then ';' and the default
                         extension; font dialog: the style name passed in */
  UINT flags;         /* message box: the type (buttons, icon, default); common dialogs: Flags */
  COLORREF color;     /* colour dialog: the initial colour; font dialog: the initial text colour */
  LOGFONTA font;      /* font dialog: the initial font */
  INT_PTR result;     /* what the call returned */
} StandinShownWindow;

WINBASEAPI int WINAPI StandinShownCount(void);
/* Copies the index-th record; FALSE for an index out of range. */
WINBASEAPI BOOL WINAPI StandinGetShown(int index, StandinShownWindow *pShown);
WINBASEAPI void WINAPI StandinClearShown(void);

ORVO_EXTERN_C_END

#endif
