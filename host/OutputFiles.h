// The files one command writes, all of them or none. Each is written under a new name of its
// own beside its target and takes the target's name only once every file is written; when one
// cannot take its name, the ones that already did get back what was there before.
#pragma once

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

  // Refuses, before anything is written, a target that exists but is no regular file and two
  // outputs that name one file (compared as files: another spelling of it or a link to it).
  bool Check(std::string &strError) const;
  // Checks, then writes every file under its new name; nothing has a target's name yet.
  bool Stage(std::string &strError);
  // Every staged file takes its target's name, in order, or none keeps it.
  bool Commit(std::string &strError);

 private:
  struct Output {
    OutputFile file;
    std::string strTemp;    // the staged file, until it takes its name
    std::string strBackup;  // a second name for the file the target held, while it may come back
    bool bCommitted = false;
  };

  std::string NewName(const Output &output, const char *pszKind);
  bool StageOne(Output &output, std::string &strError);
  bool KeepOld(Output &output, std::string &strError);
  void RollBack(std::string &strError);

  std::vector<Output> m_aOutputs;
  unsigned long long m_nNameSeed = 0;
};

// Stage and Commit.
bool WriteOutputFiles(std::vector<OutputFile> outputs, std::string &strError);
