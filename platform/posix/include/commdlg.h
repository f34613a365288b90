/* The common dialogs of the stand-in, under the name code includes them by. */
#include "win/comdlg.h"
