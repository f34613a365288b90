/*
 * Turns numbers, colours, fonts, paths and rule lists into text and back. The parsers check the
 * whole text into local variables and store the result last, so a refusal halfway changes nothing
 * the caller holds. Fonts and rule lists are cut at commas by NextItem, whose position runs
 * forward through the text and becomes -1 after the last item, which ends the loops. ParseNumber
 * also serves the numbers inside a font, and ParseHex both colours and rules written as words.
 */
#include "settings/SettingValueText.h"

#include <climits>
#include <cstring>

#include "settings/HolidayRuleText.h"

namespace {

constexpr int kMaxCharset = 255;

BOOL IsDigit(char ch) { return ch >= '0' && ch <= '9'; }

int HexDigitValue(char ch) {
  if (ch >= '0' && ch <= '9') return ch - '0';
  if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
  if (ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
  return -1;
}

// Exactly nDigits hexadecimal digits and nothing after them.
BOOL ParseHex(const char *p, int nDigits, DWORD &dwValue) {
  // A text shorter than nDigits ends the loop at its terminator, which is no hexadecimal digit, so
  // nothing past it is read.
  DWORD dw = 0;
  for (int i = 0; i < nDigits; ++i) {
    const int nDigit = HexDigitValue(p[i]);
    if (nDigit < 0) return FALSE;
    dw = dw << 4 | static_cast<DWORD>(nDigit);
  }
  if (p[nDigits] != '\0') return FALSE;
  dwValue = dw;
  return TRUE;
}

CString Trimmed(const CString &str) {
  CString strTrimmed = str;
  strTrimmed.TrimLeft();
  strTrimmed.TrimRight();
  return strTrimmed;
}

// The text between commas, from nStart; nStart moves past the comma, or to -1 after the last.
// Commas and blanks are found byte by byte: neither is ever the second byte of a character, and
// a stray lead byte must not hide the comma after it.
CString NextItem(const CString &str, int &nStart) {
  // nStart must not be -1 here. With "a, b" the first call gives "a" and moves nStart from 0 to 2;
  // the second gives "b" and sets -1. A comma at the end yields one more, empty item.
  const char *pszItem = static_cast<LPCSTR>(str) + nStart;
  const char *pComma = strchr(pszItem, ',');
  CString strItem;
  if (pComma == nullptr) {
    strItem = pszItem;
    nStart = -1;
  } else {
    strItem = CString(pszItem, static_cast<int>(pComma - pszItem));
    nStart += static_cast<int>(pComma - pszItem) + 1;
  }
  return Trimmed(strItem);
}

BOOL ParseRuleItem(const CString &strItem, HolidayRule &wRule) {
  // The length test comes first so that both characters exist. Text of this shape with a bad digit
  // is refused without trying the other form.
  if (strItem.GetLength() == 6 && strItem[0] == '0' && (strItem[1] == 'x' || strItem[1] == 'X')) {
    DWORD dw = 0;
    if (!ParseHex(static_cast<LPCSTR>(strItem) + 2, 4, dw)) return FALSE;
    wRule = static_cast<HolidayRule>(dw);
    return TRUE;
  }
  return ParseHolidayRule(strItem, wRule);
}

}  // namespace

BOOL ParseNumber(LPCSTR pszText, int nMin, int nMax, int &nValue) {
  const char *p = pszText;
  const BOOL bNegative = *p == '-';
  if (*p == '-' || *p == '+') ++p;
  if (!IsDigit(*p)) return FALSE;
  long long nRead = 0;
  for (; IsDigit(*p); ++p) {
    nRead = nRead * 10 + (*p - '0');
    // Testing after each digit keeps the next multiplication far from overflow, however long the
    // text. The extra 1 lets 2147483648 through, which "-2147483648" needs before its sign is
    // applied.
    if (nRead > static_cast<long long>(INT_MAX) + 1) return FALSE;  // no range goes that far
  }
  if (*p != '\0') return FALSE;
  if (bNegative) nRead = -nRead;
  if (nRead < nMin || nRead > nMax) return FALSE;
  nValue = static_cast<int>(nRead);
  return TRUE;
}

CString FormatColour(COLORREF cr) {
  CString strText;
  strText.Format("#%02X%02X%02X", GetRValue(cr), GetGValue(cr), GetBValue(cr));
  return strText;
}

BOOL ParseColour(LPCSTR pszText, COLORREF &cr) {
  DWORD dwRgb = 0;
  if (!ParseHex(pszText[0] == '#' ? pszText + 1 : pszText, 6, dwRgb)) return FALSE;
  // COLORREF keeps red in its lowest byte, the reverse of the text: "#FF8000" reads as 0xFF8000
  // and becomes 0x000080FF.
  cr = RGB((dwRgb >> 16) & 0xFF, (dwRgb >> 8) & 0xFF, dwRgb & 0xFF);
  return TRUE;
}

CString FormatFont(const LOGFONT &lf) {
  // A saved face may fill all its bytes without a terminator.
  const void *pEnd = memchr(lf.lfFaceName, 0, sizeof lf.lfFaceName);
  const int nFace = pEnd ? static_cast<int>(static_cast<const char *>(pEnd) - lf.lfFaceName)
                         : static_cast<int>(sizeof lf.lfFaceName);
  CString strText(lf.lfFaceName, nFace);
  CString strNumbers;
  strNumbers.Format(",%ld,%ld", static_cast<long>(lf.lfHeight), static_cast<long>(lf.lfWeight));
  strText += strNumbers;
  if (lf.lfItalic) strText += ",italic";
  if (lf.lfUnderline) strText += ",underline";
  if (lf.lfStrikeOut) strText += ",strikeout";
  if (lf.lfCharSet != DEFAULT_CHARSET) {
    CString strCharset;
    strCharset.Format(",charset=%d", lf.lfCharSet);
    strText += strCharset;
  }
  return strText;
}

BOOL ParseFont(LPCSTR pszText, LOGFONT &lf) {
  const CString strText(pszText);
  int nStart = 0;
  const CString strFace = NextItem(strText, nStart);
  // The face must leave a byte for its terminator. A negative nStart means that no comma, and so
  // no height, follows.
  if (strFace.GetLength() >= static_cast<int>(sizeof lf.lfFaceName) || nStart < 0) return FALSE;
  int nHeight = 0;
  int nWeight = 0;
  // The nStart test between the two numbers stops NextItem from being called with -1. After the
  // weight -1 is fine: the font then has no effects.
  if (!ParseNumber(NextItem(strText, nStart), kMinFontHeight, kMaxFontHeight, nHeight) || nStart < 0 ||
      !ParseNumber(NextItem(strText, nStart), 0, kMaxFontWeight, nWeight))
    return FALSE;
  LOGFONT lfRead = lf;
  lfRead.lfItalic = lfRead.lfUnderline = lfRead.lfStrikeOut = 0;
  lfRead.lfCharSet = DEFAULT_CHARSET;
  // Effects may come in any order or repeat, the last charset winning; an empty item is refused.
  while (nStart >= 0) {
    const CString strEffect = NextItem(strText, nStart);
    int nCharset = 0;
    if (strEffect == "italic") lfRead.lfItalic = 1;
    else if (strEffect == "underline") lfRead.lfUnderline = 1;
    else if (strEffect == "strikeout") lfRead.lfStrikeOut = 1;
    else if (strEffect.Left(8) == "charset=" && ParseNumber(strEffect.Mid(8), 0, kMaxCharset, nCharset))
      lfRead.lfCharSet = static_cast<BYTE>(nCharset);
    else
      return FALSE;
  }
  lfRead.lfHeight = nHeight;
  lfRead.lfWeight = nWeight;
  // Clearing first removes the rest of a longer old face and supplies the terminator.
  memset(lfRead.lfFaceName, 0, sizeof lfRead.lfFaceName);
  memcpy(lfRead.lfFaceName, static_cast<LPCSTR>(strFace), static_cast<size_t>(strFace.GetLength()));
  lf = lfRead;
  return TRUE;
}

BOOL ParsePath(LPCSTR pszText, CString &strPath) {
  if (strlen(pszText) > static_cast<size_t>(kMaxPathLength)) return FALSE;
  strPath = pszText;
  return TRUE;
}

CString FormatRules(const CWordArray &arrRules) {
  CString strText;
  for (INT_PTR i = 0; i < arrRules.GetSize(); ++i) {
    const HolidayRule wRule = arrRules[i];
    CString strItem;
    // Padding to four digits gives the six characters ParseRuleItem looks for: 0x2A is written as
    // 0x002A.
    if (IsEditableHolidayRule(wRule)) strItem = FormatHolidayRule(wRule);
    else strItem.Format("0x%04X", wRule);
    if (i > 0) strText += ", ";
    strText += strItem;
  }
  return strText;
}

BOOL ParseRules(LPCSTR pszText, CWordArray &arrRules, CString &strBadItem) {
  const CString strText(pszText);
  CWordArray arrRead;
  // Blank text is an empty list; without this test the loop would try to parse one empty item as a
  // rule.
  if (!Trimmed(strText).IsEmpty()) {
    for (int nStart = 0; nStart >= 0;) {
      const CString strItem = NextItem(strText, nStart);
      HolidayRule wRule = 0;
      if (!ParseRuleItem(strItem, wRule)) {
        strBadItem = strItem;
        return FALSE;
      }
      arrRead.Add(wRule);
    }
  }
  arrRules.Copy(arrRead);
  return TRUE;
}
