// The open and save dialogs: the file name is edit 0x47c, the filter list combo 0x470. OK
// completes the name (folder, default extension), checks it as the flags ask, with the message
// boxes the real dialog shows, and writes it into the caller's buffer. As under the real
// dialog, a folder's name confirmed moves the dialog there and makes it the process's current
// folder at once, and OK makes the chosen file's folder current; with OFN_NOCHANGEDIR the
// current folder of before comes back when the dialog ends, however it ends.
#include <commdlg.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <string>
#include <vector>

#include "comdlg/CommonDialogs.h"
#include "user/Diagnostics.h"
#include "user/Dialogs.h"
#include "user/ShownWindows.h"
#include "user/SystemCaptions.h"

using namespace standin::comdlg;
using namespace standin::user;

namespace {

constexpr WORD kFileNameId = 0x47C;
constexpr WORD kFilterId = 0x470;
constexpr WORD kReadOnlyId = 0x410;
constexpr size_t kLongestFilter = 0x10000;

// State shared by the helpers during one call. ofn is the caller's record, not owned here; folder
// changes whenever the user confirms a folder's name.
struct FileDialog {
  OPENFILENAMEA *ofn;
  bool save;
  std::string caption;
  std::string folder;  // the one the dialog shows, where names without a folder are
};

// The filter's pairs of description and pattern, from the double-NUL-ended list.
std::vector<std::string> FilterStrings(const char *filter) {
  std::vector<std::string> strings;
  if (!filter) return strings;
  size_t total = 0;
  // An empty string ends the list, and the running total stops the walk once it reaches
  // kLongestFilter. "Text\0*.txt\0\0" advances by 5 and then 6 bytes and yields two strings.
  while (*filter && total < kLongestFilter) {
    std::string s(filter);
    total += s.size() + 1;
    filter += s.size() + 1;
    strings.push_back(std::move(s));
  }
  return strings;
}

std::string CurrentFolder() {
  char cwd[MAX_PATH * 4];
  // If the current folder can't be read, "." still works as a prefix for relative names.
  return getcwd(cwd, sizeof cwd) ? std::string(cwd) : std::string(".");
}

std::string InitialFolder(const OPENFILENAMEA &ofn) {
  if (ofn.lpstrInitialDir && *ofn.lpstrInitialDir) return ofn.lpstrInitialDir;
  return CurrentFolder();
}

// Either slash at the front counts, and so does a colon in second place, so any name starting like
// "C:" is left without the dialog's folder.
bool IsAbsolute(const std::string &path) {
  return (!path.empty() && (path[0] == '/' || path[0] == '\\')) || (path.size() > 1 && path[1] == ':');
}

// Index of the first character after the last slash of either kind: 3 for "/a/b.txt", 0 without a
// slash, and the full length when the path ends in a slash.
size_t NameOffset(const std::string &path) {
  const size_t slash = path.find_last_of("/\\");
  return slash == std::string::npos ? 0 : slash + 1;
}

// The name with the dialog's folder in front, unless it names its own.
std::string InFolder(const FileDialog &d, const std::string &name) {
  if (IsAbsolute(name)) return name;
  std::string folder = d.folder;
  // A separator is added only where one is missing. An empty folder stays empty, since a lone "/"
  // would turn the name into one under the root.
  if (!folder.empty() && folder.back() != '/' && folder.back() != '\\') folder += '/';
  return folder + name;
}

std::string Completed(const FileDialog &d, const std::string &name) {
  std::string path = InFolder(d, name);
  const char *ext = d.ofn->lpstrDefExt;
  // The search starts at the name, so dots in folder names don't count: with "txt" as default
  // extension, "/v1.2/report" becomes "/v1.2/report.txt". A name with any dot of its own, even a
  // trailing one, is kept.
  if (ext && *ext && path.find('.', NameOffset(path)) == std::string::npos) path += std::string(".") + ext;
  return path;
}

bool IsRegularFile(const std::string &path) {
  struct stat st {};
  return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool IsFolder(const std::string &path) {
  struct stat st {};
  return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Checks the name as the flags ask; false (after saying why) when the dialog stays open.
bool Acceptable(HWND hDlg, const FileDialog &d, const std::string &path) {
  const DWORD flags = d.ofn->Flags;
  const std::string folder = path.substr(0, NameOffset(path));
  // OFN_FILEMUSTEXIST implies this check too. It comes before the file check so that a missing
  // folder gets the message about the path, not the one about the file.
  if ((flags & (OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST)) && !folder.empty() && !IsFolder(folder)) {
    MessageBoxA(hDlg, (path + "\nパスが存在しません。\nパスを確認してください。").c_str(), d.caption.c_str(),
                MB_OK | MB_ICONWARNING);
    return false;
  }
  if ((flags & OFN_FILEMUSTEXIST) && !IsRegularFile(path)) {
    MessageBoxA(hDlg, (path + "\nファイルが見つかりません。\nファイル名を確認して再実行してください。").c_str(),
                d.caption.c_str(), MB_OK | MB_ICONWARNING);
    return false;
  }
  // Only saving over an existing regular file asks; any answer but Yes keeps the dialog open.
  if (d.save && (flags & OFN_OVERWRITEPROMPT) && IsRegularFile(path)) {
    return MessageBoxA(hDlg, (path + " は既に存在します。\n上書きしますか?").c_str(), d.caption.c_str(),
                       MB_YESNO | MB_ICONWARNING) == IDYES;
  }
  return true;
}

// Writes the chosen name into the caller's buffer; false when it does not fit.
bool Store(HWND hDlg, FileDialog &d, const std::string &path) {
  OPENFILENAMEA &ofn = *d.ofn;
  // The terminating NUL needs room as well: a path of 10 characters does not fit when nMaxFile is
  // 10. Nothing but the size hint is written in that case.
  if (path.size() + 1 > ofn.nMaxFile) {
    // The size it would need, in the buffer's first two bytes, as the real dialog gives it.
    if (ofn.nMaxFile >= 2) {
      const WORD needed = static_cast<WORD>(std::min<size_t>(path.size() + 1, 0xFFFF));
      std::memcpy(ofn.lpstrFile, &needed, sizeof needed);
    }
    SetCommonDialogError(FNERR_BUFFERTOOSMALL);
    return false;
  }
  path.copy(ofn.lpstrFile, path.size());
  // std::string::copy writes no terminator, so it is added here; the check above reserved its
  // place.
  ofn.lpstrFile[path.size()] = '\0';
  const size_t nameOffset = NameOffset(path);
  const size_t dot = path.find_last_of('.');
  ofn.nFileOffset = static_cast<WORD>(std::min<size_t>(nameOffset, 0xFFFF));
  // The offset points just past the dot, and only a dot inside the name counts. "/d/a.txt" has its
  // name at 3, its dot at 4 and so its extension at 5; "/a.b/c" gets 0.
  ofn.nFileExtension = dot != std::string::npos && dot >= nameOffset ? static_cast<WORD>(std::min<size_t>(dot + 1, 0xFFFF)) : 0;
  if (ofn.lpstrFileTitle && ofn.nMaxFileTitle > 0) {
    const std::string title = path.substr(nameOffset);
    // A title that is too long is cut to fit, without failing the dialog as an overlong path does.
    const size_t n = std::min<size_t>(title.size(), ofn.nMaxFileTitle - 1);
    title.copy(ofn.lpstrFileTitle, n);
    ofn.lpstrFileTitle[n] = '\0';
  }
  const int filter = static_cast<int>(SendDlgItemMessageA(hDlg, kFilterId, CB_GETCURSEL, 0, 0));
  // The caller's index counts from 1, the combo's from 0. With nothing selected CB_GETCURSEL is
  // negative and the caller's value stays.
  if (filter >= 0) ofn.nFilterIndex = static_cast<DWORD>(filter) + 1;
  // BuildPlan makes the read-only box only without OFN_HIDEREADONLY, so with that flag there is
  // nothing to read and OFN_READONLY is left alone.
  if (!(ofn.Flags & OFN_HIDEREADONLY)) {
    ofn.Flags = IsDlgButtonChecked(hDlg, kReadOnlyId) ? (ofn.Flags | OFN_READONLY) : (ofn.Flags & ~OFN_READONLY);
  }
  return true;
}

void Fill(HWND hDlg, const FileDialog &d) {
  const OPENFILENAMEA &ofn = *d.ofn;
  if (ofn.lpstrFile && ofn.nMaxFile > 0) {
    // The length is bounded by nMaxFile, so a buffer without a terminator is not read past its
    // end.
    const std::string initial(ofn.lpstrFile, strnlen(ofn.lpstrFile, ofn.nMaxFile));
    SetDlgItemTextA(hDlg, kFileNameId, initial.c_str());
  }
  const std::vector<std::string> filter = FilterStrings(ofn.lpstrFilter);
  HWND combo = GetDlgItem(hDlg, kFilterId);
  // Only descriptions go into the combo, and a last one without a pattern is dropped. The combo
  // must stay unsorted: its index is the pair's number, which Store turns back into nFilterIndex.
  for (size_t i = 0; i + 1 < filter.size(); i += 2) {
    SendMessageA(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(filter[i].c_str()));
  }
  // Index 0 from the caller selects the first filter, just as 1 does.
  const DWORD index = ofn.nFilterIndex ? ofn.nFilterIndex - 1 : 0;
  SendMessageA(combo, CB_SETCURSEL, index, 0);
  if (ofn.Flags & OFN_READONLY) CheckDlgButton(hDlg, kReadOnlyId, BST_CHECKED);
}

class CFilePart : public CCommonDialogPart {
 public:
  explicit CFilePart(FileDialog &d)
      : CCommonDialogPart((d.ofn->Flags & OFN_ENABLEHOOK) ? d.ofn->lpfnHook : nullptr, d.ofn), m_d(d) {}

  void OnInitDialog(HWND hDlg) override { Fill(hDlg, m_d); }

  // Tries the text first as a folder and then as a file. An empty name, a folder or a refused name
  // keeps the dialog open; a stored name ends it with TRUE.
  int OnOK(HWND hDlg) override {
    const int length = GetWindowTextLengthA(GetDlgItem(hDlg, kFileNameId));
    std::string name(static_cast<size_t>(length) + 1, '\0');
    GetDlgItemTextA(hDlg, kFileNameId, name.data(), length + 1);
    // The string was sized with room for the NUL; this cuts it back to the text itself so that
    // appending to it works.
    name.resize(strnlen(name.c_str(), name.size()));
    if (name.empty()) return kStay;
    const std::string folder = InFolder(m_d, name);
    // Tested before the default extension is added; otherwise a folder "docs" would be looked up
    // as "docs.txt".
    if (IsFolder(folder)) {
      // Reading the folder back from the process gives the resolved path, so ".." does not pile up
      // in m_d.folder. If the change fails, the dialog's folder stays as it was.
      if (SetCurrentDirectoryA(folder.c_str())) m_d.folder = CurrentFolder();
      SetDlgItemTextA(hDlg, kFileNameId, "");
      return kStay;
    }
    const std::string path = Completed(m_d, name);
    if (!Acceptable(hDlg, m_d, path)) return kStay;
    // Ends the dialog as Cancel would, but with FNERR_BUFFERTOOSMALL set, so the caller can tell
    // the two apart and retry with a larger buffer.
    if (!Store(hDlg, m_d, path)) return FALSE;
    SetCurrentDirectoryA(path.substr(0, NameOffset(path)).c_str());
    return TRUE;
  }

 private:
  FileDialog &m_d;
};

void BuildPlan(const FileDialog &d, DialogPlan &plan) {
  const DWORD flags = d.ofn->Flags;
  StartStandardPlan(plan, d.caption);
  AddPlanItem(plan, "Static", "ファイル名(&N):", SS_LEFT | WS_GROUP, 0xFFFF, 7, 9, 60, 9);
  AddPlanItem(plan, "Edit", "", ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP | WS_GROUP, kFileNameId, 70, 7, 160, 12);
  AddPlanItem(plan, "Static", "ファイルの種類(&T):", SS_LEFT | WS_GROUP, 0xFFFF, 7, 27, 60, 9);
  AddPlanItem(plan, "ComboBox", "", CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP | WS_GROUP, kFilterId, 70, 25, 160, 60);
  if (!(flags & OFN_HIDEREADONLY)) {
    AddPlanItem(plan, "Button", "読み取り専用ファイルとして開く(&R)", BS_AUTOCHECKBOX | WS_TABSTOP | WS_GROUP,
                kReadOnlyId, 70, 43, 160, 10);
  }
  AddPlanItem(plan, "Button", d.save ? "保存(&S)" : "開く(&O)", BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, IDOK, 236,
              6, 50, 14);
  AddPlanItem(plan, "Button", captions::kCancel, BS_PUSHBUTTON | WS_TABSTOP, IDCANCEL, 236, 24, 50, 14);
  if (flags & OFN_SHOWHELP) {
    AddPlanItem(plan, "Button", captions::kHelpWithKey, BS_PUSHBUTTON | WS_TABSTOP, kHelpButtonId, 236, 42, 50, 14);
  }
  SetPlanRect(plan, 0, 0, 293, 60);
}

BOOL RunFileDialog(LPOPENFILENAMEA lpofn, bool save) {
  SetCommonDialogError(0);
  // The older, shorter structure is accepted too. It ends before pvReserved, dwReserved and
  // FlagsEx, so nothing here may touch those fields without checking lStructSize first.
  if (!lpofn || (lpofn->lStructSize != sizeof(OPENFILENAMEA) && lpofn->lStructSize != OPENFILENAME_SIZE_VERSION_400A)) {
    SetCommonDialogError(CDERR_STRUCTSIZE);
    return FALSE;
  }
  if (!lpofn->lpstrFile || lpofn->nMaxFile == 0) {
    SetCommonDialogError(CDERR_INITIALIZATION);
    return FALSE;
  }
  // These flags are only reported; the call goes on with the standard single-file dialog.
  if (lpofn->Flags & (OFN_ENABLETEMPLATE | OFN_ENABLETEMPLATEHANDLE | OFN_ALLOWMULTISELECT)) {
    ReportUnhandledStyle("file dialog", lpofn->Flags & (OFN_ENABLETEMPLATE | OFN_ENABLETEMPLATEHANDLE | OFN_ALLOWMULTISELECT));
  }
  HWND owner = nullptr;
  if (!ModalOwner(lpofn->hwndOwner, owner)) {
    SetCommonDialogError(CDERR_DIALOGFAILURE);
    return FALSE;
  }
  FileDialog d{lpofn, save, lpofn->lpstrTitle ? lpofn->lpstrTitle : (save ? captions::kSaveAs : captions::kOpen),
               InitialFolder(*lpofn)};
  StandinShownWindow shown{};
  shown.kind = save ? STANDIN_SHOWN_SAVEFILE : STANDIN_SHOWN_OPENFILE;
  // Flags and text are copied before the dialog runs, because Store later overwrites both in the
  // caller's record.
  shown.flags = lpofn->Flags;
  CopyField(shown.text, std::string(lpofn->lpstrFile, strnlen(lpofn->lpstrFile, lpofn->nMaxFile)));
  CopyField(shown.caption, d.caption);
  std::string detail;
  // Each filter string is followed by "|", then come ";" and the default extension: "Text" and
  // "*.txt" with "txt" give "Text|*.txt|;txt".
  for (const std::string &s : FilterStrings(lpofn->lpstrFilter)) detail += s + "|";
  detail += ";";
  if (lpofn->lpstrDefExt) detail += lpofn->lpstrDefExt;
  CopyField(shown.detail, detail);
  DialogPlan plan;
  BuildPlan(d, plan);
  CFilePart part(d);
  // Has to be taken before the dialog runs, since OnOK changes the process's folder while it is
  // still open.
  const std::string before = CurrentFolder();
  const BOOL result = RunCommonDialog(part, plan, owner, shown);
  if (lpofn->Flags & OFN_NOCHANGEDIR) SetCurrentDirectoryA(before.c_str());
  return result;
}

}  // namespace

extern "C" {

BOOL WINAPI GetOpenFileNameA(LPOPENFILENAMEA lpofn) { return RunFileDialog(lpofn, false); }

BOOL WINAPI GetSaveFileNameA(LPOPENFILENAMEA lpofn) { return RunFileDialog(lpofn, true); }

}  // extern "C"
