/*
 * Implements the folder with a directory descriptor and the *at calls, so names are looked up from
 * the open folder and not through its path again. Open must succeed before the other methods,
 * which use the handle unchecked. New files, from CreateNew or from the copy AddName falls back
 * on, are made by CreateExclusive and ended by FinishFile, which closes them and removes a failed
 * one.
 */
#include "OutputFolder.h"

#include "HostPlatform.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

struct OutputFolder::Handle {
  int fd = -1;
};

namespace {

// write may take fewer bytes than asked, or be interrupted by a signal before it takes any; both
// go round again with what is left. With n at 0 nothing is called and the result is true.
bool WriteAll(int fd, const unsigned char *p, size_t n) {
  while (n > 0) {
    const ssize_t nDone = write(fd, p, n);
    if (nDone < 0 && errno == EINTR) continue;
    if (nDone <= 0) return false;
    p += nDone;
    n -= static_cast<size_t>(nDone);
  }
  return true;
}

// Written through to the disk, then closed; the file goes again when any of it fails.
bool FinishFile(int dirfd, const std::string &strName, int fd, bool bOk, std::string &strReason) {
  // Read before fsync and close, which may set errno anew. The later steps change strReason only
  // while bOk holds, so the first failure is the one reported.
  if (!bOk) strReason = LastSystemReason();
  if (bOk && fsync(fd) != 0) {
    strReason = LastSystemReason();
    bOk = false;
  }
  if (close(fd) != 0 && bOk) {
    strReason = LastSystemReason();
    bOk = false;
  }
  if (!bOk) unlinkat(dirfd, strName.c_str(), 0);
  return bOk;
}

// O_EXCL makes the look and the creation one step: of two processes after the same name, one gets
// it and the other sees EEXIST.
int CreateExclusive(int dirfd, const std::string &strName, bool &bNameTaken, std::string &strReason) {
  const int fd = openat(dirfd, strName.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  bNameTaken = fd < 0 && errno == EEXIST;
  if (fd < 0) strReason = LastSystemReason();
  return fd;
}

// The copy that stands in for a link where the file system has none.
bool CopyFile(int dirfd, const std::string &strFrom, const std::string &strTo, bool &bNameTaken, bool &bGone,
              std::string &strReason) {
  // O_NONBLOCK keeps the open from waiting on a FIFO, and O_NOFOLLOW refuses a symbolic link
  // instead of copying what it points to.
  const int from = openat(dirfd, strFrom.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
  if (from < 0) {
    bGone = errno == ENOENT;
    strReason = LastSystemReason();
    return false;
  }
  const int to = CreateExclusive(dirfd, strTo, bNameTaken, strReason);
  bool bOk = to >= 0;
  unsigned char buffer[65536];
  // 70000 bytes take reads of 65536 and 4464, then one of 0, which ends the loop with bOk still
  // true. A read error ends it with false, and FinishFile removes the partial copy.
  while (bOk) {
    const ssize_t n = read(from, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      bOk = n == 0;
      break;
    }
    bOk = WriteAll(to, buffer, static_cast<size_t>(n));
  }
  close(from);
  return to >= 0 && FinishFile(dirfd, strTo, to, bOk, strReason);
}

}  // namespace

OutputFolder::OutputFolder() = default;
OutputFolder::OutputFolder(OutputFolder &&) noexcept = default;
OutputFolder &OutputFolder::operator=(OutputFolder &&) noexcept = default;

// A folder that was never opened or was moved from has no handle, so a descriptor is not closed
// twice.
OutputFolder::~OutputFolder() {
  if (m_pHandle && m_pHandle->fd >= 0) close(m_pHandle->fd);
}

bool OutputFolder::Open(const std::string &strFilePath, std::string &strName, std::string &strReason) {
  const std::filesystem::path path(strFilePath);
  strName = path.filename().string();
  if (strName.empty() || strName == "." || strName == "..") {
    strReason = "not the name of a file";
    return false;
  }
  // "out.txt" gives ".", "/out.txt" gives "/".
  const std::string strFolder = path.has_parent_path() ? path.parent_path().string() : std::string(".");
  // O_PATH: a folder one may write in but not list is still one to write in.
  const int fd = open(strFolder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) {
    strReason = LastSystemReason();
    return false;
  }
  // Closed only now that the new folder is open: a failed Open leaves the earlier one in use.
  if (m_pHandle && m_pHandle->fd >= 0) close(m_pHandle->fd);
  m_pHandle = std::make_unique<Handle>();
  m_pHandle->fd = fd;
  return true;
}

bool OutputFolder::Writable(std::string &strReason) const {
  // Making an entry takes both write and search permission; AT_EACCESS asks for the effective
  // user, the one later calls run as.
  if (faccessat(m_pHandle->fd, ".", W_OK | X_OK, AT_EACCESS) == 0) return true;
  strReason = LastSystemReason();
  return false;
}

bool OutputFolder::Holds(const std::string &strName) const {
  struct stat st {};
  // An error other than ENOENT counts as taken, since it does not show that the name is free.
  return fstatat(m_pHandle->fd, strName.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 || errno != ENOENT;
}

bool OutputFolder::CreateNew(const std::string &strName, const std::vector<unsigned char> &bytes, bool &bNameTaken,
                             std::string &strReason) const {
  const int fd = CreateExclusive(m_pHandle->fd, strName, bNameTaken, strReason);
  return fd >= 0 && FinishFile(m_pHandle->fd, strName, fd, WriteAll(fd, bytes.data(), bytes.size()), strReason);
}

bool OutputFolder::AddName(const std::string &strName, const std::string &strNewName, bool &bNameTaken, bool &bGone,
                           std::string &strReason) const {
  bNameTaken = bGone = false;
  // A link to a file that another process renames over at that moment fails as if it had gone.
  if (linkat(m_pHandle->fd, strName.c_str(), m_pHandle->fd, strNewName.c_str(), 0) == 0) return true;
  bNameTaken = errno == EEXIST;
  bGone = errno == ENOENT;
  strReason = LastSystemReason();
  // The caller can retry after either of these; a copy is tried only when linking failed for
  // another reason.
  if (bNameTaken || bGone) return false;
  return CopyFile(m_pHandle->fd, strName, strNewName, bNameTaken, bGone, strReason);
}

bool OutputFolder::Rename(const std::string &strFrom, const std::string &strTo, std::string &strReason) const {
  // Replaces strTo in one step: whoever opens it meanwhile gets the old file or the new one,
  // whole.
  if (renameat(m_pHandle->fd, strFrom.c_str(), m_pHandle->fd, strTo.c_str()) == 0) return true;
  strReason = LastSystemReason();
  return false;
}

void OutputFolder::Remove(const std::string &strName) const { unlinkat(m_pHandle->fd, strName.c_str(), 0); }
