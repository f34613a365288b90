/* The common controls of the stand-in, under the name code includes them by. */
#include "win/comctl.h"
