// The files one command writes, all of them or none. Each is written under a new name of its
// own beside its target and takes the target's name only once every file is written; when one
// cannot take its name, the ones that already did get back what was there before. The new
// names are this run's own, so that runs writing one target at once never take each other's.
#pragma once

#include "OutputFolder.h"

#include <string>
#include <vector>

struct OutputFile {
  std::string strOption;  // the option that names it, for messages: "--save"
  std::string strPath;    // UTF-8
  std::vector<unsigned char> bytes;
};

class OutputFiles {
 public:
  explicit OutputFiles(std::vector<OutputFile> outputs);
  ~OutputFiles();  // removes the new files of a write that did not finish
  OutputFiles(const OutputFiles &) = delete;
  OutputFiles &operator=(const OutputFiles &) = delete;

  // Refuses, before anything is written, a target that exists but is no regular file, one whose
  // folder is missing or takes no new file, and two outputs that name one file (compared as
  // files: another spelling of it or a link to it).
  bool Check(std::string &strError) const;
  // Checks, then writes every file under its new name; nothing has a target's name yet.
  bool Stage(std::string &strError);
  // Every staged file takes its target's name, in order, or none keeps it.
  bool Commit(std::string &strError);

 private:
  struct Output {
    OutputFile file;
    OutputFolder folder;    // once staging began
    std::string strName;    // the target's name in its folder
    std::string strTemp;    // the staged file's name, until it takes the target's
    std::string strBackup;  // a second name for the file the target held, while it may come back
    bool bCommitted = false;
  };

  std::string NewName(const Output &output, const char *pszKind);
  bool StageOne(Output &output, std::string &strError);
  bool KeepOld(Output &output, std::string &strError);
  void RollBack(std::string &strError);

  std::vector<Output> m_aOutputs;
  std::string m_strRunTag;  // the process and a random number
  unsigned m_nNames = 0;
};

// Stage and Commit.
bool WriteOutputFiles(std::vector<OutputFile> outputs, std::string &strError);
