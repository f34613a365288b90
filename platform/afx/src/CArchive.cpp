#include "afx/CArchive.h"

#include <climits>
#include <cstring>

#include "afx/CFile.h"
#include "afx/CString.h"

namespace {

constexpr int kDefaultBufSize = 4096;

// Length prefixes of stored strings.
constexpr BYTE kByteEscape = 0xFF;
// Loading refuses this value as a word length, so storing switches to the 32-bit form from exactly
// this length on.
constexpr WORD kWideMarker = 0xFFFE;
constexpr WORD kWordEscape = 0xFFFF;

}  // namespace

void AfxThrowArchiveException(int cause) { throw CArchiveException(cause); }

CArchive::CArchive(CFile *pFile, UINT nMode, int nBufSize)
    : m_pFile(pFile), m_nMode(nMode), m_nBufSize(nBufSize > 0 ? nBufSize : kDefaultBufSize),
      m_bClosed(false) {
  m_lpBufStart = new BYTE[m_nBufSize];
  m_lpBufCur = m_lpBufStart;
  // Storing fills the buffer up to its end; loading starts with nothing buffered.
  m_lpBufMax = IsLoading() ? m_lpBufStart : m_lpBufStart + m_nBufSize;
}

CArchive::~CArchive() {
  // Goes through Abort instead of Close because an exception must not leave a destructor.
  Abort();
  delete[] m_lpBufStart;
}

BOOL CArchive::IsLoading() const { return (m_nMode & load) != 0; }

BOOL CArchive::IsStoring() const { return (m_nMode & load) == 0; }

CFile *CArchive::GetFile() const { return m_pFile; }

void CArchive::Close() {
  if (m_bClosed) return;
  // Closed first: a failing flush must not be retried by the destructor.
  m_bClosed = true;
  // The archive's own bytes have to reach the file before the file itself is flushed.
  Flush();
  if (IsStoring()) m_pFile->Flush();
}

void CArchive::Flush() {
  if (IsLoading()) {
    const UINT nUnread = static_cast<UINT>(m_lpBufMax - m_lpBufCur);
    // Steps back over what was read ahead: with 4096 bytes buffered and 100 consumed it seeks back
    // 3996, so the file continues where the caller stopped.
    if (nUnread > 0) m_pFile->Seek(-static_cast<LONG_PTR>(nUnread), CFile::current);
    m_lpBufCur = m_lpBufMax = m_lpBufStart;
    return;
  }
  const UINT nPending = static_cast<UINT>(m_lpBufCur - m_lpBufStart);
  // Reset before the write, so that bytes whose write throws are not sent a second time.
  m_lpBufCur = m_lpBufStart;
  if (nPending > 0) m_pFile->Write(m_lpBufStart, nPending);
}

void CArchive::Abort() {
  try {
    Close();
  } catch (...) {
    // A file that cannot take the last bytes loses them; closing must still finish quietly.
  }
}

ULONG_PTR CArchive::GetBytesLeft() const {
  if (IsStoring()) return 0;
  const ULONG_PTR nBuffered = static_cast<ULONG_PTR>(m_lpBufMax - m_lpBufCur);
  const ULONG_PTR nPosition = m_pFile->GetPosition();
  const ULONG_PTR nLength = m_pFile->GetLength();
  // A position beyond the end counts as nothing left; the unsigned difference would otherwise wrap
  // to a huge number.
  return nBuffered + (nPosition < nLength ? nLength - nPosition : 0);
}

void CArchive::CheckCount(LONG_PTR nCount, UINT nElementSize) const {
  // Dividing avoids the overflow that count times size could cause. With 10 bytes left and 4-byte
  // elements, 2 pass and 3 throw.
  if (nCount < 0 || static_cast<ULONG_PTR>(nCount) > GetBytesLeft() / (nElementSize ? nElementSize : 1))
    AfxThrowArchiveException(CArchiveException::endOfFile);
}

UINT CArchive::Read(void *lpBuf, UINT nMax) {
  if (IsStoring()) AfxThrowArchiveException(CArchiveException::writeOnly);
  BYTE *lpDest = static_cast<BYTE *>(lpBuf);
  UINT nDone = 0;
  while (nDone < nMax) {
    if (m_lpBufCur == m_lpBufMax) {
      // Requests larger than the buffer are served in several rounds of at most one buffer each.
      FillBuffer(nMax - nDone < m_nBufSize ? nMax - nDone : m_nBufSize);
      if (m_lpBufCur == m_lpBufMax) break;  // the file has no more
    }
    const UINT nAvail = static_cast<UINT>(m_lpBufMax - m_lpBufCur);
    const UINT nCopy = nMax - nDone < nAvail ? nMax - nDone : nAvail;
    memcpy(lpDest + nDone, m_lpBufCur, nCopy);
    m_lpBufCur += nCopy;
    nDone += nCopy;
  }
  // May be less than asked for at the end of the file; ReadExactly turns that into an exception.
  return nDone;
}

void CArchive::Write(const void *lpBuf, UINT nMax) {
  if (IsLoading()) AfxThrowArchiveException(CArchiveException::readOnly);
  const BYTE *lpSrc = static_cast<const BYTE *>(lpBuf);
  while (nMax > 0) {
    // A full buffer is written only when more bytes arrive, so the last ones stay pending until
    // Flush or Close.
    if (m_lpBufCur == m_lpBufMax) Flush();
    const UINT nRoom = static_cast<UINT>(m_lpBufMax - m_lpBufCur);
    const UINT nCopy = nMax < nRoom ? nMax : nRoom;
    memcpy(m_lpBufCur, lpSrc, nCopy);
    m_lpBufCur += nCopy;
    lpSrc += nCopy;
    nMax -= nCopy;
  }
}

void CArchive::ReadExactly(void *lpBuf, UINT nCount) {
  // Checked up front, so a short read consumes nothing.
  if (IsLoading() && nCount > GetBytesLeft()) AfxThrowArchiveException(CArchiveException::endOfFile);
  // A storing archive skips the check above and gets its writeOnly exception from Read.
  if (Read(lpBuf, nCount) != nCount) AfxThrowArchiveException(CArchiveException::endOfFile);
}

CArchive &CArchive::operator<<(const CString &str) {
  // A length of 254 takes one byte, 255 to 65533 take the byte escape and a word, and from 65534
  // on both escapes and a 32-bit length are written.
  const UINT nLength = static_cast<UINT>(str.GetLength());
  if (nLength < kByteEscape) {
    *this << static_cast<BYTE>(nLength);
  } else if (nLength < kWideMarker) {
    *this << kByteEscape << static_cast<WORD>(nLength);
  } else {
    *this << kByteEscape << kWordEscape << static_cast<DWORD>(nLength);
  }
  Write(static_cast<LPCSTR>(str), nLength);
  return *this;
}

CArchive &CArchive::operator>>(CString &str) {
  BYTE bLength = 0;
  *this >> bLength;
  DWORD nLength = bLength;
  if (bLength == kByteEscape) {
    WORD wLength = 0;
    *this >> wLength;
    if (wLength == kWideMarker) AfxThrowArchiveException(CArchiveException::badSchema);
    nLength = wLength;
    if (wLength == kWordEscape) *this >> nLength;
  }
  // The length is untrusted: nothing is allocated for more than the data can hold.
  if (nLength > GetBytesLeft() || nLength > static_cast<DWORD>(INT_MAX))
    AfxThrowArchiveException(CArchiveException::endOfFile);
  // Loaded into a local first, so an exception leaves the caller's string as it was.
  CString strLoaded;
  ReadExactly(strLoaded.GetBufferSetLength(static_cast<int>(nLength)), nLength);
  str = strLoaded;
  return *this;
}

void CArchive::FillBuffer(UINT nNeeded) {
  // Unconsumed bytes move to the front, then the file tops the buffer up to nNeeded.
  const UINT nKept = static_cast<UINT>(m_lpBufMax - m_lpBufCur);
  if (nKept > 0 && m_lpBufCur != m_lpBufStart) memmove(m_lpBufStart, m_lpBufCur, nKept);
  m_lpBufCur = m_lpBufStart;
  m_lpBufMax = m_lpBufStart + nKept;
  const UINT nTarget = nNeeded < m_nBufSize ? nNeeded : m_nBufSize;
  // A file may deliver less than asked, so this repeats until the target is met or a read returns
  // nothing.
  while (static_cast<UINT>(m_lpBufMax - m_lpBufStart) < nTarget) {
    // Asks for all the remaining room, not just the target, so that small reads seldom touch the
    // file.
    const UINT nRead = m_pFile->Read(m_lpBufMax, m_nBufSize - static_cast<UINT>(m_lpBufMax - m_lpBufStart));
    if (nRead == 0) break;
    m_lpBufMax += nRead;
  }
}

void CArchive::StoreInteger(uint32_t value, UINT nBytes) {
  BYTE ab[4];
  // The low byte goes first whatever the machine's own order: 0x1234 in two bytes is stored as 34
  // 12. The array allows at most four bytes.
  for (UINT i = 0; i < nBytes; ++i) ab[i] = static_cast<BYTE>(value >> (8 * i));
  Write(ab, nBytes);
}

uint32_t CArchive::LoadInteger(UINT nBytes) {
  BYTE ab[4] = {};
  ReadExactly(ab, nBytes);
  uint32_t value = 0;
  for (UINT i = 0; i < nBytes; ++i) value |= static_cast<uint32_t>(ab[i]) << (8 * i);
  return value;
}
