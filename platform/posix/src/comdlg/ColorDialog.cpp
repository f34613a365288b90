// The colour dialog: the custom-colour part (button 0x2cf opens it) has the red, green and blue
// edits 0x2c2 to 0x2c4 and hue, saturation and luminance 0x2bf to 0x2c1; OK returns the colour
// the red, green and blue edits hold.
#include <commdlg.h>

#include <algorithm>

#include "comdlg/CommonDialogs.h"
#include "user/Diagnostics.h"
#include "user/Dialogs.h"
#include "user/SystemCaptions.h"

using namespace standin::comdlg;
using namespace standin::user;

namespace {

constexpr WORD kDefineCustomId = 0x2CF;
constexpr WORD kAddCustomId = 0x2C8;
constexpr WORD kFirstChannelId = 0x2BF;  // hue, saturation, luminance, red, green, blue
constexpr WORD kRedId = 0x2C2;
constexpr int kCustomColors = 16;

// Hue, saturation and luminance on the dialog's 0..240 scales.
void HslOf(COLORREF rgb, int hsl[3]) {
  const int r = GetRValue(rgb), g = GetGValue(rgb), b = GetBValue(rgb);
  const int maximum = std::max({r, g, b}), minimum = std::min({r, g, b});
  const int sum = maximum + minimum, delta = maximum - minimum;
  // Luminance is the mean of the largest and smallest channel scaled to 240; adding half the
  // divisor rounds to nearest. White has sum 510, so (122400 + 255) / 510 gives 240.
  hsl[2] = (sum * 240 + 255) / 510;
  // Greys leave here because hue would divide by a zero delta, and black would also divide
  // saturation by a zero sum.
  if (delta == 0) {
    hsl[0] = 160;
    hsl[1] = 0;
    return;
  }
  // Both divisors are nonzero once delta is positive: some channel is above 0 and some channel is
  // below 255. Pure red has sum 255 and delta 255, so (61200 + 127) / 255 gives 240.
  hsl[1] = sum <= 255 ? (delta * 240 + sum / 2) / sum : (delta * 240 + (510 - sum) / 2) / (510 - sum);
  int hue;
  if (maximum == r) {
    hue = 40 * (g - b) / delta;
  } else if (maximum == g) {
    hue = 80 + 40 * (b - r) / delta;
  } else {
    hue = 160 + 40 * (r - g) / delta;
  }
  // Red sits at 0, green at 80 and blue at 160, with up to 40 either way. Reds leaning to blue
  // come out negative and wrap here: RGB(255, 0, 128) gives -20, stored as 220.
  hsl[0] = (hue + 240) % 240;
}

void ShowColor(HWND hDlg, COLORREF rgb) {
  int hsl[3];
  HslOf(rgb, hsl);
  // The order must match the consecutive edit ids from kFirstChannelId, since the loop pairs them
  // by index.
  const int values[6] = {hsl[0], hsl[1], hsl[2], GetRValue(rgb), GetGValue(rgb), GetBValue(rgb)};
  for (int i = 0; i < 6; ++i) SetDlgItemInt(hDlg, kFirstChannelId + i, static_cast<UINT>(values[i]), FALSE);
}

// All or nothing: if any one of the three edits holds no readable number, such as an empty one,
// the whole fallback comes back. Values above 255 are clamped, so 300 counts as 255.
COLORREF ColorShown(HWND hDlg, COLORREF fallback) {
  int channel[3];
  for (int i = 0; i < 3; ++i) {
    BOOL ok = FALSE;
    const UINT value = GetDlgItemInt(hDlg, kRedId + i, &ok, FALSE);
    if (!ok) return fallback;
    channel[i] = static_cast<int>(std::min<UINT>(value, 255));
  }
  return RGB(channel[0], channel[1], channel[2]);
}

// One-way: it shows and enables what BuildPlan hid and disabled, then disables the button that
// opens it. Nothing closes the part again.
void OpenCustomPart(HWND hDlg) {
  for (WORD id = kFirstChannelId; id < kFirstChannelId + 6; ++id) {
    ShowWindow(GetDlgItem(hDlg, id), SW_SHOWNA);
    EnableWindow(GetDlgItem(hDlg, id), TRUE);
  }
  ShowWindow(GetDlgItem(hDlg, kAddCustomId), SW_SHOWNA);
  EnableWindow(GetDlgItem(hDlg, kAddCustomId), TRUE);
  EnableWindow(GetDlgItem(hDlg, kDefineCustomId), FALSE);
}

// Works directly on the caller's record through a reference, so that record has to stay alive
// until the dialog has ended.
class CColorPart : public CCommonDialogPart {
 public:
  explicit CColorPart(CHOOSECOLORA &cc)
      : CCommonDialogPart((cc.Flags & CC_ENABLEHOOK) ? cc.lpfnHook : nullptr, &cc), m_cc(cc) {}

  void OnInitDialog(HWND hDlg) override {
    // The edits are filled even while they are hidden, because OnOK reads them whether or not the
    // custom part was opened. Without CC_RGBINIT they start as black.
    ShowColor(hDlg, (m_cc.Flags & CC_RGBINIT) ? m_cc.rgbResult : RGB(0, 0, 0));
    if (m_cc.Flags & CC_FULLOPEN) OpenCustomPart(hDlg);
    if (m_cc.Flags & CC_PREVENTFULLOPEN) EnableWindow(GetDlgItem(hDlg, kDefineCustomId), FALSE);
  }

  int OnOK(HWND hDlg) override {
    // The fallback is the present rgbResult, so unreadable edits leave the caller's colour as it
    // was.
    m_cc.rgbResult = ColorShown(hDlg, m_cc.rgbResult);
    return TRUE;
  }

  bool OnCommand(HWND hDlg, WORD id) override {
    if (id == kDefineCustomId) {
      OpenCustomPart(hDlg);
      return true;
    }
    if (id == kAddCustomId) {
      // Goes straight into the caller's array, so an added colour stays there even after Cancel.
      // ChooseColorA has already refused a null lpCustColors.
      m_cc.lpCustColors[m_nNextCustom] = ColorShown(hDlg, RGB(0, 0, 0));
      // The slots are used as a ring starting at 0 for each dialog; the seventeenth colour added
      // overwrites the first.
      m_nNextCustom = (m_nNextCustom + 1) % kCustomColors;
      return true;
    }
    return false;
  }

 private:
  CHOOSECOLORA &m_cc;
  int m_nNextCustom = 0;
};

void BuildPlan(const CHOOSECOLORA &cc, DialogPlan &plan) {
  StartStandardPlan(plan, captions::kColor);
  static const char *const kLabels[6] = {"色合い(&E):", "鮮やかさ(&S):", "明るさ(&L):", "赤(&R):", "緑(&G):", "青(&U):"};
  for (int i = 0; i < 6; ++i) {
    // Two columns of three rows: hue, saturation and luminance on the left, red, green and blue on
    // the right. For i = 4 (green) this gives x = 222 and y = 140.
    const int x = i < 3 ? 152 : 222;
    const int y = 126 + (i % 3) * 14;
    AddPlanItem(plan, "Static", kLabels[i], SS_RIGHT | WS_GROUP, 0xFFFF, x, y + 2, 40, 8);
    AddPlanItem(plan, "Edit", "", ES_NUMBER | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP | WS_GROUP,
                static_cast<WORD>(kFirstChannelId + i), x + 42, y, 18, 12);
  }
  AddPlanItem(plan, "Button", "色の作成(&D) >>", BS_PUSHBUTTON | WS_TABSTOP | WS_GROUP, kDefineCustomId, 4, 150,
              138, 14);
  AddPlanItem(plan, "Button", captions::kOk, BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, IDOK, 4, 166, 44, 14);
  AddPlanItem(plan, "Button", captions::kCancel, BS_PUSHBUTTON | WS_TABSTOP, IDCANCEL, 52, 166, 44, 14);
  AddPlanItem(plan, "Button", captions::kHelpWithKey, BS_PUSHBUTTON | WS_TABSTOP, kHelpButtonId, 100, 166, 44, 14);
  AddPlanItem(plan, "Button", "色の追加(&A)", BS_PUSHBUTTON | WS_TABSTOP, kAddCustomId, 152, 166, 142, 14);
  // The custom part starts closed: hidden and disabled until opened.
  for (DialogItemPlan &item : plan.items) {
    const bool custom = (item.id >= kFirstChannelId && item.id < kFirstChannelId + 6) || item.id == kAddCustomId;
    if (custom) item.style = (item.style & ~WS_VISIBLE) | WS_DISABLED;
    // The help button is always in the plan and merely loses WS_VISIBLE when the caller did not
    // ask for it.
    if (item.id == kHelpButtonId && !(cc.Flags & CC_SHOWHELP)) item.style &= ~WS_VISIBLE;
  }
  SetPlanRect(plan, 0, 0, 300, 184);
}

}  // namespace

extern "C" {

BOOL WINAPI ChooseColorA(LPCHOOSECOLORA lpcc) {
  // Cleared first so that a later FALSE with code 0 means the user cancelled, while the failures
  // below each leave their own code.
  SetCommonDialogError(0);
  if (!lpcc || lpcc->lStructSize != sizeof(CHOOSECOLORA)) {
    SetCommonDialogError(CDERR_STRUCTSIZE);
    return FALSE;
  }
  if (!lpcc->lpCustColors) {
    SetCommonDialogError(CDERR_INITIALIZATION);
    return FALSE;
  }
  if (lpcc->Flags & (CC_ENABLETEMPLATE | CC_ENABLETEMPLATEHANDLE)) {
    ReportOnce("colour dialogs from the caller's templates are not implemented");
  }
  HWND owner = nullptr;
  if (!ModalOwner(lpcc->hwndOwner, owner)) {
    SetCommonDialogError(CDERR_DIALOGFAILURE);
    return FALSE;
  }
  StandinShownWindow shown{};
  shown.kind = STANDIN_SHOWN_COLOR;
  shown.flags = lpcc->Flags;
  shown.color = (lpcc->Flags & CC_RGBINIT) ? lpcc->rgbResult : RGB(0, 0, 0);
  DialogPlan plan;
  BuildPlan(*lpcc, plan);
  // part and plan live on this stack frame, which is enough because RunCommonDialog returns only
  // after the modal dialog is over.
  CColorPart part(*lpcc);
  return RunCommonDialog(part, plan, owner, shown);
}

}  // extern "C"
