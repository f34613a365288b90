// Property sheet pages: the copy of a PROPSHEETPAGEA that a page handle stands for, its
// template, its tab title and its callback.
#pragma once
#include <commctrl.h>

#include <string>
#include <vector>

#include "dialogtemplate/DialogTemplateReader.h"

namespace standin::comctl {

struct PropertyPage {
  std::vector<BYTE> copy;  // the caller's record, dwSize bytes; a page procedure's lParam points here
  bool released = false;

  PROPSHEETPAGEA &Record() { return *reinterpret_cast<PROPSHEETPAGEA *>(copy.data()); }
};

// The page a handle stands for, or null for a handle that is none.
PropertyPage *PageOfHandle(HPROPSHEETPAGE hPage);

// Reads the page's template; false when it cannot be found or read.
bool LoadPageTemplate(PropertyPage &page, DialogTemplate &dialogTemplate);

// The tab's text: PSP_USETITLE's title (a string or a string id), else the template's caption.
std::string PageTitle(PropertyPage &page, const DialogTemplate &dialogTemplate);

// Calls the page's callback with PSPCB_RELEASE once and drops a reference of its parent.
void ReleasePage(PropertyPage &page);

// Loads a string the API may get as a pointer or as a string id of hInstance.
std::string StringOrResource(HINSTANCE hInstance, LPCSTR text);

}  // namespace standin::comctl
