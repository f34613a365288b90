/*
 * Answers the host's needs through POSIX calls, iconv, /proc and the dynamic loader. Both code
 * page conversions go through one strict helper, which refuses a text rather than alter it. A
 * conversion or a file read works in a local buffer and hands it over only on success, so the
 * caller's earlier content survives a failure. Reasons built from errno have to be fetched right
 * after the failing call, before another call can overwrite it.
 */
#include "HostPlatform.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <iconv.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace {

// Converts in rounds through a small buffer; iconv itself moves pIn and nInLeft on, so each round
// resumes where the last one stopped. 600 ASCII bytes take three rounds of 256, 256 and 88. An
// empty text skips the loop and succeeds with an empty result.
bool Convert(const char *pszTo, const char *pszFrom, const std::string &strIn, std::string &strOut) {
  iconv_t cd = iconv_open(pszTo, pszFrom);
  if (cd == reinterpret_cast<iconv_t>(-1)) return false;
  std::string result;
  char *pIn = const_cast<char *>(strIn.data());
  size_t nInLeft = strIn.size();
  char buffer[256];
  bool bOk = true;
  while (nInLeft > 0) {
    char *pOut = buffer;
    size_t nOutLeft = sizeof buffer;
    size_t n = iconv(cd, &pIn, &nInLeft, &pOut, &nOutLeft);
    result.append(buffer, sizeof buffer - nOutLeft);
    // E2BIG only means that the buffer is full, so the loop goes on. Other errors end it: a
    // malformed sequence, or one cut off at the end of the text.
    if (n == static_cast<size_t>(-1) && errno != E2BIG) {
      bOk = false;
      break;
    }
    // glibc counts characters without an exact mapping; those would change the text.
    if (n != static_cast<size_t>(-1) && n > 0) {
      bOk = false;
      break;
    }
  }
  iconv_close(cd);
  if (bOk) strOut = std::move(result);
  return bOk;
}

}  // namespace

// The arguments arrive in the locale's encoding, which is UTF-8 where orvocal runs.
std::vector<std::string> CommandArguments(int argc, char **argv) {
  return argc > 1 ? std::vector<std::string>(argv + 1, argv + argc) : std::vector<std::string>();
}

std::string ExecutableDirectory() {
  std::error_code error;
  // The link's target is the executable's full path, independent of the current directory and of
  // how the program was called.
  std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return std::string();
  return exe.parent_path().string();
}

bool Utf8ToCp932(const std::string &strUtf8, std::string &strCp932) {
  return Convert("CP932", "UTF-8", strUtf8, strCp932);
}

bool Cp932ToUtf8(const std::string &strCp932, std::string &strUtf8) {
  return Convert("UTF-8", "CP932", strCp932, strUtf8);
}

namespace {

std::string SystemReason(int nError) { return std::strerror(nError); }

// The folder a path's file lies in, "." for a bare name.
std::string FolderOf(const std::string &strPath) {
  const std::filesystem::path folder = std::filesystem::path(strPath).parent_path();
  return folder.empty() ? std::string(".") : folder.string();
}

// An inode number is unique only within its device, so both have to match.
bool SameInode(const struct stat &a, const struct stat &b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

}  // namespace

bool ReadRegularFile(const std::string &strPath, size_t nMaxBytes, std::vector<unsigned char> &bytes,
                     std::string &strReason) {
  // O_NOCTTY keeps a terminal named by the path from becoming the controlling one, and O_CLOEXEC
  // keeps the descriptor out of programs started meanwhile.
  const int fd = open(strPath.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) {
    strReason = SystemReason(errno);
    return false;
  }
  std::vector<unsigned char> content;
  struct stat st {};
  bool bOk = false;
  // The type is asked of the open descriptor, not of the path, so the file examined is the one
  // that is read even if the path is renamed in between.
  if (fstat(fd, &st) != 0) {
    strReason = SystemReason(errno);
  } else if (!S_ISREG(st.st_mode)) {
    strReason = "not a regular file";
  } else {
    // One more byte than allowed tells a file that grew while it was read.
    unsigned char buffer[65536];
    for (;;) {
      const ssize_t n = read(fd, buffer, sizeof buffer);
      // A signal that arrived before any data is no failure; the read is simply repeated.
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) {
        strReason = SystemReason(errno);
        break;
      }
      if (n == 0) {
        bOk = true;
        break;
      }
      // Checked before the append, so content never exceeds the limit. With nMaxBytes 100, a file
      // of 100 bytes passes and one of 101 is refused.
      if (content.size() + static_cast<size_t>(n) > nMaxBytes) {
        strReason = "larger than " + std::to_string(nMaxBytes) + " bytes";
        break;
      }
      content.insert(content.end(), buffer, buffer + n);
    }
  }
  close(fd);
  if (bOk) bytes = std::move(content);
  return bOk;
}

bool NameSameFile(const std::string &strA, const std::string &strB) {
  struct stat a {}, b {};
  const bool bA = stat(strA.c_str(), &a) == 0;
  const bool bB = stat(strB.c_str(), &b) == 0;
  // stat follows symbolic links, so a link and its target count as one file. If just one of the
  // paths exists they differ; only when neither does are name and folder compared, so that "a.png"
  // and "./a.png" match before the file is created.
  if (bA || bB) return bA && bB && SameInode(a, b);
  const std::filesystem::path nameA = std::filesystem::path(strA).filename();
  const std::filesystem::path nameB = std::filesystem::path(strB).filename();
  return nameA == nameB && stat(FolderOf(strA).c_str(), &a) == 0 && stat(FolderOf(strB).c_str(), &b) == 0 &&
         SameInode(a, b);
}

std::string LastSystemReason() { return SystemReason(errno); }

bool HasScreen() { return false; }

// The stand-in loads through the dynamic loader, whose message says what was wrong.
HMODULE LoadModule(const std::string &strPath, std::string &strReason) {
  // Discards a message left by an earlier loader call, so that the one read below belongs to this
  // load.
  dlerror();
  HMODULE hModule = LoadLibraryA(strPath.c_str());
  const char *pszLoader = hModule ? nullptr : dlerror();
  // dlerror may have nothing to report, and a string must not be assigned from a null pointer.
  if (!hModule) strReason = pszLoader ? pszLoader : "the loader refused it";
  return hModule;
}

bool WriteStandardText(bool bError, const std::string &strUtf8) {
  return std::fwrite(strUtf8.data(), 1, strUtf8.size(), bError ? stderr : stdout) == strUtf8.size();
}
