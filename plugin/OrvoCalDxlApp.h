// The plug-in's one application object. Without a name of its own the application is named
// after the module's file ("OrvoCalDxl"), which captions the plug-in's message boxes.
#pragma once

#include <afx.h>

class COrvoCalDxlApp : public CWinApp {
 public:
  COrvoCalDxlApp();
  ~COrvoCalDxlApp() override;

  DECLARE_MESSAGE_MAP()
};
