// An output file written beside its final name and put in place only on Commit, so that a
// failed run leaves no partial file and keeps an older one intact.
#pragma once

#include <string>
#include <vector>

class StagedFile {
 public:
  StagedFile() = default;
  ~StagedFile();  // removes a staged file that was never committed
  StagedFile(const StagedFile &) = delete;
  StagedFile &operator=(const StagedFile &) = delete;

  bool Stage(const std::string &strPath, const std::vector<unsigned char> &bytes, std::string &strError);
  bool Commit(std::string &strError);

 private:
  std::string m_strPath;
  std::string m_strTempPath;
};
