// The controls as our dialogs use them: check boxes, radio groups, digits-only and limited
// edits, drop-down lists and sorted list boxes with item data.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "TemplateBuilder.h"

namespace {

// The order carries meaning: CountingProc counts clicks for the ids from kCheck (201) to
// kOtherRadio (205), and CheckRadioButton takes kRadio1 to kRadio3 as one range.
enum : WORD {
  kCheck = 201,
  kRadio1,
  kRadio2,
  kRadio3,
  kOtherRadio,
  kNumberEdit,
  kEdit,
  kCombo,
  kList,
};

int g_nClicks = 0;

INT_PTR CALLBACK CountingProc(HWND, UINT uMsg, WPARAM wParam, LPARAM) {
  if (uMsg == WM_INITDIALOG) return TRUE;
  if (uMsg == WM_COMMAND && HIWORD(wParam) == BN_CLICKED && LOWORD(wParam) >= kCheck && LOWORD(wParam) <= kOtherRadio) {
    ++g_nClicks;
    return TRUE;
  }
  return FALSE;
}

class ControlsTest : public testing::Test {
 protected:
  // Creates a modeless dialog, so a test talks to the controls by sent messages and needs no
  // message loop. The first argument of Item is the predefined class: 0x80 button, 0x81 edit, 0x82
  // static, 0x83 list box, 0x85 combo box. A radio group runs from one WS_GROUP control up to the
  // next: kRadio1 opens the first, the static text the second, and kNumberEdit closes that.
  void SetUp() override {
    CTemplateBuilder t(WS_POPUP | WS_CAPTION, 220, 160, u"controls");
    t.Item(0x80, BS_AUTOCHECKBOX | WS_TABSTOP, kCheck, 5, 5, 60, 10, u"check")
        .Item(0x80, BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP, kRadio1, 5, 20, 60, 10, u"one")
        .Item(0x80, BS_AUTORADIOBUTTON, kRadio2, 5, 32, 60, 10, u"two")
        .Item(0x80, BS_AUTORADIOBUTTON, kRadio3, 5, 44, 60, 10, u"three")
        .Item(0x82, SS_LEFT | WS_GROUP, 0xFFFF, 5, 56, 60, 10, u"next group")
        .Item(0x80, BS_AUTORADIOBUTTON, kOtherRadio, 5, 68, 60, 10, u"other")
        .Item(0x81, ES_NUMBER | ES_AUTOHSCROLL | WS_BORDER | WS_GROUP | WS_TABSTOP, kNumberEdit, 80, 5, 40, 12)
        .Item(0x81, ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, kEdit, 80, 20, 40, 12)
        .Item(0x85, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, kCombo, 80, 35, 60, 60)
        .Item(0x83, LBS_SORT | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | WS_VSCROLL | WS_BORDER | WS_TABSTOP, kList, 80,
              55, 120, 90);
    m_template = std::make_unique<CTemplateBuilder>(t);
    m_hDlg = CreateDialogIndirectParamA(nullptr, m_template->Get(), nullptr, CountingProc, 0);
    ASSERT_NE(m_hDlg, nullptr);
    // Last, so that a click notification during creation can't count towards a test.
    g_nClicks = 0;
  }
  void TearDown() override { DestroyWindow(m_hDlg); }

  HWND Item(int id) const { return GetDlgItem(m_hDlg, id); }
  LRESULT Send(int id, UINT uMsg, WPARAM wParam = 0, LPARAM lParam = 0) const {
    return SendDlgItemMessageA(m_hDlg, id, uMsg, wParam, lParam);
  }
  std::string Text(int id) const {
    char text[256] = "";
    GetDlgItemTextA(m_hDlg, id, text, sizeof text);
    return text;
  }
  // Sends the bytes one by one as WM_CHAR, past any key translation. The loop variable is unsigned
  // so that a byte such as 0x82 arrives as 0x82 and isn't sign-extended.
  void Type(int id, const std::string &keys) const {
    for (unsigned char c : keys) Send(id, WM_CHAR, c, 1);
  }

  std::unique_ptr<CTemplateBuilder> m_template;
  HWND m_hDlg = nullptr;
};

TEST_F(ControlsTest, AnAutomaticCheckBoxReadsAnyNonzeroCheckAsChecked) {
  const struct {
    WPARAM set;
    LRESULT read;
  } cases[] = {{BST_CHECKED, 1}, {BST_UNCHECKED, 0}, {2, 1}, {5, 1}};
  for (const auto &c : cases) {
    Send(kCheck, BM_SETCHECK, c.set);
    EXPECT_EQ(Send(kCheck, BM_GETCHECK), c.read) << "BM_SETCHECK " << c.set;
  }
  EXPECT_EQ(g_nClicks, 0);  // setting the check is no click
}

// BM_CLICK goes straight to the button, while disabling holds back mouse and keyboard input; both
// clicks toggle the check and notify the dialog, hence the count of 2.
TEST_F(ControlsTest, AClickTogglesTheCheckBoxEvenWhenDisabled) {
  Send(kCheck, BM_CLICK);
  EXPECT_EQ(Send(kCheck, BM_GETCHECK), BST_CHECKED);
  EnableWindow(Item(kCheck), FALSE);
  Send(kCheck, BM_CLICK);
  EXPECT_EQ(Send(kCheck, BM_GETCHECK), BST_UNCHECKED);
  EXPECT_EQ(g_nClicks, 2);
}

TEST_F(ControlsTest, ARadioClickClearsOnlyItsOwnGroup) {
  Send(kOtherRadio, BM_SETCHECK, BST_CHECKED);
  Send(kRadio1, BM_CLICK);
  Send(kRadio3, BM_CLICK);
  EXPECT_EQ(Send(kRadio1, BM_GETCHECK), BST_UNCHECKED);
  EXPECT_EQ(Send(kRadio2, BM_GETCHECK), BST_UNCHECKED);
  EXPECT_EQ(Send(kRadio3, BM_GETCHECK), BST_CHECKED);
  EXPECT_EQ(Send(kOtherRadio, BM_GETCHECK), BST_CHECKED);  // after a WS_GROUP static: another group
  EXPECT_EQ(IsDlgButtonChecked(m_hDlg, kRadio3), static_cast<UINT>(BST_CHECKED));
  // Checks one button of the id range and clears the others without a click, so the count stays at
  // the two BM_CLICKs above.
  CheckRadioButton(m_hDlg, kRadio1, kRadio3, kRadio2);
  EXPECT_EQ(Send(kRadio2, BM_GETCHECK), BST_CHECKED);
  EXPECT_EQ(Send(kRadio3, BM_GETCHECK), BST_UNCHECKED);
  EXPECT_EQ(g_nClicks, 2);
}

// An automatic radio button carries WS_TABSTOP along with its check. The template gives the style
// to kRadio1; the click moves it to kRadio2, while BM_SETCHECK changes the style of the one button
// it is sent to.
TEST_F(ControlsTest, TheCheckedRadioButtonIsTheGroupsTabStop) {
  auto tabStop = [&](int id) { return (GetWindowLongA(Item(id), GWL_STYLE) & WS_TABSTOP) != 0; };
  Send(kRadio2, BM_CLICK);
  EXPECT_FALSE(tabStop(kRadio1));
  EXPECT_TRUE(tabStop(kRadio2));
  Send(kRadio3, BM_SETCHECK, BST_CHECKED);  // setting a check clears no other button
  EXPECT_TRUE(tabStop(kRadio2));
  EXPECT_TRUE(tabStop(kRadio3));
  Send(kRadio3, BM_SETCHECK, BST_UNCHECKED);
  EXPECT_FALSE(tabStop(kRadio3));
}

// Of the typed bytes the first and the last survive. The second byte of the fullwidth digit, 0x50,
// is by itself a letter and must be refused too. The literal is split before the 2 because a hex
// escape takes in every hex digit that follows.
TEST_F(ControlsTest, ADigitsOnlyEditRefusesOtherTypedCharactersButNotSetText) {
  // A letter, a minus sign and the fullwidth digit one (two bytes in the ANSI code page).
  Type(kNumberEdit, "1a-\x82\x50" "2");
  EXPECT_EQ(Text(kNumberEdit), "12");
  SetDlgItemTextA(m_hDlg, kNumberEdit, "-x");
  EXPECT_EQ(Text(kNumberEdit), "-x");
  BOOL translated = TRUE;
  GetDlgItemInt(m_hDlg, kNumberEdit, &translated, TRUE);
  EXPECT_FALSE(translated);
  // SetDlgItemInt writes its figure as text, so the minus sign gets past ES_NUMBER here as well.
  SetDlgItemInt(m_hDlg, kNumberEdit, static_cast<UINT>(-42), TRUE);
  EXPECT_EQ(static_cast<int>(GetDlgItemInt(m_hDlg, kNumberEdit, &translated, TRUE)), -42);
  EXPECT_TRUE(translated);
}

TEST_F(ControlsTest, TheTextLimitAppliesToTypingAndReplacingButNotToSetText) {
  Send(kEdit, EM_LIMITTEXT, 3);
  EXPECT_EQ(Send(kEdit, EM_GETLIMITTEXT), 3);
  Type(kEdit, "12345");
  EXPECT_EQ(Text(kEdit), "123");
  SetDlgItemTextA(m_hDlg, kEdit, "abcdef");
  EXPECT_EQ(Text(kEdit), "abcdef");
  // Selects the whole text, so the replacement first frees all six characters and then has room
  // for the three the limit allows.
  Send(kEdit, EM_SETSEL, 0, -1);
  Send(kEdit, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>("uvwxyz"));
  EXPECT_EQ(Text(kEdit), "uvw");
}

TEST_F(ControlsTest, ADropDownListSelectsByIndexAndKeepsItemData) {
  for (const char *item : {"後", "前", "横"}) Send(kCombo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item));
  EXPECT_EQ(Send(kCombo, CB_GETCOUNT), 3);
  EXPECT_EQ(Send(kCombo, CB_GETCURSEL), CB_ERR);
  EXPECT_EQ(Send(kCombo, CB_SETITEMDATA, 2, 0x1234), TRUE);
  EXPECT_EQ(Send(kCombo, CB_GETITEMDATA, 2), 0x1234);
  EXPECT_EQ(Send(kCombo, CB_SETCURSEL, 1), 1);
  EXPECT_EQ(Text(kCombo), "前");
  // Past the end: fails and keeps the selection, as measured on the real control.
  EXPECT_EQ(Send(kCombo, CB_SETCURSEL, 3), CB_ERR);
  EXPECT_EQ(Send(kCombo, CB_GETCURSEL), 1);
  // Clearing the selection answers CB_ERR even though it works, so success shows in CB_GETCURSEL
  // alone.
  EXPECT_EQ(Send(kCombo, CB_SETCURSEL, static_cast<WPARAM>(-1)), CB_ERR);
  EXPECT_EQ(Send(kCombo, CB_GETCURSEL), CB_ERR);
  char text[8] = "";
  // The answer is the length in bytes without the terminator: one character of two bytes.
  EXPECT_EQ(Send(kCombo, CB_GETLBTEXT, 0, reinterpret_cast<LPARAM>(text)), 2);
  EXPECT_STREQ(text, "後");
  EXPECT_EQ(Send(kCombo, CB_GETLBTEXT, 9, reinterpret_cast<LPARAM>(text)), CB_ERR);
}

TEST_F(ControlsTest, ASortedListBoxOrdersByCodePageBytesAndKeepsItemData) {
  const char *const added[] = {" 1月 第0日曜日", "木", " 1月 31日", "月", "火", " 1月  1日", "日", "水", "金", "土"};
  for (size_t i = 0; i < sizeof added / sizeof added[0]; ++i) {
    const LRESULT at = Send(kList, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(added[i]));
    ASSERT_GE(at, 0);
    // The item data is the index into added, set at the row the insert answered. Later inserts
    // move rows, and the data must move along: row 0 ends up with 5, the place of " 1月  1日" in
    // added.
    Send(kList, LB_SETITEMDATA, static_cast<WPARAM>(at), static_cast<LPARAM>(i));
  }
  const std::vector<std::string> expected = {" 1月  1日", " 1月 31日", " 1月 第0日曜日", "火", "金", "月", "水",
                                             "土", "日", "木"};
  ASSERT_EQ(Send(kList, LB_GETCOUNT), static_cast<LRESULT>(expected.size()));
  for (size_t row = 0; row < expected.size(); ++row) {
    char text[64] = "";
    Send(kList, LB_GETTEXT, row, reinterpret_cast<LPARAM>(text));
    EXPECT_EQ(text, expected[row]) << "row " << row;
    const auto data = static_cast<size_t>(Send(kList, LB_GETITEMDATA, row));
    ASSERT_LT(data, sizeof added / sizeof added[0]);
    EXPECT_EQ(expected[row], added[data]) << "row " << row;
  }
  EXPECT_EQ(Send(kList, LB_SETCURSEL, 4), 4);
  EXPECT_EQ(Send(kList, LB_GETCURSEL), 4);
  // Past the end fails and keeps the selection (measured under Wine 8.0); −1 clears it.
  EXPECT_EQ(Send(kList, LB_SETCURSEL, expected.size()), LB_ERR);
  EXPECT_EQ(Send(kList, LB_GETCURSEL), 4);
  EXPECT_EQ(Send(kList, LB_SETCURSEL, static_cast<WPARAM>(-1)), LB_ERR);
  EXPECT_EQ(Send(kList, LB_GETCURSEL), LB_ERR);
  EXPECT_EQ(Send(kList, LB_DELETESTRING, 0), static_cast<LRESULT>(expected.size() - 1));
}

// Thousands of items, equal texts among them, inserted out of order and deleted from every part
// of the list: the order, the index each insert answers and the item data all hold. The texts are
// digits, which every collation orders alike; equal texts may stand in any order.
TEST_F(ControlsTest, ASortedListBoxKeepsItsOrderThroughThousandsOfInsertsAndDeletes) {
  constexpr unsigned kItems = 3000;
  // 7919 shares no factor with 1000, so every run of 1000 numbers gives each text once and the
  // 3000 inserts give each three times, out of order: 1 gives 0919, 2 gives 0838. Padding to four
  // digits makes the order of the texts that of the numbers.
  auto textOf = [](unsigned n) {
    const std::string digits = std::to_string(n * 7919 % 1000);
    return std::string(4 - digits.size(), '0') + digits;
  };
  std::vector<std::string> model;
  for (unsigned i = 0; i < kItems; ++i) {
    const std::string text = textOf(i);
    const LRESULT at = Send(kList, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
    ASSERT_GE(at, 0);
    ASSERT_EQ(Send(kList, LB_SETITEMDATA, static_cast<WPARAM>(at), i), TRUE);
    char shown[8] = "";
    Send(kList, LB_GETTEXT, static_cast<WPARAM>(at), reinterpret_cast<LPARAM>(shown));
    ASSERT_EQ(shown, text) << "insert " << i << " answered " << at;
    // A copy goes after its equals, which makes no difference here because the model holds the
    // texts alone.
    model.insert(std::upper_bound(model.begin(), model.end(), text), text);
  }
  auto checkAgainstModel = [&](const char *pszWhen) {
    ASSERT_EQ(Send(kList, LB_GETCOUNT), static_cast<LRESULT>(model.size())) << pszWhen;
    for (size_t row = 0; row < model.size(); ++row) {
      char shown[8] = "";
      Send(kList, LB_GETTEXT, row, reinterpret_cast<LPARAM>(shown));
      ASSERT_EQ(shown, model[row]) << pszWhen << ", row " << row;
      const auto data = static_cast<unsigned>(Send(kList, LB_GETITEMDATA, row));
      // The data is the insert's number, so the text worked out from it must be the row's own.
      // This shows that data and item moved together without fixing the order among equal texts.
      ASSERT_EQ(textOf(data), model[row]) << pszWhen << ", row " << row;
    }
  };
  checkAgainstModel("after the inserts");
  for (unsigned k = 0; k < kItems / 2; ++k) {
    // Steps of 131 wrap at the shrinking size: the first rows are 0, 131 and 262, and at k = 23
    // the row is 3013 % 2977 = 36. The last delete still finds 1501 items, so the modulus never
    // becomes zero.
    const size_t row = k * 131 % model.size();
    ASSERT_EQ(Send(kList, LB_DELETESTRING, row), static_cast<LRESULT>(model.size() - 1));
    model.erase(model.begin() + static_cast<std::ptrdiff_t>(row));
  }
  checkAgainstModel("after the deletes");
  const auto first = std::lower_bound(model.begin(), model.end(), "0500");
  ASSERT_NE(first, model.end());
  // A search after -1 starts at the top, so it finds the first of the equal texts, which is what
  // lower_bound gives in the model while a copy of 0500 remains there.
  EXPECT_EQ(Send(kList, LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>("0500")),
            first - model.begin());
}

}  // namespace
