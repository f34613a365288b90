/*
 * Writes a temporary file next to the target and renames it over the target. Stage comes first,
 * then Commit; between them m_strTempPath names the file the destructor has to remove.
 */
#include "StagedFile.h"

#include "Utf8Path.h"

#include <filesystem>
#include <fstream>
#include <system_error>

StagedFile::~StagedFile() {
  if (m_strTempPath.empty()) return;
  std::error_code error;
  std::filesystem::remove(Utf8Path(m_strTempPath), error);
}

bool StagedFile::Stage(const std::string &strPath, const std::vector<unsigned char> &bytes,
                       std::string &strError) {
  std::string strTemp = strPath + ".orvocal-part";
  std::ofstream file(Utf8Path(strTemp), std::ios::binary | std::ios::trunc);
  if (!file) {
    strError = "cannot write " + strPath;
    return false;
  }
  // Noted before writing, so that the destructor also removes a file whose writing failed.
  m_strPath = strPath;
  m_strTempPath = strTemp;
  file.write(reinterpret_cast<const char *>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // Closing flushes what is still buffered, so a full disk may show only here; the stream is
  // tested afterwards.
  file.close();
  if (!file) {
    strError = "cannot write " + strPath;
    return false;
  }
  return true;
}

bool StagedFile::Commit(std::string &strError) {
  std::error_code error;
  std::filesystem::rename(Utf8Path(m_strTempPath), Utf8Path(m_strPath), error);
  if (error) {
    strError = "cannot write " + m_strPath + ": " + error.message();
    return false;
  }
  m_strTempPath.clear();
  return true;
}
