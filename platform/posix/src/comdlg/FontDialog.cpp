// The font dialog: face (0x470), style (0x471) and size (0x472) lists; with CF_EFFECTS also
// strikeout (0x410), underline (0x411) and the colour list (0x473). OK writes what they show
// into the caller's LOGFONT; a colour that is not one of the list's comes back unchanged.
#include <commdlg.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "comdlg/CommonDialogs.h"
#include "user/Diagnostics.h"
#include "user/Dialogs.h"
#include "user/ShownWindows.h"
#include "user/SystemCaptions.h"

using namespace standin::comdlg;
using namespace standin::user;

namespace {

constexpr WORD kFaceId = 0x470;
constexpr WORD kStyleId = 0x471;
constexpr WORD kSizeId = 0x472;
constexpr WORD kColorId = 0x473;
constexpr WORD kStrikeOutId = 0x410;
constexpr WORD kUnderlineId = 0x411;
constexpr WORD kApplyId = 0x402;
constexpr LONG kSemiBold = 600;  // from here on a weight reads as bold

// The faces the stand-in's text engine can realise.
const char *const kFaces[] = {"ＭＳ ゴシック", "ＭＳ Ｐゴシック", "ＭＳ 明朝", "ＭＳ Ｐ明朝",
                              "IPAGothic",     "IPAPGothic",     "IPAMincho", "IPAPMincho"};
// The index is a code shared by Fill and Store: add 2 for bold and 1 for italic. Reordering the
// entries, or sorting the combo, would break both.
const char *const kStyles[] = {"標準", "斜体", "太字", "太字 斜体"};
// Must stay ascending: Fill relies on it to slip the caller's own size into the right place.
const int kSizes[] = {8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72};

struct NamedColor {
  const char *name;
  COLORREF color;
};
const NamedColor kColors[] = {
    {"黒", RGB(0, 0, 0)},          {"マルーン", RGB(128, 0, 0)}, {"緑", RGB(0, 128, 0)},
    {"オリーブ", RGB(128, 128, 0)}, {"紺", RGB(0, 0, 128)},       {"紫", RGB(128, 0, 128)},
    {"緑青", RGB(0, 128, 128)},    {"灰色", RGB(128, 128, 128)}, {"銀", RGB(192, 192, 192)},
    {"赤", RGB(255, 0, 0)},        {"黄緑", RGB(0, 255, 0)},     {"黄", RGB(255, 255, 0)},
    {"青", RGB(0, 0, 255)},        {"赤紫", RGB(255, 0, 255)},   {"水色", RGB(0, 255, 255)},
    {"白", RGB(255, 255, 255)},
};

// The largest size the dialog shows: its tenths still fit the point size field, an INT.
constexpr int kMaxPoints = INT_MAX / 10;

// Any height, INT_MIN included, in whole points as MulDiv rounds them, up to kMaxPoints.
int PointsOf(const LOGFONTA &lf) {
  // Widened before taking the absolute value, because that of INT_MIN does not fit a 32-bit
  // integer.
  const long long height = std::llabs(static_cast<long long>(lf.lfHeight));
  // Pixels at 96 per inch become points at 72 per inch, and 48 is half the divisor for rounding. A
  // height of -16 gives (1152 + 48) / 96 = 12; -13 gives 10.
  return static_cast<int>(std::min<long long>((height * 72 + 48) / 96, kMaxPoints));
}

void Fill(HWND hDlg, const CHOOSEFONTA &cf) {
  const LOGFONTA &lf = *cf.lpLogFont;
  // Without this flag the LOGFONT's contents are ignored and face, style and size start
  // unselected. Store then leaves those fields alone unless the user picks something.
  const bool initial = (cf.Flags & CF_INITTOLOGFONTSTRUCT) != 0;
  HWND face = GetDlgItem(hDlg, kFaceId);
  for (const char *name : kFaces) SendMessageA(face, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name));
  if (initial && lf.lfFaceName[0]) {
    // One byte longer than the field, so the name is terminated even when lfFaceName uses all of
    // its bytes.
    char name[LF_FACESIZE + 1] = {};
    std::memcpy(name, lf.lfFaceName, LF_FACESIZE);
    int i = static_cast<int>(SendMessageA(face, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(name)));
    // A face outside kFaces is added, so that OK can hand the caller's own face back. The combo is
    // sorted, so the returned index is needed to select it.
    if (i < 0) i = static_cast<int>(SendMessageA(face, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name)));
    SendMessageA(face, CB_SETCURSEL, static_cast<WPARAM>(i), 0);
  }
  HWND style = GetDlgItem(hDlg, kStyleId);
  for (const char *name : kStyles) SendMessageA(style, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name));
  if (initial) {
    // Weight 700 with italic set gives 2 + 1 = 3, the bold italic entry of kStyles.
    SendMessageA(style, CB_SETCURSEL, (lf.lfWeight >= kSemiBold ? 2 : 0) + (lf.lfItalic ? 1 : 0), 0);
  }
  HWND size = GetDlgItem(hDlg, kSizeId);
  const int points = initial ? PointsOf(lf) : 0;
  bool listed = false;
  for (int value : kSizes) {
    if ((cf.Flags & CF_LIMITSIZE) && (value < cf.nSizeMin || value > cf.nSizeMax)) continue;
    // Puts a size that kSizes lacks before the first larger one: 15 goes in just ahead of 16. The
    // listed flag keeps it from being added twice.
    if (points > 0 && points < value && !listed) {
      SendMessageA(size, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(std::to_string(points).c_str()));
      listed = true;
    }
    // A size already in the table counts as listed, so 12 does not appear a second time.
    listed = listed || value == points;
    SendMessageA(size, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(std::to_string(value).c_str()));
  }
  // Reached when no larger entry was kept, for example 80 points, or when the limits left the list
  // empty.
  if (points > 0 && !listed) SendMessageA(size, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(std::to_string(points).c_str()));
  if (points > 0) {
    // CB_SELECTSTRING matches prefixes from the top of the list. Ascending order makes the exact
    // size come first: 2 stands above 20, which also begins with "2".
    SendMessageA(size, CB_SELECTSTRING, static_cast<WPARAM>(-1),
                 reinterpret_cast<LPARAM>(std::to_string(points).c_str()));
  }
  if (cf.Flags & CF_EFFECTS) {
    CheckDlgButton(hDlg, kStrikeOutId, initial && lf.lfStrikeOut ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(hDlg, kUnderlineId, initial && lf.lfUnderline ? BST_CHECKED : BST_UNCHECKED);
    HWND color = GetDlgItem(hDlg, kColorId);
    for (const NamedColor &c : kColors) {
      const int i = static_cast<int>(SendMessageA(color, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(c.name)));
      // The colour travels as item data, so Store can read it back without mapping the name.
      SendMessageA(color, CB_SETITEMDATA, static_cast<WPARAM>(i), static_cast<LPARAM>(c.color));
      // A colour not in kColors leaves the list unselected, and Store takes that as no change.
      if (c.color == cf.rgbColors) SendMessageA(color, CB_SETCURSEL, static_cast<WPARAM>(i), 0);
    }
  }
}

// Returns an empty string when nothing is selected or the length can't be read; Store treats that
// as keeping the caller's value.
std::string SelectedText(HWND hDlg, WORD id) {
  HWND combo = GetDlgItem(hDlg, id);
  const int i = static_cast<int>(SendMessageA(combo, CB_GETCURSEL, 0, 0));
  const int length = i < 0 ? -1 : static_cast<int>(SendMessageA(combo, CB_GETLBTEXTLEN, static_cast<WPARAM>(i), 0));
  if (length < 0) return std::string();
  // CB_GETLBTEXT also writes a terminating NUL, hence the extra byte that is cut off again below.
  std::string text(static_cast<size_t>(length) + 1, '\0');
  SendMessageA(combo, CB_GETLBTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text.data()));
  text.resize(static_cast<size_t>(length));
  return text;
}

void Store(HWND hDlg, CHOOSEFONTA &cf) {
  LOGFONTA &lf = *cf.lpLogFont;
  const std::string face = SelectedText(hDlg, kFaceId);
  if (!face.empty()) {
    // The whole field is cleared first, so a shorter name leaves no remains of the old one and the
    // last byte stays NUL.
    std::memset(lf.lfFaceName, 0, sizeof lf.lfFaceName);
    face.copy(lf.lfFaceName, std::min(face.size(), sizeof lf.lfFaceName - 1));
    lf.lfCharSet = SHIFTJIS_CHARSET;
  }
  const int style = static_cast<int>(SendDlgItemMessageA(hDlg, kStyleId, CB_GETCURSEL, 0, 0));
  if (style >= 0) {
    // Only two weights come back: an incoming 600 shows as bold and returns as 700, an incoming
    // 300 returns as 400.
    lf.lfWeight = style >= 2 ? FW_BOLD : FW_NORMAL;
    lf.lfItalic = (style & 1) ? 1 : 0;
  }
  // The list holds sizes up to kMaxPoints; a longer text is no size.
  const long listed = std::strtol(SelectedText(hDlg, kSizeId).c_str(), nullptr, 10);
  // Zero stands for no usable size: an empty selection parses as 0, and then lfHeight and
  // iPointSize are both left alone.
  const int points = listed > 0 && listed <= kMaxPoints ? static_cast<int>(listed) : 0;
  if (points > 0) {
    // The negative sign asks for character height rather than cell height. 12 points give -16, and
    // iPointSize, in tenths of a point, becomes 120.
    lf.lfHeight = -MulDiv(points, 96, 72);
    cf.iPointSize = points * 10;
  }
  if (cf.Flags & CF_EFFECTS) {
    lf.lfStrikeOut = IsDlgButtonChecked(hDlg, kStrikeOutId) == BST_CHECKED;
    lf.lfUnderline = IsDlgButtonChecked(hDlg, kUnderlineId) == BST_CHECKED;
    const int color = static_cast<int>(SendDlgItemMessageA(hDlg, kColorId, CB_GETCURSEL, 0, 0));
    if (color >= 0) {
      cf.rgbColors = static_cast<COLORREF>(SendDlgItemMessageA(hDlg, kColorId, CB_GETITEMDATA, static_cast<WPARAM>(color), 0));
    }
  }
  // Built from the LOGFONT after the updates above, so it also fits a weight or slant that was
  // kept because no style was selected.
  cf.nFontType = SCREEN_FONTTYPE | (lf.lfWeight >= kSemiBold ? BOLD_FONTTYPE : REGULAR_FONTTYPE) |
                 (lf.lfItalic ? ITALIC_FONTTYPE : 0);
  // The check on style keeps a negative index out of kStyles. The caller's buffer must hold
  // LF_FACESIZE bytes.
  if ((cf.Flags & CF_USESTYLE) && cf.lpszStyle && style >= 0) {
    std::snprintf(cf.lpszStyle, LF_FACESIZE, "%s", kStyles[style]);
  }
}

// Both steps work on the caller's records in place; Cancel never reaches Store, so it leaves them
// unchanged.
class CFontPart : public CCommonDialogPart {
 public:
  explicit CFontPart(CHOOSEFONTA &cf)
      : CCommonDialogPart((cf.Flags & CF_ENABLEHOOK) ? cf.lpfnHook : nullptr, &cf), m_cf(cf) {}

  void OnInitDialog(HWND hDlg) override { Fill(hDlg, m_cf); }

  int OnOK(HWND hDlg) override {
    Store(hDlg, m_cf);
    return TRUE;
  }

 private:
  CHOOSEFONTA &m_cf;
};

void BuildPlan(const CHOOSEFONTA &cf, DialogPlan &plan) {
  StartStandardPlan(plan, captions::kFont);
  const DWORD list = CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP | WS_GROUP;
  AddPlanItem(plan, "Static", "フォント名(&F):", SS_LEFT | WS_GROUP, 0xFFFF, 7, 7, 98, 9);
  // Only the face list is sorted. The style and size lists depend on the order in which Fill adds
  // their entries.
  AddPlanItem(plan, "ComboBox", "", list | CBS_SORT, kFaceId, 7, 18, 98, 76);
  AddPlanItem(plan, "Static", "スタイル(&Y):", SS_LEFT | WS_GROUP, 0xFFFF, 110, 7, 74, 9);
  AddPlanItem(plan, "ComboBox", "", list, kStyleId, 110, 18, 74, 76);
  AddPlanItem(plan, "Static", "サイズ(&S):", SS_LEFT | WS_GROUP, 0xFFFF, 189, 7, 36, 9);
  AddPlanItem(plan, "ComboBox", "", list, kSizeId, 189, 18, 36, 76);
  // Fill and Store touch these controls under the same flag, so the three places have to change
  // together.
  if (cf.Flags & CF_EFFECTS) {
    AddPlanItem(plan, "Button", "取り消し線(&K)", BS_AUTOCHECKBOX | WS_TABSTOP | WS_GROUP, kStrikeOutId, 13, 110, 60, 10);
    AddPlanItem(plan, "Button", "下線(&U)", BS_AUTOCHECKBOX | WS_TABSTOP, kUnderlineId, 13, 123, 60, 10);
    AddPlanItem(plan, "ComboBox", "", list, kColorId, 13, 146, 82, 100);
  }
  AddPlanItem(plan, "Button", captions::kOk, BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, IDOK, 231, 18, 45, 14);
  AddPlanItem(plan, "Button", captions::kCancel, BS_PUSHBUTTON | WS_TABSTOP, IDCANCEL, 231, 36, 45, 14);
  // CFontPart handles no commands of its own, so a press on Apply or Help is acted on only by the
  // caller's hook.
  if (cf.Flags & CF_APPLY) {
    AddPlanItem(plan, "Button", captions::kApply, BS_PUSHBUTTON | WS_TABSTOP, kApplyId, 231, 54, 45, 14);
  }
  if (cf.Flags & CF_SHOWHELP) {
    AddPlanItem(plan, "Button", captions::kHelpWithKey, BS_PUSHBUTTON | WS_TABSTOP, kHelpButtonId, 231, 72, 45, 14);
  }
  SetPlanRect(plan, 0, 0, 283, 170);
}

}  // namespace

extern "C" {

BOOL WINAPI ChooseFontA(LPCHOOSEFONTA lpcf) {
  SetCommonDialogError(0);
  if (!lpcf || lpcf->lStructSize != sizeof(CHOOSEFONTA)) {
    SetCommonDialogError(CDERR_STRUCTSIZE);
    return FALSE;
  }
  if (!lpcf->lpLogFont) {
    SetCommonDialogError(CDERR_INITIALIZATION);
    return FALSE;
  }
  if (lpcf->Flags & (CF_ENABLETEMPLATE | CF_ENABLETEMPLATEHANDLE)) {
    ReportOnce("font dialogs from the caller's templates are not implemented");
  }
  // Refused before any window exists, since no size could satisfy such limits.
  if ((lpcf->Flags & CF_LIMITSIZE) && lpcf->nSizeMax < lpcf->nSizeMin) {
    SetCommonDialogError(CFERR_MAXLESSTHANMIN);
    return FALSE;
  }
  HWND owner = nullptr;
  if (!ModalOwner(lpcf->hwndOwner, owner)) {
    SetCommonDialogError(CDERR_DIALOGFAILURE);
    return FALSE;
  }
  StandinShownWindow shown{};
  shown.kind = STANDIN_SHOWN_FONT;
  shown.flags = lpcf->Flags;
  shown.color = lpcf->rgbColors;
  // A copy of the font as the caller passed it, made before Store can change it.
  shown.font = *lpcf->lpLogFont;
  // The style buffer is read for at most LF_FACESIZE bytes, so a missing terminator does no harm.
  if ((lpcf->Flags & CF_USESTYLE) && lpcf->lpszStyle) CopyField(shown.detail, std::string(lpcf->lpszStyle, strnlen(lpcf->lpszStyle, LF_FACESIZE)));
  DialogPlan plan;
  BuildPlan(*lpcf, plan);
  CFontPart part(*lpcf);
  return RunCommonDialog(part, plan, owner, shown);
}

}  // extern "C"
