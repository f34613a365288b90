// The files one command writes, all of them or none. Each is written under a new name of its
// own beside its target and takes the target's name only once every file is written; when one
// cannot take its name, the ones that already did get back what was there before. The new
// names are this run's own, so that runs writing one target at once never take each other's.
// Standard output ("-"), a device or a FIFO cannot be staged: they are written directly, before
// the files take their names, which they then do only when those writes succeeded.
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

  // Refuses, before anything is written, what the command line got wrong: a target that is
  // neither a regular file nor a device or FIFO, two outputs that name one file (compared as
  // files: another spelling of it or a link to it) or both standard output, and standard output
  // when it is a terminal.
  bool CheckNames(std::string &strError) const;
  // Refuses a file whose folder is missing or takes no new file.
  bool CheckFolders(std::string &strError) const;
  // Both.
  bool Check(std::string &strError) const;
  // Checks, then writes every file under its new name; nothing has a target's name yet.
  bool Stage(std::string &strError);
  // The outputs that are streams get their bytes, then every staged file takes its target's
  // name, in order, or none keeps it.
  bool Commit(std::string &strError);

 private:
  enum class Way { kStaged, kStream, kStandardOutput };
  struct Output {
    OutputFile file;
    Way way = Way::kStaged;
    OutputFolder folder;    // once staging began
    std::string strName;    // the target's name in its folder
    std::string strTemp;    // the staged file's name, until it takes the target's
    std::string strBackup;  // a second name for the file the target held, while it may come back
    bool bCommitted = false;
  };

  std::string NewName(const Output &output, const char *pszKind);
  bool StageOne(Output &output, std::string &strError);
  bool KeepOld(Output &output, std::string &strError);
  bool WriteStreams(std::string &strError);
  void RollBack(std::string &strError);

  std::vector<Output> m_aOutputs;
  std::string m_strRunTag;  // the process and a random number
  unsigned m_nNames = 0;
};

// Stage and Commit.
bool WriteOutputFiles(std::vector<OutputFile> outputs, std::string &strError);
