/*
 * Replaces a group of files together by staging, renaming and, on failure, undoing. Stage writes
 * the contents to temporary files beside the targets; Commit then gives each old file a second
 * name and renames the new one over it. Each Output's strTemp, strBackup and bCommitted record how
 * far it has come, and RollBack, the clean-up loops and the destructor act on them alone. Stage
 * must succeed before Commit is called.
 */
#include "OutputFiles.h"

#include "HostPlatform.h"
#include "Utf8Path.h"

#include <cstdio>
#include <filesystem>
#include <random>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// Attempts at a free name beside a target before giving up.
constexpr int kNameTries = 16;

// symlink_status does not follow links, so a link that leads nowhere still counts as a name in
// use.
bool Exists(const std::string &strPath) {
  std::error_code error;
  return fs::exists(fs::symlink_status(Utf8Path(strPath), error));
}

// Clears the path as well, so a second call does nothing. Errors are dropped, since this is only
// clean-up.
void Remove(std::string &strPath) {
  std::error_code error;
  if (!strPath.empty()) fs::remove(Utf8Path(strPath), error);
  strPath.clear();
}

// The rename replaces an existing file at strTo, which both Commit and RollBack rely on.
bool Rename(const std::string &strFrom, const std::string &strTo, std::string &strReason) {
  std::error_code error;
  fs::rename(Utf8Path(strFrom), Utf8Path(strTo), error);
  if (error) strReason = error.message();
  return !error;
}

// In the target's folder but not named after it: a target's name may leave no room for more.
std::string BesideTarget(const std::string &strTarget, const std::string &strName) {
  return PathUtf8(Utf8Path(strTarget).parent_path() / Utf8Path(strName));
}

}  // namespace

OutputFiles::OutputFiles(std::vector<OutputFile> outputs) {
  for (OutputFile &file : outputs) m_aOutputs.push_back(Output{std::move(file), {}, {}, false});
  std::random_device random;
  // Two draws of 32 bits make one 64-bit seed; the shift binds tighter than the xor.
  m_nNameSeed = static_cast<unsigned long long>(random()) << 32 ^ random();
}

// Covers a Stage that was never followed by Commit. Only temporary files are removed, never a
// target.
OutputFiles::~OutputFiles() {
  for (Output &output : m_aOutputs) {
    if (!output.bCommitted) Remove(output.strTemp);
  }
}

bool OutputFiles::Check(std::string &strError) const {
  for (size_t i = 0; i < m_aOutputs.size(); ++i) {
    const OutputFile &file = m_aOutputs[i].file;
    std::error_code error;
    // Unlike Exists, this follows links, so a link to a folder is refused too. A target that does
    // not exist yet passes.
    const fs::file_status status = fs::status(Utf8Path(file.strPath), error);
    if (fs::exists(status) && !fs::is_regular_file(status)) {
      strError = file.strOption + " " + file.strPath + " names something that is not a file";
      return false;
    }
    // Comparing only with earlier outputs meets each pair once and lets the message name them in
    // the order given.
    for (size_t j = 0; j < i; ++j) {
      if (NameSameFile(file.strPath, m_aOutputs[j].file.strPath)) {
        strError = m_aOutputs[j].file.strOption + " and " + file.strOption + " name the same file";
        return false;
      }
    }
  }
  return true;
}

// A name beside the target that no file has and no output names.
std::string OutputFiles::NewName(const Output &output, const char *pszKind) {
  for (int nTry = 0; nTry < kNameTries; ++nTry) {
    // The seed moves on with each try, so a retry gets a different name.
    std::mt19937_64 random(m_nNameSeed++);
    char szSuffix[24];
    std::snprintf(szSuffix, sizeof szSuffix, ".%016llx", static_cast<unsigned long long>(random()));
    const std::string strName = BesideTarget(output.file.strPath, szSuffix + std::string(pszKind));
    bool bFree = !Exists(strName);
    // Another output's target may not exist yet, so the Exists test alone would not keep its name
    // free.
    for (const Output &other : m_aOutputs) bFree = bFree && !NameSameFile(strName, other.file.strPath);
    if (bFree) return strName;
  }
  return std::string();
}

// NewName only looks; CreateNewFile is what claims the name. If something else takes it in
// between, bNameTaken is set and another name is tried. Any other failure, such as a full disk,
// ends the loop because a new name would not help.
bool OutputFiles::StageOne(Output &output, std::string &strError) {
  std::string strReason = "no free name beside it";
  for (int nTry = 0; nTry < kNameTries; ++nTry) {
    const std::string strTemp = NewName(output, ".orvocal-part");
    bool bNameTaken = false;
    if (!strTemp.empty() && CreateNewFile(strTemp, output.file.bytes, bNameTaken, strReason)) {
      // Recorded only once the file has been created, so that clean-up deletes nothing this object
      // did not write.
      output.strTemp = strTemp;
      return true;
    }
    if (strTemp.empty() || !bNameTaken) break;
  }
  strError = "cannot write " + output.file.strPath + ": " + strReason;
  return false;
}

bool OutputFiles::Stage(std::string &strError) {
  if (!Check(strError)) return false;
  for (Output &output : m_aOutputs) {
    if (!StageOne(output, strError)) {
      // Outputs not reached yet have an empty strTemp, which Remove ignores.
      for (Output &staged : m_aOutputs) Remove(staged.strTemp);
      return false;
    }
  }
  return true;
}

// A second name for the file the target holds now, so that it can come back: a link, or a copy
// where the file system has no links.
bool OutputFiles::KeepOld(Output &output, std::string &strError) {
  // With no old file strBackup stays empty, which tells RollBack to delete the new target instead
  // of restoring one.
  if (!Exists(output.file.strPath)) return true;
  std::error_code error;
  const std::string strBackup = NewName(output, ".orvocal-old");
  if (!strBackup.empty()) {
    // A link leaves the target under its own name until the rename replaces it. If linking fails,
    // copy_file resets error, so the test below passes when either way worked.
    fs::create_hard_link(Utf8Path(output.file.strPath), Utf8Path(strBackup), error);
    if (error) fs::copy_file(Utf8Path(output.file.strPath), Utf8Path(strBackup), error);
    if (!error) {
      output.strBackup = strBackup;
      return true;
    }
    // A copy that broke off may have left part of a file behind.
    std::string strPartial = strBackup;
    Remove(strPartial);
  }
  strError = "cannot replace " + output.file.strPath + ": " + (error ? error.message() : "no free name beside it");
  return false;
}

// Every committed target gets its old file back, or goes when it had none. An old file that
// cannot go back keeps its second name, which the message gives.
void OutputFiles::RollBack(std::string &strError) {
  for (Output &output : m_aOutputs) {
    // Without bCommitted the target still holds its old contents, so there is nothing to undo.
    if (!output.bCommitted) continue;
    std::string strReason;
    if (output.strBackup.empty()) {
      // Remove empties the string it is given, so it gets a copy and the output keeps its path.
      std::string strTarget = output.file.strPath;
      Remove(strTarget);
    } else if (!Rename(output.strBackup, output.file.strPath, strReason)) {
      strError += "; what " + output.file.strPath + " held is now " + output.strBackup;
    }
    // Cleared even when the rename failed: Commit's last loop would otherwise delete the only name
    // the old contents still have.
    output.strBackup.clear();
    output.bCommitted = false;
  }
}

// Stops at the first failure and undoes the outputs before it. With three outputs and a failure on
// the third, the first two are rolled back and the third's target was never replaced.
bool OutputFiles::Commit(std::string &strError) {
  bool bOk = true;
  for (Output &output : m_aOutputs) {
    std::string strReason;
    bOk = KeepOld(output, strError);
    if (bOk && !(bOk = Rename(output.strTemp, output.file.strPath, strReason)))
      strError = "cannot write " + output.file.strPath + ": " + strReason;
    if (!bOk) break;
    // Set only after the rename, when there is something to undo. The temporary name is gone by
    // then, so strTemp is cleared.
    output.bCommitted = true;
    output.strTemp.clear();
  }
  if (!bOk) RollBack(strError);
  // Runs on both outcomes: after success it drops the old files, after a failure the backups and
  // staged files still left.
  for (Output &output : m_aOutputs) {
    Remove(output.strBackup);
    Remove(output.strTemp);
  }
  return bOk;
}

// If Stage fails, Commit is not called, and strError keeps the reason Stage gave.
bool WriteOutputFiles(std::vector<OutputFile> outputs, std::string &strError) {
  OutputFiles files(std::move(outputs));
  return files.Stage(strError) && files.Commit(strError);
}
