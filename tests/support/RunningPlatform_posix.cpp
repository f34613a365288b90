#include "KnownDifference.h"

ETestPlatform RunningPlatform() { return ETestPlatform::kStandIn; }
