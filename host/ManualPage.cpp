/*
 * Builds the whole manual page as one string of roff, section by section from top to bottom.
 * Commands and settings come from the tables of the program, so they follow changes there, while
 * the scenario steps are listed here and have to be kept in line by hand. Plain text goes through
 * Roff before it joins the page; requests and font changes are added around it afterwards, because
 * escaping them would print them as text.
 */
#include "ManualPage.h"

#include "CommandTable.h"

#include "settings/SettingFields.h"

#include <cstdio>

namespace {

// A character beyond ASCII as roff names it, \[uXXXX], from the UTF-8 sequence at i (the
// program's own texts, well formed); i moves past it.
std::string UnicodeEscape(const std::string &strText, size_t &i) {
  const unsigned char c = static_cast<unsigned char>(strText[i]);
  const size_t nLength = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : 2;
  // Keeps the payload bits of the lead byte; each following byte adds six. For E2 86 92 the length
  // is 3 and the mask 0x0F, which leaves 2; 06 makes it 0x86 and 12 makes it 0x2192, written
  // \[u2192].
  unsigned long nCode = c & (0x7F >> nLength);
  for (size_t k = 1; k < nLength && i + k < strText.size(); ++k)
    nCode = nCode << 6 | (static_cast<unsigned char>(strText[i + k]) & 0x3F);
  // Moves by the full length even when the text ends early; i may then lie past the end, which the
  // loop in Roff takes as finished.
  i += nLength;
  char szEscape[16];
  // Pads to at least four digits, so U+00E9 becomes \[u00E9]; higher characters take five or six.
  std::snprintf(szEscape, sizeof szEscape, "\\[u%04lX]", nCode);
  return szEscape;
}

// Text as roff prints it in any locale: backslashes and hyphens escaped, characters beyond ASCII
// named, no line taken for a request.
std::string Roff(const std::string &strText) {
  std::string strRoff;
  bool bLineStart = true;
  for (size_t i = 0; i < strText.size();) {
    const char c = strText[i];
    // The escape \& prints nothing but moves the period or apostrophe away from the line's start,
    // where roff would read a request.
    if (bLineStart && (c == '.' || c == '\'')) strRoff += "\\&";
    // Has to be set before the branch for characters beyond ASCII, which skips the rest of the
    // loop; otherwise a period after such a character could still count as a line's first.
    bLineStart = c == '\n';
    if (static_cast<unsigned char>(c) >= 0x80) {
      strRoff += UnicodeEscape(strText, i);
      continue;
    }
    // An unescaped hyphen may be printed as a typographic one, which would spoil options copied
    // from the page. "--set" becomes "\-\-set".
    strRoff += c == '\\' ? std::string("\\e") : c == '-' ? std::string("\\-") : std::string(1, c);
    ++i;
  }
  return strRoff;
}

// The help's lines as one paragraph.
std::string Joined(const char *pszText) {
  // pszText must not be null. Trailing line breaks are dropped before the inner ones become
  // blanks, so "a\nb\n" gives "a b" without a blank at the end.
  std::string strText = pszText;
  while (!strText.empty() && strText.back() == '\n') strText.pop_back();
  for (char &c : strText)
    if (c == '\n') c = ' ';
  return strText;
}

std::string OptionTag(const OptionRule &rule) {
  // A null short name or value leaves its part out: the scenario option, without a short name,
  // becomes \fB\-\-scenario\fR \fIFILE\fR.
  std::string strTag = rule.pszShort ? "\\fB" + Roff(rule.pszShort) + "\\fR, " : std::string();
  strTag += "\\fB" + Roff(rule.pszLong) + "\\fR";
  if (rule.pszValue) strTag += " \\fI" + Roff(rule.pszValue) + "\\fR";
  return strTag;
}

std::string CommandSection(const CommandSyntax &syntax) {
  std::string strPage = ".SS \"" + Roff(syntax.pszUsage) + "\"\n" + Roff(Joined(syntax.pszSummary)) + "\n";
  for (const OptionRule &rule : syntax.rules)
    strPage += ".TP\n" + OptionTag(rule) + "\n" + Roff(Joined(rule.pszHelp)) + "\n";
  // Help is added here for every command rather than taken from its rules. The line is already
  // roff and must not go through Roff.
  return strPage + ".TP\n\\fB\\-h\\fR, \\fB\\-\\-help\\fR\nshow the command's help\n";
}

// Returns plain text that ManualPage escapes, so a negative minimum needs no care here. A kind
// without a case ends at the empty string and leaves its setting undescribed, so a new kind needs
// a case of its own.
std::string SettingValue(const CSettingField &field) {
  switch (field.m_nKind) {
    case settingNumber:
      return "a whole number from " + std::to_string(field.m_nMin) + " to " + std::to_string(field.m_nMax);
    case settingFlag:
      return "0 or 1";
    case settingColour:
      return "a colour, #RRGGBB";
    case settingFont:
      return "a font, FACE,HEIGHT,WEIGHT then as set ,italic ,underline ,strikeout ,charset=N";
    case settingPath:
      return "a path, at most 256 bytes, no control characters";
    case settingRules:
      return "the holiday rules as the sheet's list shows them, joined by \", \"; empty for none";
  }
  return std::string();
}

// Each row is the step as written in a scenario and what it does, both as plain text. ManualPage
// turns a row into one tagged paragraph.
const char *const kScenarioSteps[][2] = {
    {"click ID", "clicks a button, check box or radio button"},
    {"ok, cancel", "clicks the window's OK or Cancel button"},
    {"key esc, key enter", "presses Esc or Enter where the focus is"},
    {"close", "clicks the close box"},
    {"tab N", "selects page N (from 0) of a property sheet"},
    {"type ID TEXT", "focuses an edit and types TEXT over its text (ASCII)"},
    {"set ID TEXT", "sets a control's text as the program would"},
    {"pick ID index N, pick ID text TEXT, pick ID data N", "selects a combo or list box item"},
    {"answer ok|cancel|yes|no|retry|abort|ignore", "clicks a button of the message box that is up"},
    {"color R G B", "in the colour dialog: defines that colour and confirms"},
    {"font FACE POINTS", "in the font dialog: chooses the face and size and confirms"},
    {"file PATH", "in the open-file dialog: enters the name and confirms"},
    {"expect caption TEXT, expect owner TEXT", "the window's caption, its owner's caption ((none) for none)"},
    {"expect message TEXT, expect icon information|warning|error|question|none", "the message box's text and icon"},
    {"expect tab N", "the sheet's current page"},
    {"expect text ID TEXT, expect check ID N, expect enabled ID 0|1, expect focus ID",
     "a control's text, check state, enabling, focus"},
    {"expect selection ID N, expect count ID N, expect item ID N TEXT, expect data ID N VALUE",
     "a combo or list box's selection (-1 for none), item count, item text and item data"},
    {"expect result N", "after the last window closed: the result the program got"},
};

}  // namespace

std::string ManualPage() {
  // ORVO_RELEASE has to be a string literal, since it is joined to its neighbours at compile time.
  // The empty argument is the page's date.
  std::string strPage = ".TH ORVOCAL 1 \"\" \"orvocal " ORVO_RELEASE "\" \"User Commands\"\n";
  strPage += ".SH NAME\norvocal \\- draw month calendars of the OrvoCal chip plug-in as PNG pictures\n";
  strPage += ".SH SYNOPSIS\n.nf\n";
  // One visit to the commands serves two places: usage lines go straight into the synopsis, while
  // the sections wait here until the description has been written.
  std::string strCommands;
  for (const CommandEntry &entry : CommandTable()) {
    entry.describe([&](const CommandSyntax &syntax) {
      strPage += Roff(syntax.pszUsage) + "\n";
      strCommands += CommandSection(syntax);
    });
  }
  // The synopsis is unfilled from .nf to this .fi, which keeps each usage on its own line.
  strPage += "orvocal \\-\\-help\n.fi\n";
  strPage += ".SH DESCRIPTION\n" + Roff(
      "orvocal is a host for the month-calendar plug-in OrvoCalDxl: it loads the plug-in and drives it only "
      "through its exports, as a host application does. A chip's TEXT names its month: 0 this month, +1 or -1 "
      "counted from it, 2003/01 or 0302 a fixed one. A chip's settings travel in saved-data blocks, which "
      "render --save writes, --data reads and settings prints.\n"
      "Files orvocal writes appear whole or not at all; a bad option or value gives a one-line message and a "
      "usage exit, and nothing is written.\n");
  strPage += ".SH COMMANDS\n" + strCommands;

  strPage += ".SH SETTINGS\n" + Roff(
      "The fields of a chip's settings, as --set NAME=VALUE takes them and orvocal settings prints them, in "
      "the record's order:\n");
  // GetSettingFields sets the count that bounds the loop below.
  int nCount = 0;
  const CSettingField *pFields = GetSettingFields(nCount);
  for (int i = 0; i < nCount; ++i)
    strPage += ".TP\n.B " + Roff(pFields[i].m_pszName) + "\n" + Roff(SettingValue(pFields[i])) + "\n";

  // Backslashes are escaped twice, for C++ here and for roff by Roff: the quoting example reaches
  // Roff as \" and \\, and each backslash leaves it as \e.
  strPage += ".SH SCENARIOS\n" + Roff(
      "With --scenario FILE the plug-in's windows are answered by a scripted user instead of a person. FILE is "
      "UTF-8 text, one step a line; blank lines and lines starting with # are skipped. Words are separated by "
      "blanks; a text with blanks goes in double quotes (\\\" and \\\\ inside). Controls are named by their id, "
      "decimal or 0x.... Each step acts on the window that is up once it is visible, and only on visible, "
      "enabled controls. A step that cannot be carried out, and a scenario that ends while a window is still "
      "up, make the command fail with a message naming the file and line.\n");
  for (const auto &step : kScenarioSteps) strPage += ".TP\n.B " + Roff(step[0]) + "\n" + Roff(step[1]) + "\n";

  strPage += ".SH \"EXIT STATUS\"\n" + Roff(
      "0 success; 1 a failure while running; 2 a wrong command line; 3 the settings sheet of edit was "
      "cancelled.\n");
  strPage += ".SH FILES\n" + Roff(
      "Without --plugin, orvocal loads the first plug-in it finds beside itself, in ../lib/orvocal/ (an "
      "installation) or in ../plugin/ (a build folder); orvocal --version says which, or where it looked.\n");
  // The closing .fi stays outside Roff, which would put \& before its period and so print it
  // instead of ending the unfilled lines.
  strPage += ".SH EXAMPLES\n.nf\n" + Roff(
      "orvocal render +1 -o next-month.png\n"
      "orvocal render --months 12 2003/01 -o 2003.png\n"
      "orvocal render --set week-start=1 --save monday.blk -o monday.png\n"
      "orvocal settings monday.blk\n") + ".fi\n";
  return strPage;
}
