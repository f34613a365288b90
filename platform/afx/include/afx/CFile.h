// Abstract byte file: what an archive reads from and writes to.
#pragma once

#include <windows.h>

class CFile {
 public:
  enum SeekPosition { begin = 0, current = 1, end = 2 };

  CFile();
  virtual ~CFile();
  CFile(const CFile &) = delete;
  CFile &operator=(const CFile &) = delete;

  virtual ULONG_PTR GetPosition() const = 0;
  virtual ULONG_PTR GetLength() const = 0;
  // Positions past the end are allowed; a negative result is clamped to 0.
  virtual ULONG_PTR Seek(LONG_PTR lOff, UINT nFrom) = 0;
  virtual UINT Read(void *lpBuf, UINT nCount) = 0;
  // Writes everything or raises CFileException (a full, non-growing file).
  virtual void Write(const void *lpBuf, UINT nCount) = 0;
  virtual void Flush();
  virtual void Close() = 0;

  ULONG_PTR SeekToBegin();
  ULONG_PTR SeekToEnd();
};

// Raised by a file that cannot take more bytes.
class CFileException {
 public:
  enum Cause { none = 0, generic = 1, diskFull = 14 };
  explicit CFileException(int cause) : m_cause(cause) {}
  int m_cause;
};
