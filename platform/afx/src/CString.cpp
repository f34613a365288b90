/*
 * Holds a byte string with its length in m_nLength and a terminator behind it, so it converts to
 * LPCSTR without copying. Assign replaces the content and Reserve enlarges the block while keeping
 * it; the other methods get their storage through these two. A block has one byte more than
 * m_nCapacity, for the terminator. Lengths and offsets count bytes, while Find and CompareNoCase
 * also respect the double-byte characters of code page 932.
 */
#include "afx/CString.h"

#include "codepages/Cp932.h"

#include <algorithm>
#include <climits>
#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace {

// Every empty string shares this terminator, so an empty CString allocates nothing.
char g_chNil = '\0';

bool IsAsciiSpace(char ch) { return ch == ' ' || (ch >= '\t' && ch <= '\r'); }

bool IsLeadByte(char ch) { return codepages::IsCp932LeadByte(static_cast<BYTE>(ch)); }

char FoldAscii(char ch) { return (ch >= 'A' && ch <= 'Z') ? static_cast<char>(ch - 'A' + 'a') : ch; }

int ClampLength(int nLength, int nMax) {
  if (nLength < 0) return 0;
  return nLength > nMax ? nMax : nLength;
}

}  // namespace

CString::CString() : m_pchData(&g_chNil), m_nLength(0), m_nCapacity(0) {}

// The default constructor runs first because Assign reads the old pointer and capacity.
CString::CString(const CString &other) : CString() { Assign(other.m_pchData, other.m_nLength); }

CString::CString(LPCSTR psz) : CString() {
  if (psz != nullptr) Assign(psz, static_cast<int>(strlen(psz)));
}

CString::CString(LPCSTR pch, int nLength) : CString() {
  // Assign copies nLength bytes without looking for a terminator, so that many must be readable.
  if (pch != nullptr) Assign(pch, nLength);
}

CString::CString(char ch, int nRepeat) : CString() {
  if (nRepeat <= 0) return;
  Reserve(nRepeat);
  memset(m_pchData, ch, static_cast<size_t>(nRepeat));
  m_nLength = nRepeat;
  m_pchData[m_nLength] = '\0';
}

CString::~CString() {
  // The shared terminator did not come from new[] and must not be deleted.
  if (m_pchData != &g_chNil) delete[] m_pchData;
}

CString &CString::operator=(const CString &other) {
  if (this != &other) Assign(other.m_pchData, other.m_nLength);
  return *this;
}

CString &CString::operator=(LPCSTR psz) {
  Assign(psz, psz != nullptr ? static_cast<int>(strlen(psz)) : 0);
  return *this;
}

CString &CString::operator=(char ch) {
  Assign(&ch, 1);
  return *this;
}

CString &CString::operator+=(const CString &other) {
  if (&other == this) return *this += CString(other);  // Reserve would move the source
  if (other.m_nLength == 0) return *this;
  const int nNeeded = m_nLength + other.m_nLength;
  // Grown by half again at least, so appending piece by piece stays linear.
  if (nNeeded > m_nCapacity) {
    // A full string of 100 bytes that gets 10 more grows to 150, not 110. The limit keeps the sum
    // within int; above it the exact size is used.
    const int nGrown = m_nCapacity < INT_MAX / 3 * 2 ? m_nCapacity + m_nCapacity / 2 : nNeeded;
    Reserve(std::max(nNeeded, nGrown));
  }
  memcpy(m_pchData + m_nLength, other.m_pchData, static_cast<size_t>(other.m_nLength));
  m_nLength += other.m_nLength;
  m_pchData[m_nLength] = '\0';
  return *this;
}

CString &CString::operator+=(LPCSTR psz) { return *this += CString(psz); }

CString &CString::operator+=(char ch) { return *this += CString(ch); }

int CString::GetLength() const { return m_nLength; }

BOOL CString::IsEmpty() const { return m_nLength == 0; }

void CString::Empty() {
  // Gives the block back, whereas assigning an empty string keeps it for reuse.
  if (m_pchData != &g_chNil) delete[] m_pchData;
  m_pchData = &g_chNil;
  m_nLength = 0;
  m_nCapacity = 0;
}

char CString::GetAt(int nIndex) const {
  return (nIndex >= 0 && nIndex < m_nLength) ? m_pchData[nIndex] : '\0';
}

char CString::operator[](int nIndex) const { return GetAt(nIndex); }

void CString::SetAt(int nIndex, char ch) {
  // An empty string has no valid index, so the shared terminator is not written here.
  if (nIndex >= 0 && nIndex < m_nLength) m_pchData[nIndex] = ch;
}

CString::operator LPCSTR() const { return m_pchData; }

// The pointer holds only until a call that replaces the block. Writing through it does not update
// m_nLength, so ReleaseBuffer has to follow.
LPSTR CString::GetBuffer(int nMinBufLength) {
  // At least one byte of our own, so the caller never writes into the shared terminator.
  Reserve(nMinBufLength > 0 ? nMinBufLength : 1);
  return m_pchData;
}

LPSTR CString::GetBufferSetLength(int nNewLength) {
  const int nLength = nNewLength > 0 ? nNewLength : 0;
  GetBuffer(nLength);
  m_nLength = nLength;
  m_pchData[m_nLength] = '\0';
  return m_pchData;
}

void CString::ReleaseBuffer(int nNewLength) {
  // No block of its own means there is nothing to measure.
  if (m_pchData == &g_chNil) return;
  if (nNewLength < 0) {
    // The search stops at the capacity. If the caller filled the block without a terminator, the
    // length becomes m_nCapacity and the extra byte takes the '\0'.
    const void *pEnd = memchr(m_pchData, '\0', static_cast<size_t>(m_nCapacity));
    nNewLength = pEnd != nullptr ? static_cast<int>(static_cast<const char *>(pEnd) - m_pchData)
                                 : m_nCapacity;
  }
  m_nLength = ClampLength(nNewLength, m_nCapacity);
  m_pchData[m_nLength] = '\0';
}

void CString::Format(LPCSTR pszFormat, ...) {
  va_list args;
  va_start(args, pszFormat);
  va_list measure;
  // A va_list can be read through only once, so the measuring run gets its own copy.
  va_copy(measure, args);
  const int nNeeded = vsnprintf(nullptr, 0, pszFormat, measure);
  va_end(measure);
  // A formatting error leaves the string empty, not with its old text.
  if (nNeeded < 0) {
    va_end(args);
    Empty();
    return;
  }
  // Formatted into a fresh string: the arguments may point into this one.
  CString result;
  result.Reserve(nNeeded);
  // The size includes the terminator. For an empty result the target is still g_chNil, which just
  // gets its '\0' again.
  vsnprintf(result.m_pchData, static_cast<size_t>(nNeeded) + 1, pszFormat, args);
  va_end(args);
  result.m_nLength = nNeeded;
  *this = result;
}

void CString::TrimLeft() {
  int nFirst = 0;
  while (nFirst < m_nLength && IsAsciiSpace(m_pchData[nFirst])) ++nFirst;
  if (nFirst == 0) return;
  // Source and target overlap, which memcpy does not allow.
  memmove(m_pchData, m_pchData + nFirst, static_cast<size_t>(m_nLength - nFirst));
  m_nLength -= nFirst;
  m_pchData[m_nLength] = '\0';
}

// Going back byte by byte cannot split a double-byte character: its second byte is 0x40 or higher,
// above the spaces tested here.
void CString::TrimRight() {
  int nEnd = m_nLength;
  while (nEnd > 0 && IsAsciiSpace(m_pchData[nEnd - 1])) --nEnd;
  if (nEnd == m_nLength) return;
  m_nLength = nEnd;
  m_pchData[m_nLength] = '\0';
}

int CString::Compare(LPCSTR psz) const { return strcmp(m_pchData, psz != nullptr ? psz : ""); }

int CString::CompareNoCase(LPCSTR psz) const {
  const char *pA = m_pchData;
  const char *pB = psz != nullptr ? psz : "";
  // Only single-byte letters fold: the second byte of a double-byte character stays as it is.
  bool bTrail = false;
  for (;; ++pA, ++pB) {
    const char chA = bTrail ? *pA : FoldAscii(*pA);
    const char chB = bTrail ? *pB : FoldAscii(*pB);
    // Compared as unsigned bytes, so double-byte text sorts after ASCII, as in strcmp.
    if (chA != chB) return static_cast<BYTE>(chA) < static_cast<BYTE>(chB) ? -1 : 1;
    if (chA == '\0') return 0;
    // The bytes matched up to here, so one flag serves both strings. The bytes 0x83 0x41 and 0x83
    // 0x61 stay different although 'A' and 'a' match, and a second byte is not taken for a new
    // lead byte.
    bTrail = !bTrail && IsLeadByte(*pA);
  }
}

CString CString::Left(int nCount) const { return CString(m_pchData, ClampLength(nCount, m_nLength)); }

CString CString::Mid(int nFirst) const { return Mid(nFirst, m_nLength); }

CString CString::Mid(int nFirst, int nCount) const {
  // For "abcde", Mid(3, 10) starts at 3 and cuts the count to 2, giving "de"; Mid(9, 1) starts at
  // 5 and gives an empty string.
  const int nStart = ClampLength(nFirst, m_nLength);
  return CString(m_pchData + nStart, ClampLength(nCount, m_nLength - nStart));
}

CString CString::Right(int nCount) const {
  const int n = ClampLength(nCount, m_nLength);
  return CString(m_pchData + m_nLength - n, n);
}

int CString::Find(char ch) const {
  const char sz[2] = {ch, '\0'};
  // Searching for '\0' would become a search for an empty string, which matches at 0.
  return ch == '\0' ? -1 : Find(sz);
}

int CString::Find(LPCSTR pszSub) const {
  if (pszSub == nullptr) return -1;
  const int nSub = static_cast<int>(strlen(pszSub));
  // Matches start only on character boundaries, so a trail byte such as 0x5C is no '\\'.
  for (int i = 0; i + nSub <= m_nLength; i += IsLeadByte(m_pchData[i]) ? 2 : 1) {
    if (memcmp(m_pchData + i, pszSub, static_cast<size_t>(nSub)) == 0) return i;
  }
  return -1;
}

// A null pch is allowed only with a length of 0 or less, since nothing is copied then.
void CString::Assign(LPCSTR pch, int nLength) {
  const int n = nLength > 0 ? nLength : 0;
  if (n > m_nCapacity) {
    // New storage first: pch may point into the old one.
    char *pNew = new char[static_cast<size_t>(n) + 1];
    memcpy(pNew, pch, static_cast<size_t>(n));
    if (m_pchData != &g_chNil) delete[] m_pchData;
    m_pchData = pNew;
    m_nCapacity = n;
  } else if (n > 0) {
    // pch may point into this same block, as when a string is assigned its own tail.
    memmove(m_pchData, pch, static_cast<size_t>(n));
  }
  m_nLength = n;
  // If the shared terminator is still in use, n is 0 and the '\0' is already there.
  if (m_pchData != &g_chNil) m_pchData[m_nLength] = '\0';
}

void CString::Reserve(int nCapacity) {
  // Only grows, so a smaller request keeps the block and pointers into it.
  if (nCapacity <= m_nCapacity) return;
  char *pNew = new char[static_cast<size_t>(nCapacity) + 1];
  memcpy(pNew, m_pchData, static_cast<size_t>(m_nLength) + 1);
  if (m_pchData != &g_chNil) delete[] m_pchData;
  m_pchData = pNew;
  m_nCapacity = nCapacity;
}

CString operator+(const CString &a, const CString &b) {
  CString result(a);
  result += b;
  return result;
}

// The temporary turns a null b into an empty string.
CString operator+(const CString &a, LPCSTR b) { return a + CString(b); }

CString operator+(LPCSTR a, const CString &b) { return CString(a) + b; }

CString operator+(const CString &a, char b) { return a + CString(b); }

// The comparison ends at the first '\0', even if m_nLength counts bytes after it.
bool operator==(const CString &a, const CString &b) { return a.Compare(b) == 0; }

bool operator==(const CString &a, LPCSTR b) { return a.Compare(b) == 0; }

bool operator==(LPCSTR a, const CString &b) { return b.Compare(a) == 0; }

bool operator!=(const CString &a, const CString &b) { return !(a == b); }

bool operator!=(const CString &a, LPCSTR b) { return !(a == b); }

bool operator!=(LPCSTR a, const CString &b) { return !(a == b); }

// Orders by byte value, so "Z" comes before "a".
bool operator<(const CString &a, const CString &b) { return a.Compare(b) < 0; }
