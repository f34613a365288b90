/*
 * Keeps a file's content in one memory block that grows when a write passes its end. Read and
 * Write copy at m_nPosition and advance it, while Seek may set it beyond the content. A block
 * given to Attach stays the caller's: m_bOwnsBuffer tells Free whether to release it, and growth
 * moves the content to a block of the file's own.
 */
#include "afx/CMemFile.h"

#include <atomic>
#include <cstdlib>
#include <cstring>

#include "afx/AfxTestControls.h"

namespace {

// Counts are UINTs, so a file in memory stays below 2 GiB as a real one of this API would.
constexpr SIZE_T kMaxFileSize = 0x7FFFFFFF;

std::atomic<int> g_nFailGrowthAfter{0};

// Counts growths down to the one that fails: set to 3, two succeed, the third sees n == 1 and
// fails, and the counter rests at 0. A failed exchange reloads n, so each growth takes exactly one
// count.
bool GrowthFailsNow() {
  int n = g_nFailGrowthAfter.load();
  while (n > 0 && !g_nFailGrowthAfter.compare_exchange_weak(n, n - 1)) {
  }
  return n == 1;
}

}  // namespace

void AfxFailMemFileGrowthAfter(int n) { g_nFailGrowthAfter.store(n > 0 ? n : 0); }

CMemFile::CMemFile(UINT nGrowBytes)
    : m_lpBuffer(nullptr), m_nBufferSize(0), m_nFileSize(0), m_nPosition(0),
      m_nGrowBytes(nGrowBytes), m_bOwnsBuffer(true) {}

CMemFile::CMemFile(BYTE *lpBuffer, UINT nBufferSize, UINT nGrowBytes) : CMemFile(nGrowBytes) {
  Attach(lpBuffer, nBufferSize, nGrowBytes);
}

CMemFile::~CMemFile() { Free(); }

void CMemFile::Attach(BYTE *lpBuffer, UINT nBufferSize, UINT nGrowBytes) {
  Free();
  m_lpBuffer = lpBuffer;
  m_nBufferSize = lpBuffer != nullptr ? nBufferSize : 0;
  // The whole buffer counts as content at once, so it can be read without a write first.
  m_nFileSize = m_nBufferSize;
  m_nPosition = 0;
  m_nGrowBytes = nGrowBytes;
  m_bOwnsBuffer = false;
}

BYTE *CMemFile::Detach() {
  BYTE *lpBuffer = m_lpBuffer;
  // Makes Free forget the block without releasing it; one the file allocated is now the caller's
  // to free().
  m_bOwnsBuffer = false;
  Free();
  return lpBuffer;
}

ULONG_PTR CMemFile::GetPosition() const { return m_nPosition; }

ULONG_PTR CMemFile::GetLength() const { return m_nFileSize; }

ULONG_PTR CMemFile::Seek(LONG_PTR lOff, UINT nFrom) {
  SIZE_T nBase = 0;
  if (nFrom == current) nBase = m_nPosition;
  else if (nFrom == end) nBase = m_nFileSize;
  // Both bases stay within kMaxFileSize, so neither direction can wrap.
  const SIZE_T nDistance = lOff < 0 ? SIZE_T{0} - static_cast<SIZE_T>(lOff) : static_cast<SIZE_T>(lOff);
  // Stops at the start: from position 10, an offset of -25 gives 0.
  if (lOff < 0) m_nPosition = nDistance > nBase ? 0 : nBase - nDistance;
  else m_nPosition = nDistance > kMaxFileSize - nBase ? kMaxFileSize : nBase + nDistance;
  return m_nPosition;
}

UINT CMemFile::Read(void *lpBuf, UINT nCount) {
  // The position may lie past the end, where the subtraction below would wrap.
  if (m_nPosition >= m_nFileSize || nCount == 0) return 0;
  const SIZE_T nLeft = m_nFileSize - m_nPosition;
  const UINT nRead = nLeft < nCount ? static_cast<UINT>(nLeft) : nCount;
  memcpy(lpBuf, m_lpBuffer + m_nPosition, nRead);
  m_nPosition += nRead;
  return nRead;
}

void CMemFile::Write(const void *lpBuf, UINT nCount) {
  if (nCount == 0) return;
  if (m_nPosition > kMaxFileSize || nCount > kMaxFileSize - m_nPosition)
    throw CFileException(CFileException::diskFull);
  const SIZE_T nEnd = m_nPosition + nCount;
  if (nEnd > m_nBufferSize) GrowTo(nEnd);
  // A position seeked past the end leaves a gap that reads as zeros.
  if (m_nPosition > m_nFileSize) memset(m_lpBuffer + m_nFileSize, 0, m_nPosition - m_nFileSize);
  memcpy(m_lpBuffer + m_nPosition, lpBuf, nCount);
  m_nPosition = nEnd;
  if (nEnd > m_nFileSize) m_nFileSize = nEnd;
}

void CMemFile::Close() { Free(); }

void CMemFile::GrowTo(SIZE_T nNewSize) {
  if (m_nGrowBytes == 0) throw CFileException(CFileException::diskFull);
  // Rounds up to whole steps: with m_nGrowBytes 1024, a size of 1025 takes 2 steps, or 2048 bytes.
  const SIZE_T nSteps = (nNewSize + m_nGrowBytes - 1) / m_nGrowBytes;
  SIZE_T nCapacity = nSteps * m_nGrowBytes;
  // If rounding passes the limit, the exact size is used, which Write has already checked.
  if (nCapacity > kMaxFileSize) nCapacity = nNewSize;
  BYTE *lpNew;
  if (GrowthFailsNow()) {
    lpNew = nullptr;
  } else if (m_bOwnsBuffer) {
    lpNew = static_cast<BYTE *>(realloc(m_lpBuffer, nCapacity));
  } else {
    // A caller's buffer is never resized under it: the file moves to one of its own.
    lpNew = static_cast<BYTE *>(malloc(nCapacity));
    if (lpNew != nullptr && m_nFileSize > 0) memcpy(lpNew, m_lpBuffer, m_nFileSize);
  }
  // No member has changed yet and a failed realloc keeps the old block, so the content survives
  // the exception.
  if (lpNew == nullptr) throw CFileException(CFileException::diskFull);
  m_lpBuffer = lpNew;
  m_nBufferSize = nCapacity;
  m_bOwnsBuffer = true;
}

void CMemFile::Free() {
  if (m_bOwnsBuffer) free(m_lpBuffer);
  m_lpBuffer = nullptr;
  m_nBufferSize = 0;
  m_nFileSize = 0;
  m_nPosition = 0;
  // The empty state owns its null block, so the next growth goes through realloc, which then acts
  // as malloc.
  m_bOwnsBuffer = true;
}
