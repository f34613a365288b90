// Reading a scenario file as every other input: a regular file only, opened without waiting,
// within its bound, and refused at its first bad line without reading the rest.
#include "scripteduser/Scenario.h"

#include "ScenarioReader.h"

#include <windows.h>

#include <string_view>
#include <vector>

namespace {

// With its terminator; just the terminator for a name that cannot be converted.
std::vector<WCHAR> WideFromUtf8(const std::string &strUtf8) {
  const int nLength = static_cast<int>(strUtf8.size());
  const int nWide = MultiByteToWideChar(CP_UTF8, 0, strUtf8.data(), nLength, nullptr, 0);
  std::vector<WCHAR> wide(static_cast<size_t>(nWide > 0 ? nWide : 0) + 1, 0);
  if (nWide > 0) MultiByteToWideChar(CP_UTF8, 0, strUtf8.data(), nLength, wide.data(), nWide);
  return wide;
}

class ScenarioFile {
 public:
  explicit ScenarioFile(const std::string &strPath)
      : m_hFile(CreateFileW(WideFromUtf8(strPath).data(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                            OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr)),
        m_dwOpenError(m_hFile == INVALID_HANDLE_VALUE ? GetLastError() : ERROR_SUCCESS) {}
  ~ScenarioFile() {
    if (m_hFile != INVALID_HANDLE_VALUE) CloseHandle(m_hFile);
  }
  ScenarioFile(const ScenarioFile &) = delete;
  ScenarioFile &operator=(const ScenarioFile &) = delete;

  // Why the file cannot be read at all, or null.
  const char *Refusal() const {
    if (m_hFile == INVALID_HANDLE_VALUE)
      return m_dwOpenError == ERROR_FILE_NOT_FOUND || m_dwOpenError == ERROR_PATH_NOT_FOUND
                 ? "no such file"
                 : "cannot be opened as a regular file";
    // A device or a pipe opens at once, but is no file.
    if (GetFileType(m_hFile) != FILE_TYPE_DISK) return "cannot be opened as a regular file";
    return nullptr;
  }
  bool Read(char *pBuffer, DWORD dwSize, DWORD &dwRead) { return ReadFile(m_hFile, pBuffer, dwSize, &dwRead, nullptr); }

 private:
  HANDLE m_hFile;
  DWORD m_dwOpenError;
};

}  // namespace

bool LoadScenario(const std::string &strPath, Scenario &scenario, std::string &strError) {
  ScenarioFile file(strPath);
  if (const char *pszRefusal = file.Refusal()) {
    strError = strPath + ": " + pszRefusal;
    return false;
  }
  ScenarioReader reader(strPath);
  std::vector<char> buffer(64 * 1024);
  for (;;) {
    DWORD dwRead = 0;
    if (!file.Read(buffer.data(), static_cast<DWORD>(buffer.size()), dwRead)) {
      strError = strPath + ": cannot be read";
      return false;
    }
    if (dwRead == 0) break;
    if (!reader.Add(std::string_view(buffer.data(), dwRead), strError)) return false;
  }
  if (!reader.Finish(strError)) return false;
  scenario = reader.Take();
  return true;
}
