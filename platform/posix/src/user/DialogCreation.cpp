// Dialogs from compiled templates or from the stand-in's own layouts: the window, its font and
// base units, one window per item, WM_INITDIALOG, and the focus on the first tab stop.
#include "user/DialogState.h"
#include "user/Dialogs.h"
#include "user/WindowClasses.h"

using namespace standin::user;

namespace {

// Used when there is no screen device context or the font cannot be measured.
constexpr int kFallbackBaseX = 6;
constexpr int kFallbackBaseY = 13;

const char *AtomClassName(WORD atom) {
  switch (atom) {
    case 0x80: return "Button";
    case 0x81: return "Edit";
    case 0x82: return "Static";
    case 0x83: return "ListBox";
    case 0x84: return "ScrollBar";
    case 0x85: return "ComboBox";
    default: return "";
  }
}

// Pixels per 4 horizontal and per 8 vertical dialog units: the font's average width of the
// Latin letters, rounded, and its height.
void MeasureBaseUnits(HFONT font, int &cx, int &cy) {
  // Set first, so that every way out leaves usable units.
  cx = kFallbackBaseX;
  cy = kFallbackBaseY;
  HDC screen = GetDC(nullptr);
  if (!screen) return;
  HGDIOBJ previous = SelectObject(screen, font ? font : GetStockObject(SYSTEM_FONT));
  static const char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
  SIZE size{};
  TEXTMETRICA tm{};
  if (GetTextExtentPoint32A(screen, kLetters, 52, &size) && GetTextMetricsA(screen, &tm) && size.cx > 0 &&
      tm.tmHeight > 0) {
    // Halves the width per 26 letters with rounding, in integers. A width of 340 gives 13, then 14
    // / 2 = 7, for a true average of 6.5; a width of 330 gives 12, then 13 / 2 = 6.
    cx = (size.cx / 26 + 1) / 2;
    cy = tm.tmHeight;
  }
  // The old font goes back before the release; a font still selected into a device context cannot
  // be deleted properly.
  SelectObject(screen, previous);
  ReleaseDC(nullptr, screen);
}

// Position and size are rounded separately, so equal sizes give equal pixels wherever they stand.
// With a baseX of 6, x = 7 and cx = 50 give a left of 11 (10.5 rounded) and a right of 11 + 75 =
// 86.
RECT ToPixels(const DialogPlan &plan, int x, int y, int cx, int cy) {
  const int left = MulDiv(x, plan.baseX, 4);
  const int top = MulDiv(y, plan.baseY, 8);
  return RECT{left, top, left + MulDiv(cx, plan.baseX, 4), top + MulDiv(cy, plan.baseY, 8)};
}

void PlanFromTemplate(const DialogTemplate &t, DialogPlan &plan) {
  // The font comes first because it settles the base units, and every rectangle below is converted
  // with them.
  if (t.style & DS_SETFONT) {
    SetPlanFont(plan, AnsiFromTemplateText(t.face), t.pointSize, t.weight, t.italic != 0, t.charSet);
  } else {
    MeasureBaseUnits(nullptr, plan.baseX, plan.baseY);
  }
  if (t.classOrdinal) {
    // An atom can be given as a string of "#" and its decimal number. With neither an ordinal nor
    // a name, the plan keeps the class it started with.
    plan.className = "#" + std::to_string(t.classOrdinal);
  } else if (!t.className.empty()) {
    plan.className = AnsiFromTemplateText(t.className);
  }
  plan.caption = AnsiFromTemplateText(t.caption);
  plan.style = t.style;
  plan.exStyle = t.exStyle;
  SetPlanRect(plan, t.x, t.y, t.cx, t.cy);
  for (const DialogItem &item : t.items) {
    DialogItemPlan is;
    is.className = item.classAtom ? AtomClassName(item.classAtom) : AnsiFromTemplateText(item.className);
    // An ordinal names a resource and is no text, so such an item is created with an empty one.
    is.text = item.textOrdinal ? std::string() : AnsiFromTemplateText(item.text);
    is.style = item.style;
    is.exStyle = item.exStyle;
    is.rect = ToPixels(plan, item.x, item.y, item.cx, item.cy);
    is.id = item.id;
    // Points into the template and is not a copy, so the template must outlive the creation of the
    // controls.
    is.creationData = item.creationData.empty() ? nullptr : item.creationData.data();
    plan.items.push_back(std::move(is));
  }
}

bool CreateItem(HINSTANCE hInstance, HWND hDlg, const DialogItemPlan &item, HFONT font) {
  const RECT &r = item.rect;
  // WS_EX_NOPARENTNOTIFY spares the dialog a WM_PARENTNOTIFY for each control. For a child window
  // the menu argument carries its id.
  HWND control = CreateWindowExA(item.exStyle | WS_EX_NOPARENTNOTIFY, item.className.c_str(), item.text.c_str(),
                                 item.style | WS_CHILD, r.left, r.top, r.right - r.left, r.bottom - r.top, hDlg,
                                 reinterpret_cast<HMENU>(static_cast<UINT_PTR>(item.id)), hInstance,
                                 const_cast<void *>(item.creationData));
  if (!control) return false;
  SendMessageA(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  return true;
}

bool ReadIndirect(LPCDLGTEMPLATEA lpTemplate, DialogTemplate &out) {
  // A template in memory comes without a size, so a fixed limit bounds the reading. Null counts as
  // unreadable.
  return lpTemplate && ReadDialogTemplate(lpTemplate, kLargestIndirectTemplate, out);
}

INT_PTR RunTemplate(HINSTANCE hInstance, const DialogTemplate &t, HWND hWndParent, DLGPROC lpDialogFunc,
                    LPARAM dwInitParam) {
  HWND owner = nullptr;
  // Answers −1 for a stale parent handle or a failed creation; otherwise the result comes from the
  // modal loop.
  if (!ModalOwner(hWndParent, owner)) return -1;
  HWND hDlg = CreateDialogFromTemplate(hInstance, t, owner, lpDialogFunc, dwInitParam);
  if (!hDlg) return -1;
  return RunModalDialog(hDlg, owner, IDCANCEL);
}

}  // namespace

namespace standin::user {

bool LoadDialogTemplate(HINSTANCE hInstance, LPCSTR lpTemplateName, DialogTemplate &out) {
  HRSRC resource = FindResourceA(hInstance, lpTemplateName, RT_DIALOG);
  HGLOBAL loaded = resource ? LoadResource(hInstance, resource) : nullptr;
  const void *bytes = loaded ? LockResource(loaded) : nullptr;
  if (!bytes) return false;
  // Unlike a template in memory, a resource has a known size, which bounds the reading.
  if (!ReadDialogTemplate(bytes, SizeofResource(hInstance, resource), out)) {
    SetLastError(ERROR_INVALID_DATA);
    return false;
  }
  return true;
}

std::string AnsiFromTemplateText(const std::u16string &text) {
  if (text.empty()) return std::string();
  // Converts unit by unit, as char16_t and WCHAR are distinct types.
  std::vector<WCHAR> wide(text.begin(), text.end());
  // The first call measures and the second fills. The length is passed explicitly, so n counts no
  // terminator and the string needs no trimming.
  const int n = WideCharToMultiByte(CP_ACP, 0, wide.data(), static_cast<int>(wide.size()), nullptr, 0, nullptr,
                                    nullptr);
  if (n <= 0) return std::string();
  std::string out(static_cast<size_t>(n), '\0');
  WideCharToMultiByte(CP_ACP, 0, wide.data(), static_cast<int>(wide.size()), out.data(), n, nullptr, nullptr);
  return out;
}

void SetPlanFont(DialogPlan &plan, const std::string &face, int points, int weight, bool italic, BYTE charSet) {
  LOGFONTA lf{};
  HDC screen = GetDC(nullptr);
  // A negative height asks for the height of the characters and not of the cell. At 96 pixels per
  // inch, 9 points give 9 * 96 / 72 = 12, so −12.
  lf.lfHeight = -MulDiv(points, GetDeviceCaps(screen, LOGPIXELSY), 72);
  ReleaseDC(nullptr, screen);
  lf.lfWeight = weight ? weight : FW_NORMAL;
  lf.lfItalic = italic ? 1 : 0;
  // ANSI_CHARSET is 0, so a template that asks for it gets DEFAULT_CHARSET too.
  lf.lfCharSet = charSet ? charSet : DEFAULT_CHARSET;
  // The structure was zeroed, so leaving the last byte alone keeps the name terminated.
  face.copy(lf.lfFaceName, std::min(face.size(), sizeof lf.lfFaceName - 1));
  // A plan may be given a font twice; the earlier one is deleted only if the plan owns it.
  if (plan.ownsFont && plan.font) DeleteObject(plan.font);
  plan.font = CreateFontIndirectA(&lf);
  plan.ownsFont = plan.font != nullptr;
  MeasureBaseUnits(plan.font, plan.baseX, plan.baseY);
}

// Call this before SetPlanRect or AddPlanItem: both convert to pixels at once, and a font set
// afterwards does not move what was already converted.
void StartStandardPlan(DialogPlan &plan, const std::string &caption) {
  plan.caption = caption;
  plan.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT;
  SetPlanFont(plan, "ＭＳ Ｐゴシック", 9, FW_NORMAL, false, DEFAULT_CHARSET);
}

void AddPlanItem(DialogPlan &plan, const char *className, const std::string &text, DWORD style, WORD id, int x,
                 int y, int cx, int cy) {
  DialogItemPlan item;
  item.className = className;
  item.text = text;
  item.style = style | WS_CHILD | WS_VISIBLE;
  item.rect = ToPixels(plan, x, y, cx, cy);
  item.id = id;
  plan.items.push_back(std::move(item));
}

void SetPlanRect(DialogPlan &plan, int x, int y, int cx, int cy) { plan.rect = ToPixels(plan, x, y, cx, cy); }

// No parent is valid and means no owner; only a handle that is no window fails. A child is
// replaced by its top-level window, the one a modal dialog has to block.
bool ModalOwner(HWND hWndParent, HWND &owner) {
  owner = nullptr;
  if (!hWndParent) return true;
  if (!IsWindow(hWndParent)) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return false;
  }
  owner = TopLevelOf(hWndParent);
  return true;
}

HWND CreateDialogFromPlan(HINSTANCE hInstance, DialogPlan &plan, HWND hWndParent, DLGPROC lpDialogFunc,
                          LPARAM dwInitParam) {
  HFONT font = plan.font ? plan.font : static_cast<HFONT>(GetStockObject(SYSTEM_FONT));
  const bool ownsFont = plan.ownsFont && plan.font;
  // Until the dialog's state takes the font over, the local ownsFont alone says who must delete
  // it.
  plan.ownsFont = false;  // from here on the dialog's
  // The window stays hidden until its controls exist and WM_INITDIALOG has run, so no half-built
  // dialog shows.
  DWORD style = plan.style & ~WS_VISIBLE;
  DWORD exStyle = plan.exStyle;
  // A DS_CONTROL dialog serves as a page inside another one: it has no caption, and
  // WS_EX_CONTROLPARENT lets Tab go through its controls.
  if (plan.style & DS_CONTROL) {
    style &= ~(WS_CAPTION | WS_SYSMENU);
    exStyle |= WS_EX_CONTROLPARENT;
  }
  if (plan.style & DS_MODALFRAME) exStyle |= WS_EX_DLGMODALFRAME;
  const RECT &r = plan.rect;
  HWND hDlg;
  {
    // CreateWindowExA has no argument for the dialog procedure, so it is handed over by this
    // object, which lasts just for the call.
    PendingDialogProc pending(lpDialogFunc);
    hDlg = CreateWindowExA(exStyle, plan.className.c_str(), plan.caption.c_str(), style, r.left, r.top,
                           r.right - r.left, r.bottom - r.top, hWndParent, nullptr, hInstance, nullptr);
  }
  const bool managed = hDlg && WithDialogState(hDlg, [&](DialogState &s) {
    s.font = font;
    s.ownsFont = ownsFont;
    s.baseX = plan.baseX;
    s.baseY = plan.baseY;
  });
  if (!managed) {
    if (hDlg) DestroyWindow(hDlg);
    // The state has not taken the font on this path, so it is deleted here. The failures further
    // down leave it to the dialog.
    if (ownsFont) DeleteObject(font);
    return nullptr;
  }
  SendMessageA(hDlg, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  for (const DialogItemPlan &item : plan.items) {
    // One control that fails takes the whole dialog down, unless DS_NOFAILCREATE asks to go on
    // without it.
    if (!CreateItem(hInstance, hDlg, item, font) && !(plan.style & DS_NOFAILCREATE)) {
      DestroyWindow(hDlg);
      return nullptr;
    }
  }
  HWND first = GetNextDlgTabItem(hDlg, nullptr, FALSE);
  const LRESULT setFocus = SendMessageA(hDlg, WM_INITDIALOG, reinterpret_cast<WPARAM>(first), dwInitParam);
  // The procedure may have destroyed the dialog while handling WM_INITDIALOG.
  if (!IsWindow(hDlg)) return nullptr;
  // A zero answer means that the procedure has set the focus itself. A DS_CONTROL page leaves the
  // focus where it is.
  if (setFocus && !(plan.style & DS_CONTROL)) {
    // Controls may have been disabled or hidden meanwhile: the first one that can take it.
    first = GetNextDlgTabItem(hDlg, nullptr, FALSE);
    if (first) {
      SetFocus(first);
      // 0 to −1 selects the whole text, so typing replaces what an edit field holds.
      if (SendMessageA(first, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL) SendMessageA(first, EM_SETSEL, 0, -1);
    }
  }
  INT_PTR ended = 0;
  // If EndDialog was already called during WM_INITDIALOG, the dialog is not shown at all, but its
  // handle is still returned.
  if ((plan.style & WS_VISIBLE) && !DialogEnded(hDlg, ended)) ShowWindow(hDlg, SW_SHOWNORMAL);
  return hDlg;
}

HWND CreateDialogFromTemplate(HINSTANCE hInstance, const DialogTemplate &t, HWND hWndParent, DLGPROC lpDialogFunc,
                              LPARAM dwInitParam) {
  DialogPlan plan;
  PlanFromTemplate(t, plan);
  return CreateDialogFromPlan(hInstance, plan, hWndParent, lpDialogFunc, dwInitParam);
}

}  // namespace standin::user

extern "C" {

HWND WINAPI CreateDialogIndirectParamA(HINSTANCE hInstance, LPCDLGTEMPLATEA lpTemplate, HWND hWndParent,
                                       DLGPROC lpDialogFunc, LPARAM dwInitParam) {
  DialogTemplate t;
  // The template is checked before the parent, so when both are bad the error is
  // ERROR_INVALID_PARAMETER.
  if (!ReadIndirect(lpTemplate, t)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  if (hWndParent && !IsWindow(hWndParent)) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return nullptr;
  }
  return CreateDialogFromTemplate(hInstance, t, hWndParent, lpDialogFunc, dwInitParam);
}

HWND WINAPI CreateDialogParamA(HINSTANCE hInstance, LPCSTR lpTemplateName, HWND hWndParent, DLGPROC lpDialogFunc,
                               LPARAM dwInitParam) {
  DialogTemplate t;
  if (!LoadDialogTemplate(hInstance, lpTemplateName, t)) return nullptr;
  if (hWndParent && !IsWindow(hWndParent)) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return nullptr;
  }
  return CreateDialogFromTemplate(hInstance, t, hWndParent, lpDialogFunc, dwInitParam);
}

INT_PTR WINAPI DialogBoxIndirectParamA(HINSTANCE hInstance, LPCDLGTEMPLATEA hDialogTemplate, HWND hWndParent,
                                       DLGPROC lpDialogFunc, LPARAM dwInitParam) {
  DialogTemplate t;
  if (!ReadIndirect(hDialogTemplate, t)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return -1;
  }
  // A stale parent needs no test here: ModalOwner finds it, sets the error, and the answer is −1.
  return RunTemplate(hInstance, t, hWndParent, lpDialogFunc, dwInitParam);
}

INT_PTR WINAPI DialogBoxParamA(HINSTANCE hInstance, LPCSTR lpTemplateName, HWND hWndParent, DLGPROC lpDialogFunc,
                               LPARAM dwInitParam) {
  // Tested before the template is loaded, so a stale parent is the error reported even if the
  // resource is missing as well.
  if (hWndParent && !IsWindow(hWndParent)) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return -1;
  }
  DialogTemplate t;
  if (!LoadDialogTemplate(hInstance, lpTemplateName, t)) return -1;
  return RunTemplate(hInstance, t, hWndParent, lpDialogFunc, dwInitParam);
}

}  // extern "C"
