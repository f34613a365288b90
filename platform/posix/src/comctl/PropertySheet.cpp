// Property sheets: a dialog with a tab control (0x3020), OK, Cancel, Apply (0x3021) and Help (9),
// and one child dialog per page, created the first time its tab is shown. Leaving a page asks it
// with PSN_KILLACTIVE, whose answer can keep the sheet there; OK then sends PSN_APPLY (lParam 1)
// to every page that was created; Cancel asks PSN_QUERYCANCEL and sends PSN_RESET. A modal
// sheet returns 1 after OK and 0 after Cancel.
#include <memory>

#include "user/Diagnostics.h"
#include "user/Dialogs.h"
#include "user/Guard.h"
#include "user/SystemCaptions.h"
#include "comctl/PropertyPages.h"

using namespace standin::comctl;
using namespace standin::user;

namespace {

constexpr WORD kTabId = 0x3020;
constexpr WORD kApplyId = 0x3021;
constexpr WORD kSheetTemplateId = 1006;  // the frame's template among the system's
constexpr int kMargin = 7;
constexpr int kButtonWidth = 75;
constexpr int kButtonHeight = 23;
constexpr int kButtonGap = 6;

struct SheetPage {
  HPROPSHEETPAGE handle = nullptr;  // the sheet destroys it when it goes, as the real one does
  HWND hwnd = nullptr;
  bool created = false;  // its window was made once (PSN_APPLY goes to those)
  std::string title;
  DialogTemplate dialogTemplate;
  bool hasTemplate = false;
};

struct Sheet {
  HWND hwnd = nullptr;
  DWORD flags = 0;
  bool modeless = false;
  PFNPROPSHEETCALLBACK callback = nullptr;
  std::vector<SheetPage> pages;
  int active = -1;
  int startPage = 0;
  bool finished = false;
  RECT pageArea{};
  bool ownedByWindow = false;  // a modeless sheet's record goes with its window
};

Sheet *SheetOf(HWND hDlg) { return reinterpret_cast<Sheet *>(GetWindowLongPtrA(hDlg, DWLP_USER)); }

PropertyPage *Page(Sheet &s, int i) { return PageOfHandle(s.pages[static_cast<size_t>(i)].handle); }

// The answer the page's procedure gave, read as the real sheet reads it.
LRESULT NotifyPage(Sheet &s, int i, UINT code, LPARAM lParam) {
  HWND page = s.pages[static_cast<size_t>(i)].hwnd;
  if (!page) return 0;
  PSHNOTIFY notify{{s.hwnd, 0, code}, lParam};
  return SendMessageA(page, WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&notify));
}

HWND TabOf(Sheet &s) { return GetDlgItem(s.hwnd, kTabId); }

// Creates a page's window from its template as the real sheet does: a child, without caption,
// popup and disabled styles, as a control dialog.
bool CreatePageWindow(Sheet &s, int i) {
  SheetPage &sp = s.pages[static_cast<size_t>(i)];
  if (sp.hwnd) return true;
  PropertyPage *page = Page(s, i);
  if (!page || !sp.hasTemplate) return false;
  PROPSHEETPAGEA &psp = page->Record();
  if ((psp.dwFlags & PSP_USECALLBACK) && psp.pfnCallback && !psp.pfnCallback(nullptr, PSPCB_CREATE, &psp)) {
    return false;
  }
  DialogTemplate t = sp.dialogTemplate;
  t.style = (t.style & ~(WS_DISABLED | WS_CAPTION | WS_POPUP | WS_SYSMENU | WS_VISIBLE | DS_MODALFRAME)) |
            WS_CHILD | DS_CONTROL;
  t.x = 0;
  t.y = 0;
  sp.hwnd = CreateDialogFromTemplate(psp.hInstance, t, s.hwnd, psp.pfnDlgProc, reinterpret_cast<LPARAM>(&psp));
  if (!sp.hwnd) return false;
  sp.created = true;
  RECT r;
  GetClientRect(sp.hwnd, &r);
  MoveWindow(sp.hwnd, s.pageArea.left, s.pageArea.top, r.right, r.bottom, FALSE);
  return true;
}

int IndexOfTemplate(Sheet &s, LPARAM id) {
  for (int i = 0; i < static_cast<int>(s.pages.size()); ++i) {
    PropertyPage *page = Page(s, i);
    if (page && !(page->Record().dwFlags & PSP_DLGINDIRECT) &&
        reinterpret_cast<LPARAM>(page->Record().pszTemplate) == id) {
      return i;
    }
  }
  return -1;
}

void FocusFirstTabStop(HWND page) {
  HWND first = GetNextDlgTabItem(page, nullptr, FALSE);
  if (!first) return;
  SetFocus(first);
  if (SendMessageA(first, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL) SendMessageA(first, EM_SETSEL, 0, -1);
}

// Shows page i (PSN_SETACTIVE may redirect it); false when it cannot be shown.
bool ShowPage(Sheet &s, int i, int depth = 0) {
  if (i < 0 || i >= static_cast<int>(s.pages.size()) || depth > static_cast<int>(s.pages.size())) return false;
  if (!CreatePageWindow(s, i)) return false;
  const LRESULT answer = NotifyPage(s, i, PSN_SETACTIVE, 0);
  if (answer == -1) return false;
  if (answer != 0) {
    const int redirected = IndexOfTemplate(s, answer);
    if (redirected >= 0 && redirected != i) return ShowPage(s, redirected, depth + 1);
  }
  const int previous = s.active;
  s.active = i;
  HWND page = s.pages[static_cast<size_t>(i)].hwnd;
  ShowWindow(page, SW_SHOWNA);
  if (previous >= 0 && previous != i && s.pages[static_cast<size_t>(previous)].hwnd) {
    ShowWindow(s.pages[static_cast<size_t>(previous)].hwnd, SW_HIDE);
  }
  SendMessageA(TabOf(s), TCM_SETCURSEL, static_cast<WPARAM>(i), 0);
  // A user on the tabs stays there; otherwise the new page has the focus.
  if (GetFocus() != TabOf(s)) FocusFirstTabStop(page);
  return true;
}

// Asks the active page whether it may be left; true when it may.
bool LeaveActivePage(Sheet &s) { return s.active < 0 || NotifyPage(s, s.active, PSN_KILLACTIVE, 0) == 0; }

bool ChangePage(Sheet &s, int i) {
  if (i == s.active) return true;
  if (i < 0 || i >= static_cast<int>(s.pages.size())) return false;
  if (!LeaveActivePage(s)) return false;
  return ShowPage(s, i);
}

void Finish(Sheet &s, INT_PTR result) {
  s.finished = true;
  if (s.modeless) {
    // A modeless sheet stays until its owner destroys it; it tells by having no page.
    if (s.active >= 0 && s.pages[static_cast<size_t>(s.active)].hwnd) {
      ShowWindow(s.pages[static_cast<size_t>(s.active)].hwnd, SW_HIDE);
    }
    s.active = -1;
    return;
  }
  EndDialog(s.hwnd, result);
}

// PSN_APPLY to every created page; false when one refuses (and the sheet then shows it).
bool ApplyPages(Sheet &s, LPARAM lParam) {
  for (int i = 0; i < static_cast<int>(s.pages.size()); ++i) {
    if (!s.pages[static_cast<size_t>(i)].created || !s.pages[static_cast<size_t>(i)].hwnd) continue;
    const LRESULT answer = NotifyPage(s, i, PSN_APPLY, lParam);
    if (answer == PSNRET_INVALID_NOCHANGEPAGE) return false;
    if (answer == PSNRET_INVALID) {
      ShowPage(s, i);
      return false;
    }
  }
  return true;
}

void PressOk(Sheet &s) {
  if (s.finished || !LeaveActivePage(s) || !ApplyPages(s, 1)) return;
  Finish(s, 1);
}

void PressApply(Sheet &s) {
  HWND apply = GetDlgItem(s.hwnd, kApplyId);
  if (s.finished || !apply || !IsWindowEnabled(apply) || !LeaveActivePage(s) || !ApplyPages(s, 0)) return;
  EnableWindow(apply, FALSE);
}

void PressCancel(Sheet &s) {
  if (s.finished) return;
  if (s.active >= 0 && NotifyPage(s, s.active, PSN_QUERYCANCEL, 0)) return;
  for (int i = 0; i < static_cast<int>(s.pages.size()); ++i) {
    if (s.pages[static_cast<size_t>(i)].hwnd) NotifyPage(s, i, PSN_RESET, 0);
  }
  Finish(s, 0);
}

void PressButton(Sheet &s, WPARAM button) {
  switch (button) {
    case PSBTN_OK: PressOk(s); break;
    case PSBTN_CANCEL: PressCancel(s); break;
    case PSBTN_APPLYNOW: PressApply(s); break;
    case PSBTN_HELP:
      if (s.active >= 0) NotifyPage(s, s.active, PSN_HELP, 0);
      break;
    default:
      ReportOnce("property sheets have no button %d here", static_cast<int>(button));
      break;
  }
}

int StartIndex(Sheet &s, const PROPSHEETHEADERA &psh) {
  if (psh.dwFlags & PSH_USEPSTARTPAGE) {
    const std::string wanted = StringOrResource(psh.hInstance, psh.pStartPage);
    for (int i = 0; i < static_cast<int>(s.pages.size()); ++i) {
      if (s.pages[static_cast<size_t>(i)].title == wanted) return i;
    }
    return 0;
  }
  return psh.nStartPage < s.pages.size() ? static_cast<int>(psh.nStartPage) : 0;
}

void AddTab(Sheet &s, int i) {
  TCITEMA item{};
  item.mask = TCIF_TEXT;
  item.pszText = const_cast<char *>(s.pages[static_cast<size_t>(i)].title.c_str());
  SendMessageA(TabOf(s), TCM_INSERTITEMA, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&item));
}

bool AddPage(Sheet &s, HPROPSHEETPAGE handle) {
  PropertyPage *page = PageOfHandle(handle);
  if (!page) return false;
  SheetPage sp;
  sp.handle = handle;
  sp.hasTemplate = LoadPageTemplate(*page, sp.dialogTemplate);
  sp.title = PageTitle(*page, sp.dialogTemplate);
  s.pages.push_back(std::move(sp));
  return true;
}

void RemovePage(Sheet &s, int i) {
  if (i < 0 || i >= static_cast<int>(s.pages.size())) return;
  SheetPage sp = s.pages[static_cast<size_t>(i)];
  s.pages.erase(s.pages.begin() + i);
  SendMessageA(TabOf(s), TCM_DELETEITEM, static_cast<WPARAM>(i), 0);
  if (sp.hwnd) DestroyWindow(sp.hwnd);
  DestroyPropertySheetPage(sp.handle);
  if (s.active == i) {
    s.active = -1;
    if (!s.pages.empty()) ShowPage(s, std::min(i, static_cast<int>(s.pages.size()) - 1));
  } else if (s.active > i) {
    --s.active;
  }
}

LRESULT SheetMessage(Sheet &s, UINT uMsg, WPARAM wParam, LPARAM lParam) {
  switch (uMsg) {
    case PSM_SETCURSEL: {
      int i = static_cast<int>(static_cast<INT_PTR>(wParam));
      if (lParam) {
        i = -1;
        for (int j = 0; j < static_cast<int>(s.pages.size()); ++j) {
          if (s.pages[static_cast<size_t>(j)].handle == reinterpret_cast<HPROPSHEETPAGE>(lParam)) i = j;
        }
      }
      return ChangePage(s, i);
    }
    case PSM_PRESSBUTTON:
      PressButton(s, wParam);
      return 0;
    case PSM_GETTABCONTROL:
      return reinterpret_cast<LRESULT>(TabOf(s));
    case PSM_GETCURRENTPAGEHWND:
      return s.active >= 0 ? reinterpret_cast<LRESULT>(s.pages[static_cast<size_t>(s.active)].hwnd) : 0;
    case PSM_ISDIALOGMESSAGE:
      return IsDialogMessageA(s.hwnd, reinterpret_cast<LPMSG>(lParam));
    case PSM_CHANGED:
      if (!(s.flags & PSH_NOAPPLYNOW)) EnableWindow(GetDlgItem(s.hwnd, kApplyId), TRUE);
      return 0;
    case PSM_UNCHANGED:
      EnableWindow(GetDlgItem(s.hwnd, kApplyId), FALSE);
      return 0;
    case PSM_APPLY:
      if (!LeaveActivePage(s)) return FALSE;
      return ApplyPages(s, 0);
    case PSM_CANCELTOCLOSE:
      SetDlgItemTextA(s.hwnd, IDOK, captions::kClose);
      EnableWindow(GetDlgItem(s.hwnd, IDCANCEL), FALSE);
      return 0;
    case PSM_SETTITLEA: {
      std::string title = StringOrResource(nullptr, reinterpret_cast<LPCSTR>(lParam));
      if (wParam & PSH_PROPTITLE) title += captions::kPropertiesOf;
      SetWindowTextA(s.hwnd, title.c_str());
      return 0;
    }
    case PSM_QUERYSIBLINGS:
      for (const SheetPage &sp : s.pages) {
        if (!sp.hwnd) continue;
        if (LRESULT answer = SendMessageA(sp.hwnd, PSM_QUERYSIBLINGS, wParam, lParam)) return answer;
      }
      return 0;
    case PSM_ADDPAGE: {
      if (!AddPage(s, reinterpret_cast<HPROPSHEETPAGE>(lParam))) return FALSE;
      AddTab(s, static_cast<int>(s.pages.size()) - 1);
      return TRUE;
    }
    case PSM_REMOVEPAGE: {
      int i = static_cast<int>(static_cast<INT_PTR>(wParam));
      for (int j = 0; lParam && j < static_cast<int>(s.pages.size()); ++j) {
        if (s.pages[static_cast<size_t>(j)].handle == reinterpret_cast<HPROPSHEETPAGE>(lParam)) i = j;
      }
      RemovePage(s, i);
      return 0;
    }
    default:
      ReportUnhandledMessage("property sheet", uMsg);
      return 0;
  }
}

void LayOut(Sheet &s) {
  RECT tab;
  GetClientRect(TabOf(s), &tab);
  MapWindowPoints(TabOf(s), s.hwnd, reinterpret_cast<POINT *>(&tab), 2);
  s.pageArea = tab;
  SendMessageA(TabOf(s), TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&s.pageArea));
}

// Page windows go with the sheet's; the page records go here, each with PSPCB_RELEASE.
void DestroyPages(Sheet &s) {
  for (SheetPage &sp : s.pages) DestroyPropertySheetPage(sp.handle);
  s.pages.clear();
  s.active = -1;
}

INT_PTR SheetProc(HWND hDlg, UINT uMsg, WPARAM wParam, LPARAM lParam) {
  if (uMsg == WM_INITDIALOG) {
    auto *s = reinterpret_cast<Sheet *>(lParam);
    SetWindowLongPtrA(hDlg, DWLP_USER, lParam);
    s->hwnd = hDlg;
    LayOut(*s);
    for (int i = 0; i < static_cast<int>(s->pages.size()); ++i) AddTab(*s, i);
    if (s->callback) s->callback(hDlg, PSCB_INITIALIZED, 0);
    if (!ShowPage(*s, s->startPage)) {
      for (int i = 0; i < static_cast<int>(s->pages.size()) && s->active < 0; ++i) ShowPage(*s, i);
    }
    return FALSE;  // the page has the focus
  }
  Sheet *s = SheetOf(hDlg);
  if (!s) return FALSE;
  switch (uMsg) {
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case IDOK: PressOk(*s); return TRUE;
        case IDCANCEL: PressCancel(*s); return TRUE;
        case kApplyId: PressApply(*s); return TRUE;
        case IDHELP: PressButton(*s, PSBTN_HELP); return TRUE;
        default: return FALSE;
      }
    case WM_NOTIFY: {
      const auto *hdr = reinterpret_cast<const NMHDR *>(lParam);
      if (!hdr || hdr->idFrom != kTabId) return FALSE;
      if (hdr->code == TCN_SELCHANGING) {
        SetWindowLongPtrA(hDlg, DWLP_MSGRESULT, LeaveActivePage(*s) ? FALSE : TRUE);
        return TRUE;
      }
      if (hdr->code == TCN_SELCHANGE) {
        const int i = static_cast<int>(SendMessageA(TabOf(*s), TCM_GETCURSEL, 0, 0));
        if (!ShowPage(*s, i)) SendMessageA(TabOf(*s), TCM_SETCURSEL, static_cast<WPARAM>(s->active), 0);
        return TRUE;
      }
      return FALSE;
    }
    case WM_NCDESTROY:
      DestroyPages(*s);
      SetWindowLongPtrA(hDlg, DWLP_USER, 0);
      if (s->ownedByWindow) delete s;
      return FALSE;
    default:
      if (uMsg >= PSM_SETCURSEL && uMsg <= PSM_GETCURRENTPAGEHWND) {
        SetWindowLongPtrA(hDlg, DWLP_MSGRESULT, SheetMessage(*s, uMsg, wParam, lParam));
        return TRUE;
      }
      return FALSE;
  }
}

INT_PTR CALLBACK GuardedSheetProc(HWND hDlg, UINT uMsg, WPARAM wParam, LPARAM lParam) {
  return Guarded([&] { return static_cast<LRESULT>(SheetProc(hDlg, uMsg, wParam, lParam)); });
}

// The frame is in the font of the system's property-sheet template, which programs read too.
void SetFrameFont(DialogPlan &plan) {
  DialogTemplate frame;
  if (!LoadDialogTemplate(GetModuleHandleA("comctl32.dll"), MAKEINTRESOURCEA(kSheetTemplateId), frame) ||
      !(frame.style & DS_SETFONT)) {
    return;
  }
  SetPlanFont(plan, AnsiFromTemplateText(frame.face), frame.pointSize, frame.weight, frame.italic != 0,
              frame.charSet);
}

// The sheet's own layout: the largest page, the tabs around it, the buttons below. As in the real
// sheet, pages are measured in the frame's dialog units, whatever font they lay themselves out in.
void BuildPlan(Sheet &s, const PROPSHEETHEADERA &psh, DialogPlan &plan) {
  std::string caption = StringOrResource(psh.hInstance, psh.pszCaption);
  if (psh.dwFlags & PSH_PROPTITLE) caption += captions::kPropertiesOf;
  StartStandardPlan(plan, caption);
  SetFrameFont(plan);
  int pageWidth = 0;
  int pageHeight = 0;
  for (SheetPage &sp : s.pages) {
    if (!sp.hasTemplate) continue;
    DialogPlan measured;
    measured.baseX = plan.baseX;
    measured.baseY = plan.baseY;
    SetPlanRect(measured, 0, 0, sp.dialogTemplate.cx, sp.dialogTemplate.cy);
    pageWidth = std::max(pageWidth, static_cast<int>(measured.rect.right));
    pageHeight = std::max(pageHeight, static_cast<int>(measured.rect.bottom));
  }
  RECT tab{kMargin, kMargin, kMargin + pageWidth, kMargin + pageHeight};
  // The tab control's frame around the page area (TCM_ADJUSTRECT's margins).
  tab.left -= 4;
  tab.right += 4;
  tab.top -= 24;
  tab.bottom += 4;
  OffsetRect(&tab, kMargin - tab.left, kMargin - tab.top);
  const int width = tab.right + kMargin;
  const int buttonTop = tab.bottom + kMargin;
  auto add = [&](const char *className, const char *text, DWORD style, WORD id, RECT r) {
    DialogItemPlan item;
    item.className = className;
    item.text = text;
    item.style = style | WS_CHILD;
    item.rect = r;
    item.id = id;
    plan.items.push_back(item);
  };
  add(WC_TABCONTROLA, "", WS_VISIBLE | WS_TABSTOP | WS_GROUP, kTabId, tab);
  struct Button {
    const char *text;
    WORD id;
    DWORD style;
  };
  const bool apply = !(s.flags & PSH_NOAPPLYNOW);
  const bool help = (s.flags & PSH_HASHELP) != 0;
  const Button buttons[] = {
      {captions::kOk, IDOK, BS_DEFPUSHBUTTON | WS_VISIBLE | WS_TABSTOP | WS_GROUP},
      {captions::kCancel, IDCANCEL, BS_PUSHBUTTON | WS_VISIBLE | WS_TABSTOP},
      {captions::kApply, kApplyId,
       static_cast<DWORD>(BS_PUSHBUTTON | WS_TABSTOP | WS_DISABLED | (apply ? WS_VISIBLE : 0))},
      {captions::kHelp, IDHELP, static_cast<DWORD>(BS_PUSHBUTTON | WS_TABSTOP | (help ? WS_VISIBLE : WS_DISABLED))},
  };
  const int shown = 2 + (apply ? 1 : 0) + (help ? 1 : 0);
  int x = width - kMargin - shown * (kButtonWidth + kButtonGap) + kButtonGap;
  for (const Button &b : buttons) {
    const bool visible = (b.style & WS_VISIBLE) != 0;
    RECT r{x, buttonTop, x + kButtonWidth, buttonTop + kButtonHeight};
    add("Button", b.text, b.style, b.id, r);
    if (visible) x += kButtonWidth + kButtonGap;
  }
  plan.rect = RECT{0, 0, width, buttonTop + kButtonHeight + kMargin};
}

// Collects the header's pages; false when the header names none that can be used.
bool CollectPages(Sheet &s, const PROPSHEETHEADERA &psh) {
  if (psh.dwFlags & PSH_PROPSHEETPAGE) {
    const BYTE *next = reinterpret_cast<const BYTE *>(psh.ppsp);
    for (UINT i = 0; next && i < psh.nPages; ++i) {
      const auto *psp = reinterpret_cast<const PROPSHEETPAGEA *>(next);
      if (psp->dwSize < PROPSHEETPAGEA_V1_SIZE) return false;
      HPROPSHEETPAGE handle = CreatePropertySheetPageA(psp);
      if (!handle || !AddPage(s, handle)) return false;
      next += psp->dwSize;  // each record is as long as it says
    }
  } else {
    // A handle that is no page refuses the sheet, as a record that makes none does; the pages
    // handed over are the sheet's all the same, and go with it.
    bool bAll = true;
    for (UINT i = 0; psh.phpage && i < psh.nPages; ++i) bAll = AddPage(s, psh.phpage[i]) && bAll;
    if (!bAll) return false;
  }
  return !s.pages.empty();
}

}  // namespace

extern "C" {

INT_PTR WINAPI PropertySheetA(LPCPROPSHEETHEADERA lppsph) {
  if (!lppsph || lppsph->dwSize < PROPSHEETHEADERA_V1_SIZE) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return -1;
  }
  const PROPSHEETHEADERA &psh = *lppsph;
  if (psh.dwFlags & PSH_WIZARD) ReportUnhandledStyle("property sheet", PSH_WIZARD);
  HWND owner = nullptr;
  if (!ModalOwner(psh.hwndParent, owner)) return -1;
  auto sheet = std::make_unique<Sheet>();
  sheet->flags = psh.dwFlags;
  sheet->modeless = (psh.dwFlags & PSH_MODELESS) != 0;
  sheet->callback = (psh.dwFlags & PSH_USECALLBACK) ? psh.pfnCallback : nullptr;
  if (!CollectPages(*sheet, psh)) {
    DestroyPages(*sheet);
    return -1;
  }
  sheet->startPage = StartIndex(*sheet, psh);
  DialogPlan plan;
  BuildPlan(*sheet, psh, plan);
  if (sheet->callback) sheet->callback(nullptr, PSCB_PRECREATE, 0);
  HWND hDlg = CreateDialogFromPlan(psh.hInstance, plan, owner, GuardedSheetProc, reinterpret_cast<LPARAM>(sheet.get()));
  if (!hDlg) {
    DestroyPages(*sheet);
    return -1;
  }
  if (sheet->modeless) {
    sheet.release()->ownedByWindow = true;
    ShowWindow(hDlg, SW_SHOWNORMAL);
    return reinterpret_cast<INT_PTR>(hDlg);
  }
  return RunModalDialog(hDlg, owner, 0);
}

}  // extern "C"
