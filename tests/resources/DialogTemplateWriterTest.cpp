// A template written back is the template read: the class library hands pages such copies, in
// another font, to the system's property sheet.
#include <gtest/gtest.h>

#include "dialogtemplate/DialogTemplateReader.h"
#include "dialogtemplate/DialogTemplateWriter.h"
#include "ResourceModule.h"

#include <cstring>
#include <string>

namespace {

std::string Bytes(const std::vector<uint32_t> &dwords) {
  std::string bytes(dwords.size() * 4, '\0');
  if (!dwords.empty()) std::memcpy(bytes.data(), dwords.data(), bytes.size());
  return bytes;
}

void ExpectSameItems(const DialogTemplate &a, const DialogTemplate &b) {
  ASSERT_EQ(a.items.size(), b.items.size());
  for (size_t i = 0; i < a.items.size(); ++i) {
    const DialogItem &x = a.items[i];
    const DialogItem &y = b.items[i];
    SCOPED_TRACE(i);
    EXPECT_EQ(x.style, y.style);
    EXPECT_EQ(x.exStyle, y.exStyle);
    EXPECT_EQ(x.helpId, y.helpId);
    EXPECT_EQ(std::make_tuple(x.x, x.y, x.cx, x.cy, x.id), std::make_tuple(y.x, y.y, y.cx, y.cy, y.id));
    EXPECT_EQ(x.classAtom, y.classAtom);
    EXPECT_EQ(x.className, y.className);
    EXPECT_EQ(x.textOrdinal, y.textOrdinal);
    EXPECT_EQ(x.text, y.text);
    EXPECT_EQ(x.creationData, y.creationData);
  }
}

TEST(DialogTemplateWriter, GivesBackTheCompiledBytesOfEveryTemplate) {
  for (UINT nId : {101u, 104u, 105u, 106u, 107u, 108u, 109u}) {
    SCOPED_TRACE(nId);
    const std::string strCompiled = ResourceBytes(RT_DIALOG, nId);
    DialogTemplate dialog;
    ASSERT_TRUE(ReadDialogTemplate(strCompiled, dialog));
    const std::string strWritten = Bytes(WriteDialogTemplate(dialog));
    // The copy ends on a whole DWORD; the resource may end before.
    ASSERT_GE(strWritten.size(), strCompiled.size());
    ASSERT_LT(strWritten.size(), strCompiled.size() + 4);
    EXPECT_EQ(strWritten.substr(0, strCompiled.size()), strCompiled);
    EXPECT_EQ(strWritten.find_first_not_of('\0', strCompiled.size()), std::string::npos);
  }
}

// A face of another length moves the items, which stay on whole DWORDs.
TEST(DialogTemplateWriter, AnotherFaceKeepsTheItems) {
  DialogTemplate page;
  ASSERT_TRUE(ReadDialogTemplate(ResourceBytes(RT_DIALOG, 109), page));
  for (const char16_t *pszFace : {u"MS Shell Dlg", u"A", u"IPAPGothic"}) {
    SCOPED_TRACE(testing::Message() << std::u16string(pszFace).size());
    DialogTemplate changed = page;
    changed.face = pszFace;
    changed.pointSize = 8;
    DialogTemplate read;
    ASSERT_TRUE(ReadDialogTemplate(Bytes(WriteDialogTemplate(changed)), read));
    EXPECT_EQ(read.face, pszFace);
    EXPECT_EQ(read.pointSize, 8);
    EXPECT_EQ(read.caption, page.caption);
    ExpectSameItems(read, page);
  }
}

// The extended form, with what the plug-in's templates lack: a menu and class by name and by
// number, help ids, weight, italic and character set, item classes by name, texts by ordinal and
// creation data of odd lengths.
TEST(DialogTemplateWriter, WritesTheExtendedFormAsItIsRead) {
  DialogTemplate dialog;
  dialog.extended = true;
  dialog.style = 0x80C800C8;  // popup, caption, DS_SETFONT | DS_FIXEDSYS
  dialog.exStyle = 0x100;
  dialog.helpId = 77;
  dialog.x = -3;
  dialog.y = 4;
  dialog.cx = 300;
  dialog.cy = 200;
  dialog.menuOrdinal = 12;
  dialog.className = u"OrvoFrame";
  dialog.caption = u"設定";
  dialog.pointSize = 9;
  dialog.weight = 700;
  dialog.italic = 1;
  dialog.charSet = 128;
  dialog.face = u"MS Shell Dlg";
  DialogItem named;
  named.style = 0x50010000;
  named.helpId = 5;
  named.id = 1001;
  named.className = u"SysListView32";
  named.text = u"一覧";
  named.creationData = "abc";
  DialogItem icon;
  icon.classAtom = 0x82;
  icon.textOrdinal = 3;
  icon.id = 0xFFFF;
  icon.creationData = std::string("\x01\x00\x02\x03\x04", 5);
  dialog.items = {named, icon, DialogItem()};

  DialogTemplate read;
  ASSERT_TRUE(ReadDialogTemplate(Bytes(WriteDialogTemplate(dialog)), read));
  EXPECT_TRUE(read.extended);
  EXPECT_EQ(std::make_tuple(read.style, read.exStyle, read.helpId), std::make_tuple(dialog.style, 0x100u, 77u));
  EXPECT_EQ(std::make_tuple(read.x, read.y, read.cx, read.cy), std::make_tuple(dialog.x, dialog.y, dialog.cx, dialog.cy));
  EXPECT_EQ(read.menuOrdinal, 12);
  EXPECT_EQ(read.className, dialog.className);
  EXPECT_EQ(read.caption, dialog.caption);
  EXPECT_EQ(std::make_tuple(read.pointSize, read.weight, read.italic, read.charSet),
            std::make_tuple(dialog.pointSize, dialog.weight, dialog.italic, dialog.charSet));
  EXPECT_EQ(read.face, dialog.face);
  ExpectSameItems(read, dialog);

  // The classic form has no weight, italic, character set or help ids; the rest is the same.
  dialog.extended = false;
  dialog.style = 0x80C00040;
  ASSERT_TRUE(ReadDialogTemplate(Bytes(WriteDialogTemplate(dialog)), read));
  EXPECT_FALSE(read.extended);
  EXPECT_EQ(read.face, dialog.face);
  for (DialogItem &item : dialog.items) item.helpId = 0;
  ExpectSameItems(read, dialog);
}

}  // namespace

namespace {

// The template whose font the class library gives its pages: the system's property sheet's own,
// in the common controls' module (natively the stand-in, which answers for the system's names).
TEST(SystemPropertySheetTemplate, NamesTheJapaneseSystemDialogFace) {
  HMODULE hCommonControls = GetModuleHandleA("comctl32.dll");
  ASSERT_NE(hCommonControls, nullptr);
  EXPECT_EQ(GetModuleHandleA("COMCTL32"), hCommonControls);
  HRSRC hResource = FindResourceA(hCommonControls, MAKEINTRESOURCEA(1006), RT_DIALOG);
  ASSERT_NE(hResource, nullptr);
  DialogTemplate frame;
  ASSERT_TRUE(ReadDialogTemplate(LockResource(LoadResource(hCommonControls, hResource)),
                                 SizeofResource(hCommonControls, hResource), frame));
  EXPECT_NE(frame.style & DS_SETFONT, 0u);
  EXPECT_EQ(frame.face, u"MS Shell Dlg");
  EXPECT_EQ(frame.pointSize, 9);
}

}  // namespace
