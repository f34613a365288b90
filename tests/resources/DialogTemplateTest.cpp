// The dialog templates carry exactly the controls the About box and the six settings pages
// are laid out with.
#include <gtest/gtest.h>

#include "DialogStyles.h"
#include "dialogtemplate/DialogTemplateReader.h"
#include "ResourceModule.h"
#include "res/resource.h"

#include <string>
#include <vector>

using namespace dialog_style;

namespace {

// A control's class and the style bits it has beyond kChild and kVisible, which the test adds to
// each item. The whole style is compared, so a bit left out here fails the test just as a surplus
// one does.
struct Kind {
  uint16_t atom;
  uint32_t style;
};

// kGroup on a label also closes a radio group before it: Windows lets a group run from one control
// with this bit up to the next. On page 109 the label after radio button 1040 ends the group that
// 1039 began.
constexpr Kind kText{kStaticClass, kStaticLeft | kGroup};
constexpr Kind kFrame{kButtonClass, kGroupBox};
constexpr Kind kButton{kButtonClass, kPushButton | kTabStop};
constexpr Kind kDefaultButton{kButtonClass, kDefPushButton | kTabStop};
constexpr Kind kCheck{kButtonClass, kAutoCheckBox | kTabStop};
// Opens a radio group and is its tab stop; from there the arrow keys move within the group.
constexpr Kind kFirstRadio{kButtonClass, kAutoRadioButton | kGroup | kTabStop};
// The further buttons of a group go without kGroup. With it, each would begin a group of its own,
// and checking one would no longer clear the others.
constexpr Kind kRadio{kButtonClass, kAutoRadioButton};
constexpr Kind kEdit{kEditClass, kBorder | kEditAutoHScroll | kTabStop};
constexpr Kind kNumberEdit{kEditClass, kBorder | kEditAutoHScroll | kEditNumber | kTabStop};
// Stands right after the radio buttons and ends their group by its kGroup bit: 1007 follows 1005,
// 1006 and 1009 on page 104, and 1023 follows 1044 and 1045 on page 108.
constexpr Kind kGroupNumberEdit{kEditClass, kBorder | kEditAutoHScroll | kEditNumber | kGroup | kTabStop};
constexpr Kind kDropList{kComboBoxClass, kComboDropDownList | kVScroll | kTabStop};
constexpr Kind kSortedList{kListBoxClass, kListSort | kListNotify | kListNoIntegralHeight | kVScroll | kBorder | kTabStop};

// The id of controls that the program does not address, -1 in 16 bits. DialogItem::id is an
// unsigned WORD and reads as 65535, so a plain -1 here would never compare equal.
constexpr int kNone = 0xFFFF;

// One control as the template should hold it, with position and size in dialog units rather than
// pixels. A control without text has an empty string, never a null pointer, because the text is
// compared as a string.
struct ExpectedItem {
  int id;
  Kind kind;
  short x, y, cx, cy;
  const char16_t *text;
};

// The items stand in template order, which Windows also uses as the tab order. They are compared
// index by index, so moving a control in the template means moving its row here too.
struct ExpectedDialog {
  UINT id;
  bool isPage;
  short cx, cy;
  const char16_t *caption;
  std::vector<ExpectedItem> items;
};

// The adjacent literals join into one text with two line breaks inside. It is compared exactly,
// spaces and full-width characters included.
const char16_t kUsage[] =
    u"小片の内容として、表示させたい年月を半角数字（年と月の間の \"/\" はなくても構いません）で書いてください。\n"
    u"たとえば、「2003/01」「0302」などです。\n"
    u"また、「+1」「-1」などと書くと「今月から何か月後か」の指定になります。今月を表示させるには、「0」と書きます。";

// Builds the table on the first call and returns the same object afterwards. Both the test body
// and the generator of test names index into it, so the position of an entry is the test's
// parameter.
const std::vector<ExpectedDialog> &Dialogs() {
  static const std::vector<ExpectedDialog> dialogs = {
      {101, false, 234, 165, u"Orvo カレンダープラグインについて",
       {
           {1, kDefaultButton, 92, 144, 50, 14, u"OK"},
           {kNone, kText, 7, 7, 220, 10, u"Orvo カレンダー描画拡張プラグイン Version 1.40"},
           {kNone, kFrame, 7, 35, 220, 98, u"Orvo カレンダーの使用方法："},
           {kNone, kText, 14, 50, 207, 48, kUsage},
           {kNone, kText, 14, 103, 207, 25,
            u"年を表示するかどうかなどの設定は、入力サポート（編集画面で Ctrl+Q を押すと出てきます）を使用してください。"},
       }},
      {104, true, 214, 123, u"一般",
       {
           {kNone, kFrame, 7, 7, 200, 74, u"表示する月(&M)"},
           {1005, kFirstRadio, 14, 22, 41, 10, u"今月"},
           {1006, kRadio, 14, 39, 41, 10, u"今月より"},
           {1009, kRadio, 14, 58, 41, 10, u"年月指定:"},
           {1007, kGroupNumberEdit, 59, 37, 15, 12, u""},
           {kNone, kText, 80, 39, 16, 8, u"ヶ月"},
           {1002, kDropList, 100, 37, 30, 43, u""},
           {1034, kEdit, 59, 57, 20, 12, u""},
           {kNone, kText, 85, 59, 10, 8, u"年"},
           {1035, kEdit, 100, 57, 20, 12, u""},
           {kNone, kText, 124, 59, 10, 8, u"月"},
           {kNone, kText, 7, 93, 42, 9, u"列の間隔(&X):"},
           {1003, kEdit, 53, 91, 17, 12, u""},
           {kNone, kText, 81, 93, 41, 9, u"行の間隔(&Y):"},
           {1004, kEdit, 127, 91, 17, 12, u""},
       }},
      {109, true, 214, 123, u"外観",
       {
           {1035, kCheck, 7, 7, 200, 11, u"すべてのフォントを日付のフォントと同じにする(&F)"},
           {1033, kCheck, 7, 25, 78, 11, u"文字に影をつける(&S)"},
           {kNone, kText, 109, 27, 26, 8, u"深さ(&D):"},
           {1037, kNumberEdit, 140, 25, 13, 12, u""},
           {1038, kButton, 160, 24, 47, 14, u"影の色(&C)..."},
           {kNone, kFrame, 7, 46, 200, 70, u"背景(&G)"},
           {1039, kFirstRadio, 16, 61, 95, 10, u"小片の背景色で塗りつぶす"},
           {1040, kRadio, 16, 75, 82, 10, u"ビットマップを使用する"},
           {kNone, kText, 105, 76, 42, 8, u"表示位置(&O):"},
           {1043, kDropList, 151, 74, 49, 55, u""},
           {kNone, kText, 28, 97, 26, 8, u"パス(&P):"},
           {1041, kEdit, 58, 95, 97, 12, u""},
           {1042, kButton, 162, 94, 38, 14, u"参照(&B)..."},
       }},
      {105, true, 214, 123, u"年＆月",
       {
           {kNone, kText, 7, 9, 55, 9, u"年の表示方法(&Y):"},
           {1010, kDropList, 66, 6, 141, 89, u""},
           {kNone, kText, 7, 31, 55, 9, u"月の表示方法(&M):"},
           {1011, kDropList, 66, 29, 141, 81, u""},
           {kNone, kText, 7, 53, 55, 9, u"表示位置(&P):"},
           {1012, kDropList, 66, 51, 141, 65, u""},
           {1029, kCheck, 7, 76, 200, 10, u"年と月の表示位置を入れ替える(&S)"},
           {1014, kButton, 7, 96, 47, 14, u"フォント(&F)..."},
           {1050, kCheck, 60, 98, 147, 10, u"元号はその月の元号で表示する(&E)"},
       }},
      {106, true, 214, 123, u"曜日",
       {
           {kNone, kText, 7, 9, 63, 9, u"曜日の表示方法(&W):"},
           {1011, kDropList, 74, 7, 133, 101, u""},
           {kNone, kText, 7, 32, 63, 9, u"週の始まり(&T):"},
           {1012, kDropList, 74, 30, 38, 80, u""},
           {kNone, kText, 118, 55, 89, 8, u"を休みとする(&O)"},
           {1031, kCheck, 7, 55, 64, 10, u"日曜の代わりに"},
           {1032, kDropList, 74, 53, 38, 85, u""},
           {1018, kButton, 7, 77, 47, 14, u"フォント(&F)..."},
           {1016, kButton, 61, 77, 47, 14, u"土曜の色(&S)..."},
           {1017, kButton, 116, 77, 47, 14, u"日曜の色(&H)..."},
           {kNone, kText, 7, 107, 200, 9, u"※平日の色は、小片の文字色を使います。"},
       }},
      {107, true, 214, 123, u"日付",
       {
           {kNone, kText, 7, 9, 64, 9, u"今日の表示方法(&T):"},
           {1012, kDropList, 74, 7, 133, 99, u""},
           {1013, kCheck, 7, 59, 200, 9, u"小片の縦幅を常に６週分確保する(&6)"},
           {kNone, kText, 7, 107, 200, 9, u"※日付のフォントは、小片の文字フォントを使います。"},
           {1021, kButton, 7, 34, 47, 14, u"今日の色(&C)..."},
           {kNone, kText, 7, 81, 64, 9, u"旧暦の表示(&L):"},
           {1052, kDropList, 74, 79, 133, 60, u""},
       }},
      {108, true, 214, 123, u"祝休日",
       {
           {1051, kFrame, 7, 7, 200, 87, u"祝休日(&H)"},
           {1022, kNumberEdit, 14, 21, 16, 12, u""},
           {kNone, kText, 35, 23, 11, 9, u"月"},
           {1044, kFirstRadio, 20, 40, 10, 8, u""},
           {1045, kRadio, 20, 57, 10, 8, u""},
           {1023, kGroupNumberEdit, 35, 38, 16, 12, u""},
           {kNone, kText, 55, 40, 11, 9, u"日"},
           {1047, kDropList, 35, 55, 30, 60, u""},
           {1048, kDropList, 69, 55, 38, 60, u""},
           {1024, kButton, 60, 73, 47, 14, u"追加(&A)"},
           {1025, kSortedList, 114, 21, 84, 46, u""},
           {1026, kButton, 114, 73, 47, 14, u"削除(&D)"},
           {1027, kCheck, 7, 103, 139, 11, u"飛び石となる祝日の間の日を休日に(&B)"},
           {1030, kButton, 149, 102, 58, 14, u"祝休日の色(&C)..."},
           {1049, kCheck, 7, 113, 200, 9, u"国民の祝日を法律どおりに表示する(&J)"},
       }},
  };
  return dialogs;
}

// The parameter is an index into Dialogs(), not a dialog id.
class DialogTemplateTest : public testing::TestWithParam<size_t> {};

// Checks the header first, then the controls one by one. EXPECT lets a single run report all
// differing fields, while ASSERT guards the steps that later ones depend on.
TEST_P(DialogTemplateTest, MatchesItsLayout) {
  const ExpectedDialog &expected = Dialogs()[GetParam()];
  SCOPED_TRACE(testing::Message() << "dialog " << expected.id);
  DialogTemplate dialog;
  // Without a whole template the fields below would hold defaults or partial data, so the test
  // ends here.
  ASSERT_TRUE(ReadDialogTemplate(ResourceBytes(RT_DIALOG, expected.id), dialog));

  // A settings page is a child window with a caption; the About box is a popup with a system menu
  // and a dialog frame.
  uint32_t frame = expected.isPage ? kChild | kCaption : kPopup | kCaption | kSysMenu | kModalFrame;
  // Only the required bits are masked out and compared, so further bits in the dialog's style are
  // tolerated, unlike in the items' styles. For a page the expected value is 0x40C00040.
  EXPECT_EQ(dialog.style & (frame | kSetFont), frame | kSetFont);
  // The opposite window kind needs its own check, since the masked comparison above would not
  // notice it.
  EXPECT_EQ(dialog.style & (expected.isPage ? kPopup : kChild), 0u);
  EXPECT_EQ(dialog.cx, expected.cx);
  EXPECT_EQ(dialog.cy, expected.cy);
  EXPECT_EQ(dialog.caption, expected.caption);
  EXPECT_TRUE(dialog.menu.empty());
  EXPECT_TRUE(dialog.className.empty());
  // A template stores a point size and a face name only when kSetFont is set, which is why that
  // bit is required above.
  EXPECT_EQ(dialog.pointSize, 9);
  EXPECT_EQ(dialog.face, u"ＭＳ Ｐゴシック");

  // Must stop on a mismatch: the loop runs over the expected items and would otherwise index past
  // the end of a shorter dialog.items.
  ASSERT_EQ(dialog.items.size(), expected.items.size());
  for (size_t i = 0; i < expected.items.size(); ++i) {
    const ExpectedItem &want = expected.items[i];
    const DialogItem &item = dialog.items[i];
    SCOPED_TRACE(testing::Message() << "item " << i << ", id " << want.id);
    EXPECT_EQ(item.id, want.id);
    // The reader leaves classAtom at 0 for a class given by name, so such a control fails here
    // even if the name means the same class.
    EXPECT_EQ(item.classAtom, want.kind.atom);
    // For a kText label the sum is 0x40000000 + 0x10000000 + 0x20000 = 0x50020000. A failure also
    // prints the actual style in hexadecimal, where single bits can be read off.
    EXPECT_EQ(item.style, kChild | kVisible | want.kind.style) << std::hex << item.style;
    EXPECT_EQ(item.exStyle, 0u);
    EXPECT_EQ(item.x, want.x);
    EXPECT_EQ(item.y, want.y);
    EXPECT_EQ(item.cx, want.cx);
    EXPECT_EQ(item.cy, want.cy);
    EXPECT_EQ(item.text, want.text);
  }
}

// The end of Range is exclusive, so the indexes are 0 to 6 for the seven dialogs. The 7 must
// follow the table: an added dialog would go untested without it, and a removed one would make the
// last index invalid.
INSTANTIATE_TEST_SUITE_P(AboutAndPages, DialogTemplateTest, testing::Range<size_t>(0, 7),
                         [](const testing::TestParamInfo<size_t> &param) {
                           // Names each case after its dialog, such as Dialog104, instead of its
                           // index. gtest requires unique names, so no id may occur twice in the
                           // table.
                           return "Dialog" + std::to_string(Dialogs()[param.param].id);
                         });

// Looks the templates up by language, by number and by type, to show that the seven dialogs exist
// in Japanese alone and that unused numbers find nothing.
TEST(DialogResourceTest, TemplatesAreJapaneseAndNoOthers) {
  HMODULE hModule = ResourceModule();
  const WORD wJapanese = MAKELANGID(LANG_JAPANESE, SUBLANG_DEFAULT);
  const WORD wEnglish = MAKELANGID(LANG_ENGLISH, SUBLANG_DEFAULT);
  for (UINT nId : {IDD_ABOUTBOX, IDD_SETTINGS_GENERAL, IDD_SETTINGS_YEAR_MONTH, IDD_SETTINGS_WEEKDAY,
                   IDD_SETTINGS_DATE, IDD_SETTINGS_HOLIDAY, IDD_SETTINGS_APPEARANCE}) {
    SCOPED_TRACE(nId);
    // FindResourceExA takes the type before the name, FindResourceA below the name before the
    // type. Both arguments are pointers to text, so the compiler would not notice a swap.
    EXPECT_NE(FindResourceExA(hModule, RT_DIALOG, MAKEINTRESOURCE(nId), wJapanese), nullptr);
    // A request for English must fail rather than fall back to the Japanese template.
    EXPECT_EQ(FindResourceExA(hModule, RT_DIALOG, MAKEINTRESOURCE(nId), wEnglish), nullptr);
  }
  // These numbers fill the gaps around 101 and 104 to 109, so that no stray dialog remains between
  // 100 and 110.
  for (UINT nId : {100u, 102u, 103u, 110u}) {
    EXPECT_EQ(FindResourceA(hModule, MAKEINTRESOURCE(nId), RT_DIALOG), nullptr) << nId;
  }
  // A number can also be named as text.
  EXPECT_EQ(FindResourceA(hModule, "#104", RT_DIALOG),
            FindResourceA(hModule, MAKEINTRESOURCE(104), RT_DIALOG));
  // The type is part of the key: 104 exists as a dialog, yet must not be found as a string
  // resource.
  EXPECT_EQ(FindResourceA(hModule, MAKEINTRESOURCE(104), RT_STRING), nullptr);
}

}  // namespace
