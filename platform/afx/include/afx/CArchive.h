// Buffered binary archive over a CFile: little-endian values, blocks and length-prefixed strings.
#pragma once

#include <windows.h>

#include <concepts>
#include <cstdint>

class CFile;
class CString;

// Raised by a loading archive that runs out of data or meets a length it cannot hold.
class CArchiveException {
 public:
  enum Cause { none = 0, generic = 1, readOnly = 2, endOfFile = 3, writeOnly = 4, badIndex = 5,
               badClass = 6, badSchema = 7 };
  explicit CArchiveException(int cause) : m_cause(cause) {}
  int m_cause;
};

[[noreturn]] void AfxThrowArchiveException(int cause);

class CArchive {
 public:
  enum Mode { store = 0, load = 1 };

  CArchive(CFile *pFile, UINT nMode, int nBufSize = 4096);
  ~CArchive();  // closes if still open; never raises
  CArchive(const CArchive &) = delete;
  CArchive &operator=(const CArchive &) = delete;

  BOOL IsLoading() const;
  BOOL IsStoring() const;
  CFile *GetFile() const;

  // Storing: writes out the buffer. Loading: seeks the file back over what was buffered
  // but not consumed, so the file position tells what the archive read.
  void Close();
  void Flush();
  // Like Close, but never raises; for use after a failure.
  void Abort();

  // Loading: bytes that can still be read (buffered plus what the file holds after them).
  ULONG_PTR GetBytesLeft() const;
  // Loading: a count read from the data, of elements nElementSize bytes each, must be
  // non-negative and fit in what is left; otherwise raises endOfFile before anything is sized.
  void CheckCount(LONG_PTR nCount, UINT nElementSize) const;

  UINT Read(void *lpBuf, UINT nMax);  // may read fewer at the end of the data
  void Write(const void *lpBuf, UINT nMax);
  // Reads exactly nCount bytes or raises endOfFile.
  void ReadExactly(void *lpBuf, UINT nCount);

  // Integers of 1, 2 and 4 bytes, whatever the platform calls them (int, LONG, DWORD, UINT,
  // BOOL, COLORREF, WORD, BYTE), as that many little-endian bytes.
  template <std::integral T>
    requires(sizeof(T) == 1 || sizeof(T) == 2 || sizeof(T) == 4)
  CArchive &operator<<(T value) {
    StoreInteger(static_cast<uint32_t>(value), sizeof(T));
    return *this;
  }
  template <std::integral T>
    requires(sizeof(T) == 1 || sizeof(T) == 2 || sizeof(T) == 4)
  CArchive &operator>>(T &value) {
    value = static_cast<T>(LoadInteger(sizeof(T)));
    return *this;
  }
  // The class library's length prefix: 1 byte below 255, FF + u16 below 0xFFFE, else
  // FF FFFF + u32. A loaded length longer than the data left raises endOfFile before anything
  // is allocated; FF FFFE (a wide string) raises badSchema.
  CArchive &operator<<(const CString &str);
  CArchive &operator>>(CString &str);

 private:
  void FillBuffer(UINT nNeeded);
  void StoreInteger(uint32_t value, UINT nBytes);
  uint32_t LoadInteger(UINT nBytes);

  CFile *m_pFile;
  UINT m_nMode;
  BYTE *m_lpBufStart;
  BYTE *m_lpBufCur;
  BYTE *m_lpBufMax;
  UINT m_nBufSize;
  bool m_bClosed;
};
