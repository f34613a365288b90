// orvocal edit: the plug-in's settings sheet on a chip text and a saved-data block, shown for a
// person or played by a scenario. After OK the new text goes to standard output, the new block
// to --save and, with -o, the chip's picture as render draws it; after Cancel nothing is written.
#include "ChipRender.h"
#include "ChipSettings.h"
#include "CommandOptions.h"
#include "Commands.h"
#include "HostPlatform.h"
#include "ModalPlay.h"
#include "OutputFiles.h"
#include "PluginLocation.h"
#include "PluginModule.h"
#include "RenderOptions.h"
#include "SavedBlock.h"
#include "SettingsText.h"

#include "win32util/FixedToday.h"

#include <cstring>
#include <optional>

namespace {

constexpr size_t kLengthBytes = 4;

struct EditOptions {
  RenderOptions chip;
  bool bRender = false;  // -o given
  std::string strScenario;
};

CommandSyntax EditSyntax(EditOptions &o) {
  std::vector<OptionRule> rules = RenderRules(o.chip);
  // Standard output takes the new text, so neither file can be "-".
  for (OptionRule &rule : rules) {
    if (std::strcmp(rule.pszLong, "--save") == 0) rule.pszHelp = "write the new saved-data block to FILE";
    if (std::strcmp(rule.pszLong, "--output") != 0) continue;
    rule.pszHelp = "also draw the edited chip into this PNG file, as render does";
    rule.apply = [&o, apply = rule.apply](const std::string &v) { return o.bRender = apply(v); };
  }
  rules.push_back(ScenarioOption(o.strScenario));
  return CommandSyntax{
      "orvocal edit [OPTIONS] [TEXT]",
      "Opens the plug-in's settings sheet on TEXT (default 0) and the settings of --data,\n"
      "with the fields of each --set in them.\n"
      "After OK prints the new text, writes the new saved-data block to --save and, with -o,\n"
      "draws the edited chip. After Cancel writes nothing and exits with status 3.\n",
      std::move(rules),
      "TEXT",
      [&o](const std::string &v) { o.chip.strText = v; },
  };
}

// The edit record's blocks, which the host owns: freed with the record, a shared one once.
class CEditRecord {
 public:
  CEditRecord() = default;
  ~CEditRecord() {
    if (m_data.hText != nullptr) GlobalFree(m_data.hText);
    if (m_data.hData != nullptr && m_data.hData != m_data.hText) GlobalFree(m_data.hData);
  }
  CEditRecord(const CEditRecord &) = delete;
  CEditRecord &operator=(const CEditRecord &) = delete;

  // The text with its zero, and the bare stream of the framed block (none for n = 0).
  bool Fill(const std::string &strText, const ByteVector &block, std::string &strError) {
    m_data.hText = NewBlock(strText.c_str(), strText.size() + 1);
    const size_t nStream = block.size() - kLengthBytes;
    if (nStream > 0) m_data.hData = NewBlock(block.data() + kLengthBytes, nStream);
    m_data.cbText = static_cast<DWORD>(strText.size());
    m_data.cbData = static_cast<DWORD>(nStream);
    if (m_data.hText != nullptr && (nStream == 0 || m_data.hData != nullptr)) return true;
    strError = "out of global memory";
    return false;
  }

  // What the plug-in put in the record, each block read no further than it reaches.
  void Read(std::string &strText, ByteVector &block) const {
    const ByteVector text = Bytes(m_data.hText, m_data.cbText);
    strText.assign(text.begin(), text.end());
    const size_t nZero = strText.find('\0');
    if (nZero != std::string::npos) strText.resize(nZero);
    const ByteVector stream = Bytes(m_data.hData, m_data.cbData);
    const size_t n = stream.size();
    block = {static_cast<BYTE>(n), static_cast<BYTE>(n >> 8), static_cast<BYTE>(n >> 16), static_cast<BYTE>(n >> 24)};
    block.insert(block.end(), stream.begin(), stream.end());
  }

  HostEditData *Data() { return &m_data; }

 private:
  static HGLOBAL NewBlock(const void *pBytes, size_t nSize) {
    HGLOBAL hMem = GlobalAlloc(GMEM_MOVEABLE, nSize);
    void *pDest = hMem != nullptr ? GlobalLock(hMem) : nullptr;
    if (pDest == nullptr) {
      if (hMem != nullptr) GlobalFree(hMem);
      return nullptr;
    }
    std::memcpy(pDest, pBytes, nSize);
    GlobalUnlock(hMem);
    return hMem;
  }

  static ByteVector Bytes(HGLOBAL hMem, DWORD nClaimed) {
    if (hMem == nullptr) return {};
    const BYTE *pb = static_cast<const BYTE *>(GlobalLock(hMem));
    if (pb == nullptr) return {};
    const size_t n = std::min<size_t>(nClaimed, GlobalSize(hMem));
    ByteVector bytes(pb, pb + n);
    GlobalUnlock(hMem);
    return bytes;
  }

  HostEditData m_data{};
};

// The files an edit writes, in the order they take their names.
std::vector<OutputFile> OutputsOf(const EditOptions &options, ByteVector block, RenderOutput output) {
  std::vector<OutputFile> outputs;
  if (options.bRender) outputs.push_back({"--output", options.chip.strOutput, std::move(output.png)});
  if (!options.chip.strSavePath.empty()) outputs.push_back({"--save", options.chip.strSavePath, std::move(block)});
  return outputs;
}

int Edit(const EditOptions &options) {
  std::string strError, strText;
  if (!Utf8ToCp932(options.chip.strText, strText))
    return Fail(kExitUsage, "TEXT '" + options.chip.strText + "' has characters outside code page 932");
  // A --set the record cannot take is refused before the plug-in is loaded, as render does.
  CCalendarSettings scratch;
  scratch.SetDefaults();
  if (!ApplySettingTexts(options.chip.astrSettings, scratch, strError)) return Fail(kExitUsage, strError);
  const OutputFiles outputs(OutputsOf(options, {}, {}));
  if (!outputs.CheckNames(strError)) return Fail(kExitUsage, strError);
  if (!outputs.CheckFolders(strError)) return Fail(kExitFailure, strError);
  ByteVector block = EmptySavedBlock();
  if (!options.chip.strDataPath.empty() && !ReadSavedBlockFile(options.chip.strDataPath, block, strError))
    return Fail(kExitFailure, strError);

  std::optional<int> nResult;
  std::string strNewText;
  ByteVector newBlock;
  {
    PluginModule plugin;
    if (!plugin.Load(ResolvePluginPath(options.chip.strPluginPath), strError)) return Fail(kExitFailure, strError);
    // After loading: in the Windows build only modules loaded by then read the fixed date.
    std::optional<FixedToday> today;
    if (options.chip.bToday) today.emplace(options.chip.nYear, options.chip.nMonth, options.chip.nDay);
    // The sheet opens on the block with the --set fields already in it.
    if (!options.chip.astrSettings.empty() &&
        !SetSettingsInBlock(plugin.Exports(), options.chip.astrSettings, block, strError))
      return Fail(kExitFailure, strError);
    CEditRecord record;
    if (!record.Fill(strText, block, strError)) return Fail(kExitFailure, strError);
    const auto edit = [&] { return plugin.Exports().EditHelper(nullptr, record.Data()); };
    if (!PlayModal(options.strScenario, edit, nResult, strError)) return Fail(kExitFailure, strError);
    if (*nResult != IDOK) return Fail(kExitCancelled, "the settings sheet was cancelled; nothing was written");
    record.Read(strNewText, newBlock);
  }

  std::string strNewTextUtf8;
  if (!Cp932ToUtf8(strNewText, strNewTextUtf8)) return Fail(kExitFailure, "the plug-in gave a text that is not code page 932");
  RenderOutput output;
  if (options.bRender) {
    RenderOptions chip = options.chip;
    chip.strText = strNewTextUtf8;
    chip.strSavePath.clear();    // the block to save is the sheet's
    chip.astrSettings.clear();   // already in it, under what the sheet made of them
    if (!RenderChip(chip, newBlock, output, strError)) return Fail(kExitFailure, strError);
  }
  // The text goes out first: the files take their names only once it has.
  OutputFiles files(OutputsOf(options, std::move(newBlock), std::move(output)));
  if (!files.Stage(strError)) return Fail(kExitFailure, strError);
  if (!Print(strNewTextUtf8 + "\n")) return kExitFailure;
  if (!files.Commit(strError)) return Fail(kExitFailure, strError);
  return kExitOk;
}

}  // namespace

void DescribeEdit(const SyntaxVisitor &visit) {
  EditOptions options;
  ResetRenderOptions(options.chip);
  visit(EditSyntax(options));
}

int RunEdit(const std::vector<std::string> &args) {
  EditOptions options;
  ResetRenderOptions(options.chip);
  std::string strError;
  if (const std::optional<int> nExit = ReadCommandLine(EditSyntax(options), args)) return *nExit;
  if (const std::string strSheet = SheetOptionsError(options.chip); !strSheet.empty())
    return Fail(kExitUsage, strSheet);
  if ((options.bRender && options.chip.strOutput == "-") || options.chip.strSavePath == "-")
    return Fail(kExitUsage, "edit prints its new text on standard output: -o and --save take files, not -");
  if ((options.chip.nMonths > 0 || options.chip.bColumns) && !options.bRender)
    return Fail(kExitUsage, "--months and --columns draw the edited chip into -o FILE, which is not given");
  if (const std::string strNoScreen = NoScreenReason(options.strScenario, "; render --set NAME=VALUE sets fields without it");
      !strNoScreen.empty())
    return Fail(kExitUsage, strNoScreen);
  return Edit(options);
}
