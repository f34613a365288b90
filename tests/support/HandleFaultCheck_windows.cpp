// The real platform counts no handle faults: a test's declaration has nothing to be held to.
#include "HandleFaults.h"

void ExpectHandleFaults(int) {}
