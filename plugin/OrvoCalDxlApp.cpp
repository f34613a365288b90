// Part of the module itself, not of the plug-in's library: the object is made when the module
// loads and gone when it unloads.
#include "plugin/OrvoCalDxlApp.h"

BEGIN_MESSAGE_MAP(COrvoCalDxlApp, CWinApp)
END_MESSAGE_MAP()

COrvoCalDxlApp::COrvoCalDxlApp() = default;

COrvoCalDxlApp::~COrvoCalDxlApp() = default;

COrvoCalDxlApp theApp;
