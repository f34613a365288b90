// The folder an output is written in, held open while its files are staged and named, so that
// every name is reached from the folder itself: a staging name beside a target never makes a
// path longer than the system allows, and the folder stays the one that was checked. One file
// per platform. Names are single UTF-8 components, without a separator.
#pragma once

#include <memory>
#include <string>
#include <vector>

class OutputFolder {
 public:
  OutputFolder();
  ~OutputFolder();
  OutputFolder(OutputFolder &&) noexcept;
  OutputFolder &operator=(OutputFolder &&) noexcept;

  // Opens the folder strFilePath's file lies in ("." for a bare name) and returns that file's
  // name in strName; false for a path that names no file in a folder (one ending in a separator,
  // ".", "..") or a folder that cannot be opened.
  bool Open(const std::string &strFilePath, std::string &strName, std::string &strReason);

  // Whether a file can be made in the folder; strReason says why not.
  bool Writable(std::string &strReason) const;
  // Whether the name is taken, by anything (a dangling link too).
  bool Holds(const std::string &strName) const;
  // Creates the file, which must not exist yet, holding the bytes, written through to the disk.
  // bNameTaken tells a name that exists already from other failures.
  bool CreateNew(const std::string &strName, const std::vector<unsigned char> &bytes, bool &bNameTaken,
                 std::string &strReason) const;
  // Gives the file strName names a second name, strNewName, which must be free: a link, or a
  // copy where the file system has none. bGone when strName names nothing at the moment.
  bool AddName(const std::string &strName, const std::string &strNewName, bool &bNameTaken, bool &bGone,
               std::string &strReason) const;
  // Renames strFrom to strTo, replacing what strTo named.
  bool Rename(const std::string &strFrom, const std::string &strTo, std::string &strReason) const;
  void Remove(const std::string &strName) const;

 private:
  struct Handle;
  std::unique_ptr<Handle> m_pHandle;
};
