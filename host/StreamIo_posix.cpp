/*
 * Classifies an output path with stat and moves whole byte vectors through raw descriptors. Both
 * writers end in WriteAll, which repeats write until the vector is used up or an error stops it.
 * Failures return false with a text in strReason, and where that text comes from LastSystemReason
 * it is fetched straight after the failing call.
 */
#include "StreamIo.h"

#include "HostPlatform.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace {

bool WriteAll(int fd, const std::vector<unsigned char> &bytes, std::string &strReason) {
  size_t nDone = 0;
  while (nDone < bytes.size()) {
    const ssize_t n = write(fd, bytes.data() + nDone, bytes.size() - nDone);
    // A signal that interrupts the call before any byte went out is no failure; a short write just
    // moves nDone on.
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      strReason = n < 0 ? LastSystemReason() : "nothing more could be written";
      return false;
    }
    nDone += static_cast<size_t>(n);
  }
  return true;
}

}  // namespace

TargetKind KindOfTarget(const std::string &strPath) {
  struct stat st {};
  if (stat(strPath.c_str(), &st) != 0 || S_ISREG(st.st_mode)) return TargetKind::kFile;
  return S_ISCHR(st.st_mode) || S_ISFIFO(st.st_mode) ? TargetKind::kStream : TargetKind::kOther;
}

bool WriteToStream(const std::string &strPath, const std::vector<unsigned char> &bytes, std::string &strReason) {
  // Without O_CREAT a name that has vanished fails here instead of becoming a regular file.
  // O_NOCTTY keeps a terminal from becoming the process's controlling one.
  const int fd = open(strPath.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) {
    strReason = LastSystemReason();
    return false;
  }
  bool bOk = WriteAll(fd, bytes, strReason);
  // Closes even after a failed write, but the write's reason then stands.
  if (close(fd) != 0 && bOk) {
    strReason = LastSystemReason();
    bOk = false;
  }
  return bOk;
}

bool StandardOutputIsTerminal() { return isatty(STDOUT_FILENO) == 1; }

bool WriteStandardOutput(const std::vector<unsigned char> &bytes, std::string &strReason) {
  if (std::fflush(stdout) != 0) {
    strReason = LastSystemReason();
    return false;
  }
  return WriteAll(STDOUT_FILENO, bytes, strReason);
}

bool ReadStandardInput(size_t nMaxBytes, std::vector<unsigned char> &bytes, std::string &strReason) {
  std::vector<unsigned char> content;
  unsigned char buffer[65536];
  for (;;) {
    const ssize_t n = read(STDIN_FILENO, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      strReason = LastSystemReason();
      return false;
    }
    if (n == 0) break;
    // Checked before appending: with a limit of 100000, a second full read would make 131072 and
    // is refused, leaving the caller's bytes untouched.
    if (content.size() + static_cast<size_t>(n) > nMaxBytes) {
      strReason = "larger than " + std::to_string(nMaxBytes) + " bytes";
      return false;
    }
    content.insert(content.end(), buffer, buffer + n);
  }
  bytes = std::move(content);
  return true;
}
