// The product's one platform header: the Win32 API and our subset of the class library.
#pragma once

#include <windows.h>

#include "CString.h"
#include "CWordArray.h"
#include "CFile.h"
#include "CMemFile.h"
#include "CArchive.h"
#include "AfxModuleState.h"
#include "CGdiObject.h"
#include "CDC.h"
#include "AfxDialogInit.h"
#include "AfxGregorian.h"
#include "CObject.h"
#include "CCmdTarget.h"
#include "CWinApp.h"
#include "CWnd.h"
#include "CDataExchange.h"
#include "CDialog.h"
#include "CPropertyPage.h"
#include "CPropertySheet.h"
#include "AfxControls.h"
#include "AfxCommonDialogs.h"
#include "AfxMessageBox.h"
