/* Controls of the stand-in that tests and hosts use; the product never calls these. */
#ifndef ORVO_STANDIN_H
#define ORVO_STANDIN_H

#include "../win/types.h"
#include "../win/kernel.h"

ORVO_EXTERN_C_BEGIN

/* Fixes what GetLocalTime reports (date and time as given); NULL returns to the real clock.
   Without a call, the environment variable ORVOCAL_TODAY=YYYY-MM-DD fixes the date. */
WINBASEAPI void WINAPI StandinSetLocalTime(const SYSTEMTIME *pTime);

/* Makes the n-th following GlobalAlloc or GlobalReAlloc (1 = the next one) fail; 0 disarms. */
WINBASEAPI void WINAPI StandinFailGlobalAllocAfter(int n);

/* Number of global memory blocks allocated and not yet freed. */
WINBASEAPI int WINAPI StandinLiveGlobalBlocks(void);

ORVO_EXTERN_C_END

#endif
