// The test program's application object: message boxes take their caption from it.
#include <afx.h>

CWinApp theTestApp;
