// File in memory: growable in steps of its own, or laid over a caller's buffer.
#pragma once

#include "afx/CFile.h"

class CMemFile : public CFile {
 public:
  // Growable: the buffer grows in steps of nGrowBytes and belongs to the file.
  explicit CMemFile(UINT nGrowBytes = 1024);
  // Over a caller's buffer of nBufferSize bytes, all of them content; nGrowBytes 0 means it
  // never grows and never writes past its end. The buffer stays the caller's: a file that
  // must grow beyond it moves its content to a buffer of its own.
  CMemFile(BYTE *lpBuffer, UINT nBufferSize, UINT nGrowBytes = 0);
  ~CMemFile() override;

  void Attach(BYTE *lpBuffer, UINT nBufferSize, UINT nGrowBytes = 0);
  // Gives up the buffer: the caller frees it with free(); the file is then empty and closed.
  BYTE *Detach();

  ULONG_PTR GetPosition() const override;
  ULONG_PTR GetLength() const override;
  ULONG_PTR Seek(LONG_PTR lOff, UINT nFrom) override;
  UINT Read(void *lpBuf, UINT nCount) override;
  void Write(const void *lpBuf, UINT nCount) override;
  void Close() override;

 private:
  void GrowTo(SIZE_T nNewSize);
  void Free();

  BYTE *m_lpBuffer;
  SIZE_T m_nBufferSize;  // bytes allocated (or the caller's buffer size)
  SIZE_T m_nFileSize;    // bytes of content
  SIZE_T m_nPosition;
  UINT m_nGrowBytes;
  bool m_bOwnsBuffer;
};
