// The property sheet: its controls, pages created on first show, and the order of the
// notifications its pages see, as the real sheet sends them (a table per scenario).
#include <gtest/gtest.h>
#include <windows.h>
#include <commctrl.h>

#include <memory>
#include <ostream>
#include <vector>

#include "PlayedSteps.h"
#include "KnownDifference.h"
#include "TemplateBuilder.h"

namespace {

// The tests open a two-page property sheet built from in-memory templates and compare everything
// its pages were told, in order, with an expected list. PageProc appends each WM_INITDIALOG and
// WM_NOTIFY to one log shared by both pages, so the order across pages counts as well. A
// PageScript for each page says how often it refuses to be left, and must be set before the sheet
// asks. Modeless sheets are pumped by hand; the modal test uses CDialogDriver, since its call
// blocks.
constexpr WORD kTabControl = 0x3020;
constexpr WORD kApply = 0x3021;
constexpr WORD kFirstControl = 301;

// One message a page saw: the page, the message (a PSN_ code for WM_NOTIFY), its lParam.
struct Seen {
  int page;
  UINT code;
  LPARAM lParam;
  bool operator==(const Seen &other) const = default;
};

// The test framework prints mismatches with this. The PSN_ codes are negative numbers held in an
// unsigned field, so the cast shows PSN_SETACTIVE as -200 instead of 4294967096.
std::ostream &operator<<(std::ostream &out, const Seen &s) {
  return out << "{page " << s.page << ", code " << static_cast<int>(s.code) << ", lParam " << s.lParam << "}";
}

// One script belongs to each page and travels to it in the page record's lParam. The sheet holds
// only its address, so it must outlive the sheet.
struct PageScript {
  std::vector<Seen> *pLog = nullptr;
  int nPage = 0;
  int nKillActiveVetoes = 0;  // how many PSN_KILLACTIVE to refuse
};

constexpr UINT kInitDialog = WM_INITDIALOG;

INT_PTR CALLBACK PageProc(HWND hDlg, UINT uMsg, WPARAM, LPARAM lParam) {
  if (uMsg == WM_INITDIALOG) {
    // A page's WM_INITDIALOG carries its PROPSHEETPAGEA record, not the caller's value, so the
    // script is one step further, in that record's own lParam.
    auto *script = reinterpret_cast<PageScript *>(reinterpret_cast<PROPSHEETPAGEA *>(lParam)->lParam);
    SetWindowLongPtrA(hDlg, DWLP_USER, reinterpret_cast<LONG_PTR>(script));
    // The real lParam is an address that differs from run to run, so 0 is logged to keep the
    // expected lists fixed.
    script->pLog->push_back({script->nPage, kInitDialog, 0});
    return TRUE;
  }
  auto *script = reinterpret_cast<PageScript *>(GetWindowLongPtrA(hDlg, DWLP_USER));
  // Messages that come before WM_INITDIALOG find no script in the slot and are left alone.
  if (uMsg != WM_NOTIFY || !script) return FALSE;
  const auto *notify = reinterpret_cast<const PSHNOTIFY *>(lParam);
  script->pLog->push_back({script->nPage, notify->hdr.code, notify->lParam});
  LRESULT answer = 0;
  // TRUE keeps the page active. With a count of 1 the first PSN_KILLACTIVE is refused and the
  // count drops to 0, so the second one is let through.
  if (notify->hdr.code == PSN_KILLACTIVE && script->nKillActiveVetoes > 0) {
    --script->nKillActiveVetoes;
    answer = TRUE;
  }
  // Every answer is set, since the sheet reads back whatever the slot holds.
  SetWindowLongPtrA(hDlg, DWLP_MSGRESULT, answer);
  // TRUE only says that the message was handled; the answer itself is what was put in
  // DWLP_MSGRESULT.
  return TRUE;
}

// Page templates carry the styles the sheet must take off.
std::unique_ptr<CTemplateBuilder> PageTemplate(const char16_t *caption) {
  auto t = std::make_unique<CTemplateBuilder>(WS_POPUP | WS_CAPTION | WS_DISABLED | WS_SYSMENU, 150, 80, caption);
  // The label is no tab stop, so the edit, kFirstControl, is the one that should get the focus
  // when the page is shown.
  t->Item(0x82, SS_LEFT | WS_GROUP, 0xFFFF, 5, 5, 60, 10, u"label")
      .Item(0x81, ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP | WS_GROUP, kFirstControl, 5, 20, 60, 12)
      .Item(0x80, BS_AUTOCHECKBOX | WS_TABSTOP, kFirstControl + 1, 5, 40, 60, 10, u"check");
  return t;
}

class PropertySheetTest : public testing::Test {
 protected:
  void SetUp() override {
    m_templates.push_back(PageTemplate(u"first"));
    m_templates.push_back(PageTemplate(u"second"));
    for (int i = 0; i < 2; ++i) {
      m_scripts[i].pLog = &m_log;
      m_scripts[i].nPage = i;
      PROPSHEETPAGEA &page = m_pages[i];
      page = PROPSHEETPAGEA{};
      page.dwSize = sizeof page;  // the sheet steps through the array by each record's size
      page.dwFlags = PSP_DLGINDIRECT;
      // With PSP_DLGINDIRECT the sheet reads the template from this memory, which belongs to the
      // builder. m_templates therefore keeps the builders alive for the whole test.
      page.pResource = m_templates[static_cast<size_t>(i)]->Get();
      page.pfnDlgProc = PageProc;
      page.lParam = reinterpret_cast<LPARAM>(&m_scripts[i]);
    }
    m_header.dwSize = PROPSHEETHEADERA_V1_SIZE;
    // PSH_PROPSHEETPAGE says that ppsp is an array of page records, not of page handles.
    m_header.dwFlags = PSH_PROPSHEETPAGE | PSH_NOAPPLYNOW;
    m_header.pszCaption = "sheet";
    m_header.nPages = 2;
    m_header.ppsp = m_pages;
  }

  // A modeless PropertySheetA returns the window handle at once, or -1 on failure, which becomes
  // null here. The modeless flag stays set in m_header afterwards.
  HWND OpenModeless() {
    m_header.dwFlags |= PSH_MODELESS;
    const INT_PTR result = PropertySheetA(&m_header);
    m_hSheet = result == -1 ? nullptr : reinterpret_cast<HWND>(result);
    return m_hSheet;
  }

  // Lets whatever the sheet posted happen.
  void Pump() {
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
      // The sheet needs first look at each message to do its keyboard handling. What it reports as
      // handled must not be dispatched a second time.
      if (!SendMessageA(m_hSheet, PSM_ISDIALOGMESSAGE, 0, reinterpret_cast<LPARAM>(&msg))) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
      }
    }
  }

  // A modeless sheet is not destroyed by OK or Cancel; whoever opened it has to do that.
  void TearDown() override {
    if (m_hSheet && IsWindow(m_hSheet)) DestroyWindow(m_hSheet);
  }

  std::vector<std::unique_ptr<CTemplateBuilder>> m_templates;
  PageScript m_scripts[2];
  PROPSHEETPAGEA m_pages[2]{};
  PROPSHEETHEADERA m_header{};
  std::vector<Seen> m_log;
  HWND m_hSheet = nullptr;
};

TEST_F(PropertySheetTest, HasTabsInPageOrderAndNoApplyButtonWhenTheHeaderSaysSo) {
  ASSERT_NE(OpenModeless(), nullptr);
  HWND tab = GetDlgItem(m_hSheet, kTabControl);
  ASSERT_NE(tab, nullptr);
  EXPECT_EQ(PropSheet_GetTabControl(m_hSheet), tab);
  EXPECT_EQ(TabCtrl_GetItemCount(tab), 2);
  char title[16] = "";
  TCITEMA item{};
  item.mask = TCIF_TEXT;
  item.pszText = title;
  item.cchTextMax = sizeof title;
  // Tab indexes start at 0, so 1 is the second page. Its title comes from the template's caption,
  // as the page record sets none.
  SendMessageA(tab, TCM_GETITEMA, 1, reinterpret_cast<LPARAM>(&item));
  EXPECT_STREQ(title, "second");
  // Both buttons exist but are hidden and disabled, so looking only for a missing control would
  // not do. The casts give the list a single element type.
  for (int id : {static_cast<int>(kApply), static_cast<int>(IDHELP)}) {
    HWND button = GetDlgItem(m_hSheet, id);
    ASSERT_NE(button, nullptr) << id;
    EXPECT_FALSE(IsWindowVisible(button)) << id;
    EXPECT_FALSE(IsWindowEnabled(button)) << id;
  }
  EXPECT_NE(GetDlgItem(m_hSheet, IDOK), nullptr);
  EXPECT_NE(GetDlgItem(m_hSheet, IDCANCEL), nullptr);
}

TEST_F(PropertySheetTest, APageIsMadeOnFirstShowAsAControlChildWithTheFocusOnItsFirstTabStop) {
  ASSERT_NE(OpenModeless(), nullptr);
  EXPECT_EQ(m_log, (std::vector<Seen>{{0, kInitDialog, 0}, {0, PSN_SETACTIVE, 0}}));
  HWND first = PropSheet_GetCurrentPageHwnd(m_hSheet);
  ASSERT_TRUE(PropSheet_SetCurSel(m_hSheet, nullptr, 1));
  HWND page = PropSheet_GetCurrentPageHwnd(m_hSheet);
  ASSERT_NE(page, nullptr);
  ASSERT_NE(page, first);
  const DWORD style = static_cast<DWORD>(GetWindowLongA(page, GWL_STYLE));
  EXPECT_EQ(style & (WS_CHILD | DS_CONTROL), static_cast<DWORD>(WS_CHILD | DS_CONTROL));
  EXPECT_EQ(style & (WS_POPUP | WS_CAPTION | WS_DISABLED), 0u);
  EXPECT_FALSE(IsWindowVisible(first));
  KNOWN_DIFFERENCE(ETestPlatform::kWine, "Wine's PSM_SETCURSEL leaves the focus on the page it hides")
    EXPECT_EQ(GetFocus(), GetDlgItem(page, kFirstControl));
}

TEST_F(PropertySheetTest, AVetoKeepsThePageThenOkAppliesEveryCreatedPage) {
  m_scripts[0].nKillActiveVetoes = 1;
  ASSERT_NE(OpenModeless(), nullptr);
  EXPECT_FALSE(PropSheet_SetCurSel(m_hSheet, nullptr, 1));
  EXPECT_EQ(TabCtrl_GetCurSel(PropSheet_GetTabControl(m_hSheet)), 0);
  EXPECT_TRUE(PropSheet_SetCurSel(m_hSheet, nullptr, 1));
  // The macro posts its message, so nothing happens until Pump runs.
  PropSheet_PressButton(m_hSheet, PSBTN_OK);
  Pump();
  // The two PSN_KILLACTIVE of page 0 are the refused and the accepted switch. OK then asks page 1,
  // the active one, and only afterwards applies both pages in page order. The 1 in PSN_APPLY means
  // OK was pressed, not Apply.
  const std::vector<Seen> expected = {
      {0, kInitDialog, 0},  {0, PSN_SETACTIVE, 0}, {0, PSN_KILLACTIVE, 0}, {0, PSN_KILLACTIVE, 0},
      {1, kInitDialog, 0},  {1, PSN_SETACTIVE, 0}, {1, PSN_KILLACTIVE, 0}, {0, PSN_APPLY, 1},
      {1, PSN_APPLY, 1},
  };
  EXPECT_EQ(m_log, expected);
  // A modeless sheet that is done has no page left.
  EXPECT_EQ(PropSheet_GetCurrentPageHwnd(m_hSheet), nullptr);
}

TEST_F(PropertySheetTest, AVetoOnOkKeepsTheSheetOpenWithoutApplying) {
  m_scripts[0].nKillActiveVetoes = 1;
  ASSERT_NE(OpenModeless(), nullptr);
  PropSheet_PressButton(m_hSheet, PSBTN_OK);
  Pump();
  EXPECT_NE(PropSheet_GetCurrentPageHwnd(m_hSheet), nullptr);
  PropSheet_PressButton(m_hSheet, PSBTN_OK);
  Pump();
  EXPECT_EQ(PropSheet_GetCurrentPageHwnd(m_hSheet), nullptr);
  // Page 1 was never shown, so it gets no PSN_APPLY. The refused OK left only a PSN_KILLACTIVE
  // behind.
  const std::vector<Seen> expected = {{0, kInitDialog, 0},    {0, PSN_SETACTIVE, 0}, {0, PSN_KILLACTIVE, 0},
                                      {0, PSN_KILLACTIVE, 0}, {0, PSN_APPLY, 1}};
  EXPECT_EQ(m_log, expected);
}

TEST_F(PropertySheetTest, AClickOnATabAsksTheActivePageFirst) {
  m_scripts[0].nKillActiveVetoes = 1;
  ASSERT_NE(OpenModeless(), nullptr);
  HWND tab = PropSheet_GetTabControl(m_hSheet);
  HWND first = PropSheet_GetCurrentPageHwnd(m_hSheet);
  RECT r{};
  ASSERT_TRUE(TabCtrl_GetItemRect(tab, 1, &r));
  // This is the middle of the second tab in the tab control's own coordinates, with x in the low
  // word and y in the high word.
  const LPARAM at = MAKELPARAM((r.left + r.right) / 2, (r.top + r.bottom) / 2);
  // The first click meets the veto and leaves page 0 active; the second one switches.
  for (int attempt = 0; attempt < 2; ++attempt) {
    PostMessageA(tab, WM_LBUTTONDOWN, MK_LBUTTON, at);
    PostMessageA(tab, WM_LBUTTONUP, 0, at);
    Pump();
  }
  EXPECT_EQ(TabCtrl_GetCurSel(tab), 1);
  HWND second = PropSheet_GetCurrentPageHwnd(m_hSheet);
  EXPECT_NE(second, first);
  const std::vector<Seen> expected = {{0, kInitDialog, 0},   {0, PSN_SETACTIVE, 0}, {0, PSN_KILLACTIVE, 0},
                                      {0, PSN_KILLACTIVE, 0}, {1, kInitDialog, 0},   {1, PSN_SETACTIVE, 0}};
  EXPECT_EQ(m_log, expected);
  EXPECT_EQ(GetFocus(), tab);  // the click gave the tabs the focus, and they keep it
}

TEST_F(PropertySheetTest, CancelAsksTheActivePageThenResetsIt) {
  ASSERT_NE(OpenModeless(), nullptr);
  PropSheet_PressButton(m_hSheet, PSBTN_CANCEL);
  Pump();
  // The answer 0 to PSN_QUERYCANCEL allows the cancel, and PSN_RESET follows. Its lParam of 0
  // stands for the Cancel button as opposed to the close box.
  const std::vector<Seen> expected = {
      {0, kInitDialog, 0}, {0, PSN_SETACTIVE, 0}, {0, PSN_QUERYCANCEL, 0}, {0, PSN_RESET, 0}};
  EXPECT_EQ(m_log, expected);
}

TEST_F(PropertySheetTest, AModalSheetGivesOneAfterOkAndZeroAfterCancel) {
  const struct {
    const char *pszButton;
    int nResult;
  } cases[] = {{"ok", 1}, {"cancel", 0}};
  for (const auto &c : cases) {
    m_log.clear();
    m_header.dwFlags &= ~PSH_MODELESS;
    auto show = [&] { return static_cast<int>(PropertySheetA(&m_header)); };
    int nResult = -1;
    EXPECT_TRUE(Played("sheet", {"expect tab 0", c.pszButton}, show, nResult)) << c.pszButton;
    EXPECT_EQ(nResult, c.nResult) << c.pszButton;
  }
}

}  // namespace
