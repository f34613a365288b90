// The combo boxes' initial items, read from the pages' item lists in the ANSI code page.
#include <gtest/gtest.h>

#include <afx.h>
#include "afx/AfxDialogInit.h"

#include "ResourceModule.h"
#include "res/resource.h"

#include <string>
#include <utility>
#include <vector>

namespace {

using Items = std::vector<std::pair<UINT, std::string>>;

// Turns the loaded items into plain pairs of control id and text, so that one == on two vectors
// compares ids, texts, order and count together. A failed load is recorded by EXPECT_TRUE but does
// not stop here, because gtest's ASSERT macros cannot be used in a function that returns a value.
Items Load(UINT nDialogId) {
  std::vector<CDialogInitItem> items;
  EXPECT_TRUE(AfxLoadDialogInitItems(ResourceModule(), nDialogId, items));
  Items result;
  for (const CDialogInitItem &item : items) result.emplace_back(item.m_nControlId, std::string(item.m_strText));
  return result;
}

// Gives all the texts the same control id and keeps their order, so one call describes one combo
// box.
Items Of(UINT nControlId, std::initializer_list<const char *> texts) {
  Items result;
  for (const char *text : texts) result.emplace_back(nControlId, text);
  return result;
}

// Appends b to a copy of a. The order of the operands counts, since the comparison expects the
// combo boxes in the same order as the resource lists them.
Items operator+(Items a, const Items &b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Starts with Sunday and serves two pages. Control 1032 has no Sunday entry and therefore spells
// out its own list.
const std::initializer_list<const char *> kWeekdays = {"日曜日", "月曜日", "火曜日", "水曜日",
                                                       "木曜日", "金曜日", "土曜日"};

TEST(DialogInitItemsTest, EveryComboBoxListsItsItemsInOrder) {
  struct Case {
    UINT nDialogId;
    Items items;
  };
  // Control ids repeat between pages (1011 and 1012 occur on several), so the items are kept per
  // dialog. The empty last case still needs a successful load: a dialog without items is no
  // failure.
  const Case cases[] = {
      {IDD_SETTINGS_GENERAL, Of(1002, {"後", "前"})},
      {IDD_SETTINGS_APPEARANCE, Of(1043, {"中央に表示", "並べて表示", "拡大"})},
      {IDD_SETTINGS_YEAR_MONTH,
       Of(1010, {"表示しない", "数字のみ (1998, 1999, ...)", "数字＋「年」 (1998年, 1999年, ...)",
                 "数字＋「ねん」 (1998ねん, 1999ねん, ...)", "元号 (平成10年, 平成11年, ...)",
                 "英字表記の元号 (H10, H11, ..)", "ひらがな表記の元号 (へいせい10ねん, ...)"}) +
           Of(1011, {"表示しない", "数字のみ (1, 2, ...)", "数字＋「月」 (1月, 2月, ...)",
                     "数字＋「がつ」 (1がつ, 2がつ, ...)", "短縮英語 (Jan, Feb, ...)",
                     "英語 (January, February, ...)", "陰暦 (睦月, 如月, ...)",
                     "島根県出雲地方の陰暦 (10月が「神在月」)", "ひらがな表記の陰暦 (むつき, きさらぎ, ...)"}) +
           Of(1012, {"左揃え", "中央", "右揃え", "年を左端、月を右端"})},
      {IDD_SETTINGS_WEEKDAY,
       Of(1011, {"表示しない", "１文字英語 (S, M, ...)", "３文字英語 (Sun, Mon, ...)",
                 "フル英語 (Sunday, Monday, ...)", "日本語 (日, 月, ...)",
                 "ひらがな表記の日本語 (にち, げつ, ...)"}) +
           Of(1012, kWeekdays) + Of(1032, {"月曜日", "火曜日", "水曜日", "木曜日", "金曜日", "土曜日"})},
      {IDD_SETTINGS_DATE,
       Of(1012, {"通常の日と同じ", "色を変える", "円で囲む", "円で囲んで反転表示", "文字を大きくする",
                 "色を変えて、文字を大きくする"}) +
           Of(1052, {"表示しない", "六曜", "旧暦の日付", "六曜と旧暦の日付"})},
      {IDD_SETTINGS_HOLIDAY, Of(1047, {"第1", "第2", "第3", "第4", "第5"}) + Of(1048, kWeekdays)},
      {IDD_ABOUTBOX, {}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.nDialogId);
    EXPECT_EQ(Load(c.nDialogId), c.items);
  }
}

// Builds one entry: the id's two bytes as they lie in memory, the text, then one zero. Entry(1002,
// kUtf8Go) is 2 + 3 + 1 = 6 bytes long.
std::string Entry(WORD wControlId, const std::string &text) {
  return std::string(reinterpret_cast<const char *>(&wControlId), 2) + text + '\0';
}

// The explicit length is needed, because a string built from the literal alone would stop at its
// first zero and be empty.
const std::string kEnd("\0\0", 2);

bool Parse(const std::string &bytes, std::vector<CDialogInitItem> &items) {
  // An exact copy on the heap, so that reading past its end is caught.
  std::vector<BYTE> copy(bytes.begin(), bytes.end());
  // For an empty string the size is 0 and data() may be null, so the parser must refuse by the
  // size before it reads.
  return AfxParseDialogInitItems(copy.data(), static_cast<DWORD>(copy.size()), items);
}

TEST(DialogInitItemsTest, DamagedListsGiveNoItems) {
  const std::string kUtf8Go = "\xE5\xBE\x8C";  // 後
  const std::string cases[] = {
      "",                                       // no end
      std::string("\0", 1),                     // half an end
      Entry(1002, kUtf8Go),                     // no end after the item
      Entry(1002, kUtf8Go).substr(0, 5),        // text without its zero
      Entry(1002, "\xE5\xBE") + kEnd,           // a cut UTF-8 sequence
      Entry(1002, "\xFF") + kEnd,               // no UTF-8 at all
  };
  for (const std::string &bytes : cases) {
    // Starts with one item, so that the check for emptiness proves that a failed parse clears the
    // vector.
    std::vector<CDialogInitItem> items(1);
    EXPECT_FALSE(Parse(bytes, items)) << testing::PrintToString(bytes);
    EXPECT_TRUE(items.empty());
  }
  // Every cut of a real list is damaged too.
  const std::string real = ResourceBytes(AFX_RT_COMBOITEMS, IDD_SETTINGS_YEAR_MONTH);
  ASSERT_GT(real.size(), 100u);
  std::vector<CDialogInitItem> items;
  ASSERT_TRUE(Parse(real, items));
  // 7 year formats, 9 month formats and 4 positions make 20.
  EXPECT_EQ(items.size(), 20u);
  // The longest cut lacks just the last byte and must fail as well, which requires the resource to
  // finish exactly with its end mark.
  for (size_t n = 0; n < real.size(); ++n) EXPECT_FALSE(Parse(real.substr(0, n), items)) << n;
}

TEST(DialogInitItemsTest, EmptyTextsAndTrailingBytesAreFine) {
  std::vector<CDialogInitItem> items;
  // Entry(7, "") is the bytes 7, 0, 0: the id's high byte and the text's zero look like an end
  // mark but must not be taken for one. The end counts only where an id is due.
  ASSERT_TRUE(Parse(Entry(7, "") + Entry(8, "A") + kEnd + "ignored", items));
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[0].m_nControlId, 7u);
  EXPECT_STREQ(items[0].m_strText, "");
  EXPECT_EQ(items[1].m_nControlId, 8u);
  EXPECT_STREQ(items[1].m_strText, "A");
  // An end mark alone is a valid empty list, unlike no bytes at all, and it must clear the two
  // items left from the parse above.
  EXPECT_TRUE(Parse(kEnd, items));
  EXPECT_TRUE(items.empty());
}

}  // namespace
