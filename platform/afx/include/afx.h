// The product's one platform header: the Win32 API and our subset of the class library.
#pragma once

#include <windows.h>

#include "afx/CString.h"
#include "afx/CWordArray.h"
#include "afx/CFile.h"
#include "afx/CMemFile.h"
#include "afx/CArchive.h"
#include "afx/AfxModuleState.h"
#include "afx/CGdiObject.h"
#include "afx/CDC.h"
#include "afx/AfxDialogInit.h"
#include "afx/AfxGregorian.h"
#include "afx/CObject.h"
#include "afx/CCmdTarget.h"
#include "afx/CWinApp.h"
#include "afx/CWnd.h"
#include "afx/CDataExchange.h"
#include "afx/CDialog.h"
#include "afx/CPropertyPage.h"
#include "afx/CPropertySheet.h"
#include "afx/AfxControls.h"
#include "afx/AfxCommonDialogs.h"
#include "afx/AfxMessageBox.h"
