#include "afx/CWordArray.h"

#include <cstring>

namespace {

// Larger than any array the product keeps; a request beyond it is a damaged size.
constexpr INT_PTR kMaxElements = INT_PTR{1} << 24;

INT_PTR ClampCount(INT_PTR n) {
  if (n < 0) return 0;
  return n > kMaxElements ? kMaxElements : n;
}

}  // namespace

CWordArray::CWordArray()
    : m_pData(nullptr), m_nSize(0), m_nMaxSize(0), m_nGrowBy(0), m_wOutOfRange(0) {}

CWordArray::CWordArray(const CWordArray &other) : CWordArray() {
  m_nGrowBy = other.m_nGrowBy;
  Copy(other);
}

CWordArray &CWordArray::operator=(const CWordArray &other) {
  if (this != &other) Copy(other);
  return *this;
}

CWordArray::~CWordArray() { delete[] m_pData; }

INT_PTR CWordArray::GetSize() const { return m_nSize; }

INT_PTR CWordArray::GetUpperBound() const { return m_nSize - 1; }

void CWordArray::SetSize(INT_PTR nNewSize, INT_PTR nGrowBy) {
  // A negative step keeps the current one.
  if (nGrowBy >= 0) m_nGrowBy = nGrowBy;
  const INT_PTR nSize = ClampCount(nNewSize);
  // Shrinking keeps the storage, so elements that come back into use are zeroed again.
  if (nSize <= m_nMaxSize) {
    if (nSize > m_nSize)
      memset(m_pData + m_nSize, 0, static_cast<size_t>(nSize - m_nSize) * sizeof(WORD));
    m_nSize = nSize;
    return;
  }
  // Grow by at least the step; without one, by an eighth of the size, between 4 and 1024.
  INT_PTR nStep = m_nGrowBy;
  if (nStep == 0) {
    // A full array of 100 that needs 101 grows by 100 / 8 = 12, leaving room for 112.
    nStep = m_nSize / 8;
    nStep = nStep < 4 ? 4 : (nStep > 1024 ? 1024 : nStep);
  }
  INT_PTR nMax = m_nMaxSize + nStep;
  if (nMax < nSize) nMax = nSize;
  WORD *pNew = new WORD[static_cast<size_t>(nMax)];
  if (m_nSize > 0) memcpy(pNew, m_pData, static_cast<size_t>(m_nSize) * sizeof(WORD));
  memset(pNew + m_nSize, 0, static_cast<size_t>(nSize - m_nSize) * sizeof(WORD));
  delete[] m_pData;
  m_pData = pNew;
  m_nSize = nSize;
  m_nMaxSize = nMax;
}

void CWordArray::RemoveAll() {
  delete[] m_pData;
  m_pData = nullptr;
  m_nSize = 0;
  m_nMaxSize = 0;
}

WORD CWordArray::GetAt(INT_PTR nIndex) const {
  return (nIndex >= 0 && nIndex < m_nSize) ? m_pData[nIndex] : 0;
}

void CWordArray::SetAt(INT_PTR nIndex, WORD newElement) {
  if (nIndex >= 0 && nIndex < m_nSize) m_pData[nIndex] = newElement;
}

WORD &CWordArray::ElementAt(INT_PTR nIndex) {
  if (nIndex >= 0 && nIndex < m_nSize) return m_pData[nIndex];
  // Reset each time, so a value written through an earlier out-of-range reference does not show up
  // in the next read.
  m_wOutOfRange = 0;
  return m_wOutOfRange;
}

WORD CWordArray::operator[](INT_PTR nIndex) const { return GetAt(nIndex); }

WORD &CWordArray::operator[](INT_PTR nIndex) { return ElementAt(nIndex); }

const WORD *CWordArray::GetData() const { return m_pData; }

WORD *CWordArray::GetData() { return m_pData; }

INT_PTR CWordArray::Add(WORD newElement) {
  const INT_PTR nIndex = m_nSize;
  SetSize(m_nSize + 1);
  if (nIndex >= m_nSize) return -1;  // at the size limit
  m_pData[nIndex] = newElement;
  return nIndex;
}

void CWordArray::InsertAt(INT_PTR nIndex, WORD newElement, INT_PTR nCount) {
  if (nIndex < 0 || nCount <= 0) return;
  const INT_PTR nOld = m_nSize;
  if (nIndex >= nOld) {
    // Inserting past the end leaves zeros between: with 2 elements, two inserted at 5 give a size
    // of 7, with indexes 2 to 4 zero.
    SetSize(nIndex + nCount);
  } else {
    SetSize(nOld + nCount);
    if (m_nSize != nOld + nCount) return;  // at the size limit
    // The tail moves up before the fill below overwrites its old place.
    memmove(m_pData + nIndex + nCount, m_pData + nIndex,
            static_cast<size_t>(nOld - nIndex) * sizeof(WORD));
  }
  for (INT_PTR i = nIndex; i < nIndex + nCount && i < m_nSize; ++i) m_pData[i] = newElement;
}

void CWordArray::RemoveAt(INT_PTR nIndex, INT_PTR nCount) {
  if (nIndex < 0 || nIndex >= m_nSize || nCount <= 0) return;
  // With 6 elements, removing 5 from index 4 is cut to 2, so nothing needs moving and 4 remain.
  if (nCount > m_nSize - nIndex) nCount = m_nSize - nIndex;
  memmove(m_pData + nIndex, m_pData + nIndex + nCount,
          static_cast<size_t>(m_nSize - nIndex - nCount) * sizeof(WORD));
  m_nSize -= nCount;
}

void CWordArray::Copy(const CWordArray &src) {
  if (this == &src) return;
  SetSize(src.m_nSize);
  if (m_nSize > 0) memcpy(m_pData, src.m_pData, static_cast<size_t>(m_nSize) * sizeof(WORD));
}
