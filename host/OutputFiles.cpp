/*
 * Writes a command's outputs so that its files change together or not at all. Stage checks the
 * targets, opens their folders and writes each file's bytes under a temporary name; Commit then
 * feeds the streams, gives the old files backup names and renames the temporary files over their
 * targets. An output's strTemp, strBackup and bCommitted record how far it has come, and RollBack,
 * the end of Commit and the destructor go by them to undo or tidy up. Commit needs a Stage that
 * succeeded, since it works through the folders opened there.
 */
#include "OutputFiles.h"

#include "HostPlatform.h"
#include "StreamIo.h"
#include "Utf8Path.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <random>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// Attempts at a free name beside a target before giving up.
constexpr int kNameTries = 16;

// The name of standard output as an output's path.
const char kStandardOutput[] = "-";

// Compared without regard to ASCII case: skipping a name another output may take is always safe.
// Removes a staged or backup name this run made, if any, and forgets it.
void Discard(const OutputFolder &folder, std::string &strName) {
  // A stream's folder is never opened and its names stay empty, so this test also keeps Remove
  // away from a folder without a handle.
  if (!strName.empty()) folder.Remove(strName);
  strName.clear();
}

bool SameName(const std::string &strA, const std::string &strB) {
  // The four-iterator form compares lengths too, so a name does not equal one it merely begins.
  // The casts are for UTF-8 bytes above 127: tolower is undefined for a negative char.
  return std::equal(strA.begin(), strA.end(), strB.begin(), strB.end(),
                    [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) ==
                                                std::tolower(static_cast<unsigned char>(b)); });
}

// For messages: the path of a name beside a target.
std::string BesideTarget(const std::string &strTarget, const std::string &strName) {
  return PathUtf8(Utf8Path(strTarget).parent_path() / Utf8Path(strName));
}

}  // namespace

OutputFiles::OutputFiles(std::vector<OutputFile> outputs) {
  for (OutputFile &file : outputs) {
    // "-" is tested first, so it is not looked up as a path. A target of kind kOther becomes
    // kStaged here, and CheckNames refuses it later.
    const Way way = file.strPath == kStandardOutput                      ? Way::kStandardOutput
                    : KindOfTarget(file.strPath) == TargetKind::kStream ? Way::kStream
                                                                        : Way::kStaged;
    m_aOutputs.push_back(Output{std::move(file), way, {}, {}, {}, {}, false});
  }
  std::random_device random;
  // At most 16 + 1 + 16 characters and the terminator, 34 in all, even where a long has 64 bits.
  char szTag[40];
  std::snprintf(szTag, sizeof szTag, "%lx-%08x%08x", static_cast<unsigned long>(GetCurrentProcessId()), random(),
                random());
  m_strRunTag = szTag;
}

OutputFiles::~OutputFiles() {
  for (Output &output : m_aOutputs) {
    if (!output.bCommitted) Discard(output.folder, output.strTemp);
  }
}

bool OutputFiles::Check(std::string &strError) const { return CheckNames(strError) && CheckFolders(strError); }

bool OutputFiles::CheckFolders(std::string &strError) const {
  for (const Output &output : m_aOutputs) {
    // Open for this look only; Stage opens the folders again and keeps them. Writable needs the
    // handle Open makes, hence the order of the two calls.
    OutputFolder folder;
    std::string strName, strReason;
    if (output.way == Way::kStaged &&
        (!folder.Open(output.file.strPath, strName, strReason) || !folder.Writable(strReason))) {
      strError = "cannot write " + output.file.strPath + ": " + strReason;
      return false;
    }
  }
  return true;
}

bool OutputFiles::CheckNames(std::string &strError) const {
  for (size_t i = 0; i < m_aOutputs.size(); ++i) {
    const OutputFile &file = m_aOutputs[i].file;
    if (m_aOutputs[i].way == Way::kStandardOutput) {
      // Looking only at earlier outputs meets each pair once and puts the option given first at
      // the front of the message.
      for (size_t j = 0; j < i; ++j) {
        if (m_aOutputs[j].way == Way::kStandardOutput) {
          strError = m_aOutputs[j].file.strOption + " and " + file.strOption + " cannot both be standard output (-)";
          return false;
        }
      }
      if (StandardOutputIsTerminal()) {
        strError = file.strOption + " -: standard output is a terminal (send it to a file or a pipe)";
        return false;
      }
      continue;
    }
    if (KindOfTarget(file.strPath) == TargetKind::kOther) {
      strError = file.strOption + " " + file.strPath + " names something that is not a file, a device or a FIFO";
      return false;
    }
    for (size_t j = 0; j < i; ++j) {
      if (m_aOutputs[j].way != Way::kStandardOutput && NameSameFile(file.strPath, m_aOutputs[j].file.strPath)) {
        strError = m_aOutputs[j].file.strOption + " and " + file.strOption + " name the same file";
        return false;
      }
    }
  }
  return true;
}

// A name of this run's beside the target that no file has and no output names.
std::string OutputFiles::NewName(const Output &output, const char *pszKind) {
  for (int nTry = 0; nTry < kNameTries; ++nTry) {
    // Process 6700 (hex 1a2c) might get ".1a2c-0123456789abcdef-0.orvocal-part" first. The counter
    // moves on with each try and is never set back, so a retry does not offer the same name again.
    const std::string strName = "." + m_strRunTag + "-" + std::to_string(m_nNames++) + pszKind;
    bool bFree = !output.folder.Holds(strName);
    for (const Output &other : m_aOutputs) bFree = bFree && !SameName(strName, other.strName);
    if (bFree) return strName;
  }
  return std::string();
}

bool OutputFiles::StageOne(Output &output, std::string &strError) {
  std::string strReason = "no free name beside it";
  for (int nTry = 0; nTry < kNameTries; ++nTry) {
    const std::string strTemp = NewName(output, ".orvocal-part");
    bool bNameTaken = false;
    if (!strTemp.empty() && output.folder.CreateNew(strTemp, output.file.bytes, bNameTaken, strReason)) {
      output.strTemp = strTemp;
      return true;
    }
    // Another try helps only when someone took the name between the look in NewName and the
    // creation. With no name at all, the reason set at the top stands.
    if (strTemp.empty() || !bNameTaken) break;
  }
  strError = "cannot write " + output.file.strPath + ": " + strReason;
  return false;
}

bool OutputFiles::Stage(std::string &strError) {
  if (!Check(strError)) return false;
  // Every folder first: a new name must be none of the targets'.
  for (Output &output : m_aOutputs) {
    std::string strReason;
    if (output.way == Way::kStaged && !output.folder.Open(output.file.strPath, output.strName, strReason)) {
      strError = "cannot write " + output.file.strPath + ": " + strReason;
      return false;
    }
  }
  for (Output &output : m_aOutputs) {
    if (output.way == Way::kStaged && !StageOne(output, strError)) {
      // Outputs not reached yet have an empty strTemp, which Discard passes over.
      for (Output &staged : m_aOutputs) Discard(staged.folder, staged.strTemp);
      return false;
    }
  }
  return true;
}

// A second name for the file the target holds now, so that it can come back. Another run may
// replace or remove the target meanwhile: then it is looked at again.
bool OutputFiles::KeepOld(Output &output, std::string &strError) {
  std::string strReason = "no free name beside it";
  for (int nTry = 0; nTry < kNameTries; ++nTry) {
    // No old file: strBackup stays empty, which RollBack reads as "remove the target". This is
    // also the way out after bGone, when the target has vanished for good.
    if (!output.folder.Holds(output.strName)) return true;
    const std::string strBackup = NewName(output, ".orvocal-old");
    if (strBackup.empty()) break;
    bool bNameTaken = false, bGone = false;
    // The target keeps its own name as well, so it is not missing in the time before the rename
    // replaces it.
    if (output.folder.AddName(output.strName, strBackup, bNameTaken, bGone, strReason)) {
      output.strBackup = strBackup;
      return true;
    }
    if (!bNameTaken && !bGone) break;
  }
  strError = "cannot replace " + output.file.strPath + ": " + strReason;
  return false;
}

// Every committed target gets its old file back, or goes when it had none. An old file that
// cannot go back keeps its second name, which the message gives.
void OutputFiles::RollBack(std::string &strError) {
  for (Output &output : m_aOutputs) {
    if (!output.bCommitted) continue;
    std::string strReason;
    if (output.strBackup.empty()) {
      output.folder.Remove(output.strName);
    } else if (!output.folder.Rename(output.strBackup, output.strName, strReason)) {
      strError +=
          "; what " + output.file.strPath + " held is now " + BesideTarget(output.file.strPath, output.strBackup);
    }
    // Forgotten even when the rename back failed: the Discard at the end of Commit would otherwise
    // delete the last name of the old file.
    output.strBackup.clear();
    output.bCommitted = false;
  }
}

bool OutputFiles::WriteStreams(std::string &strError) {
  for (const Output &output : m_aOutputs) {
    std::string strReason;
    bool bOk = true;
    if (output.way == Way::kStandardOutput) {
      if (!(bOk = WriteStandardOutput(output.file.bytes, strReason)))
        strError = "cannot write " + output.file.strOption + " to standard output: " + strReason;
    } else if (output.way == Way::kStream && !(bOk = WriteToStream(output.file.strPath, output.file.bytes, strReason))) {
      strError = "cannot write " + output.file.strPath + ": " + strReason;
    }
    // Stops at the first failure; Commit then renames nothing.
    if (!bOk) return false;
  }
  return true;
}

bool OutputFiles::Commit(std::string &strError) {
  // Streams go first because bytes sent to them cannot be taken back, while a rename can be
  // undone.
  bool bOk = WriteStreams(strError);
  for (Output &output : m_aOutputs) {
    if (!bOk) break;
    if (output.way != Way::kStaged) continue;
    std::string strReason;
    bOk = KeepOld(output, strError);
    if (bOk && !(bOk = output.folder.Rename(output.strTemp, output.strName, strReason)))
      strError = "cannot write " + output.file.strPath + ": " + strReason;
    if (!bOk) break;
    // From here RollBack must restore this target. The temporary name no longer exists, so it is
    // forgotten.
    output.bCommitted = true;
    output.strTemp.clear();
  }
  if (!bOk) RollBack(strError);
  // After success this drops the old files; after a failure, the temporary files not renamed and
  // the backup of the output whose rename failed, which RollBack skips as not committed.
  for (Output &output : m_aOutputs) {
    Discard(output.folder, output.strBackup);
    Discard(output.folder, output.strTemp);
  }
  return bOk;
}

bool WriteOutputFiles(std::vector<OutputFile> outputs, std::string &strError) {
  OutputFiles files(std::move(outputs));
  return files.Stage(strError) && files.Commit(strError);
}
