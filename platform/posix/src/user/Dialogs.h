// The dialog manager's state of each dialog window, and the pieces that the dialog functions,
// the property sheet and the stand-in's own dialogs (message box, common dialogs) share.
#pragma once
#include <windows.h>

#include "dialogtemplate/DialogTemplateReader.h"

#include <string>
#include <vector>

namespace standin::user {

// A dialog to build, in pixels and ANSI texts: what a template says once read, or what the
// stand-in's own dialogs lay out.
struct DialogItemPlan {
  std::string className;
  std::string text;
  DWORD style = 0;
  DWORD exStyle = 0;
  RECT rect{};
  WORD id = 0;
  const void *creationData = nullptr;
};

struct DialogPlan {
  std::string className = "#32770";
  std::string caption;
  DWORD style = 0;
  DWORD exStyle = 0;
  RECT rect{};
  HFONT font = nullptr;  // the dialog deletes it when ownsFont
  bool ownsFont = false;
  int baseX = 6;
  int baseY = 13;
  std::vector<DialogItemPlan> items;
};

// Starts the layout of one of the stand-in's own dialogs (message boxes, sheets, common
// dialogs): a captioned modal frame in the system's 9-point dialog font.
void StartStandardPlan(DialogPlan &plan, const std::string &caption);

// Creates the font (face in the ANSI code page, size in points) and the base units it gives.
void SetPlanFont(DialogPlan &plan, const std::string &face, int points, int weight, bool italic, BYTE charSet);

// Adds an item laid out in dialog units.
void AddPlanItem(DialogPlan &plan, const char *className, const std::string &text, DWORD style, WORD id, int x,
                 int y, int cx, int cy);

// Sets the dialog's own rectangle from dialog units.
void SetPlanRect(DialogPlan &plan, int x, int y, int cx, int cy);

// Builds the dialog: creates the window and each item, sets the font, sends WM_INITDIALOG and
// puts the focus on the first tab stop. The plan's font goes to the dialog (or is deleted when
// creation fails). Null when the window or an item (without DS_NOFAILCREATE) cannot be made.
HWND CreateDialogFromPlan(HINSTANCE hInstance, DialogPlan &plan, HWND hWndParent, DLGPROC lpDialogFunc,
                          LPARAM dwInitParam);

// How far a template in memory is read: its caller gives no size, and no template is larger.
inline constexpr size_t kLargestIndirectTemplate = 0x10000;

// Reads a template resource of the module; false (with the last error set) when there is none
// or it cannot be read.
bool LoadDialogTemplate(HINSTANCE hInstance, LPCSTR lpTemplateName, DialogTemplate &out);

// Builds a dialog from a read template, as CreateDialogIndirectParam does.
HWND CreateDialogFromTemplate(HINSTANCE hInstance, const DialogTemplate &dialogTemplate, HWND hWndParent,
                              DLGPROC lpDialogFunc, LPARAM dwInitParam);

// Runs the modal loop of a dialog until EndDialog, then destroys it. The owner is disabled
// meanwhile. If the loop ends by WM_QUIT first, the result is unendedResult.
INT_PTR RunModalDialog(HWND hDlg, HWND hWndOwner, INT_PTR unendedResult);

// The owner a modal window gets from the handle a caller passes: its top-level window. False
// (with ERROR_INVALID_WINDOW_HANDLE) for a handle that is not a window.
bool ModalOwner(HWND hWndParent, HWND &owner);

// Whether EndDialog was called for the dialog, and with what.
bool DialogEnded(HWND hDlg, INT_PTR &result);

// The dialog (not a DS_CONTROL one) whose keyboard hWnd's keys belong to, or null.
HWND KeyboardDialogOf(HWND hWnd);

// Enter or Esc pressed in hDlg, as the dialog manager answers them.
void PressDialogKey(HWND hDlg, WPARAM key);

// Whether hWnd is a dialog window that the dialog manager built.
bool IsManagedDialog(HWND hWnd);

// The dialog's base units (pixels per 4 horizontal and 8 vertical dialog units).
void DialogBaseUnits(HWND hDlg, int &cx, int &cy);

// Converts UTF-16 template text to the ANSI code page.
std::string AnsiFromTemplateText(const std::u16string &text);

}  // namespace standin::user
