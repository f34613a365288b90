// Byte string in the ANSI code page (932): lengths and indexes count bytes.
#pragma once

#include <windows.h>

class CString {
 public:
  CString();
  CString(const CString &other);
  CString(LPCSTR psz);  // null gives the empty string
  CString(LPCSTR pch, int nLength);
  CString(char ch, int nRepeat = 1);
  ~CString();

  CString &operator=(const CString &other);
  CString &operator=(LPCSTR psz);
  CString &operator=(char ch);
  CString &operator+=(const CString &other);
  CString &operator+=(LPCSTR psz);
  CString &operator+=(char ch);

  int GetLength() const;
  BOOL IsEmpty() const;
  void Empty();
  char GetAt(int nIndex) const;
  char operator[](int nIndex) const;
  void SetAt(int nIndex, char ch);
  operator LPCSTR() const;

  // Room for at least nMinBufLength bytes plus the terminator; ReleaseBuffer(-1) takes strlen.
  LPSTR GetBuffer(int nMinBufLength);
  LPSTR GetBufferSetLength(int nNewLength);
  void ReleaseBuffer(int nNewLength = -1);

  void Format(LPCSTR pszFormat, ...) __attribute__((format(printf, 2, 3)));
  // Trim ASCII white space (space, \t, \n, \v, \f, \r) from the start or the end.
  void TrimLeft();
  void TrimRight();

  // Bytewise, as strcmp. CompareNoCase folds single-byte ASCII letters only.
  int Compare(LPCSTR psz) const;
  int CompareNoCase(LPCSTR psz) const;
  CString Left(int nCount) const;
  CString Mid(int nFirst) const;
  CString Mid(int nFirst, int nCount) const;
  CString Right(int nCount) const;
  // Matches start on character boundaries only: a double-byte character's trail byte
  // (0x5C in "ソ") is never found as a character of its own.
  int Find(char ch) const;
  int Find(LPCSTR pszSub) const;
  BOOL LoadString(UINT nID);  // from the resource module; FALSE leaves the string as it was

 private:
  void Assign(LPCSTR pch, int nLength);
  void Reserve(int nCapacity);

  char *m_pchData;  // always terminated; points at an internal empty buffer when empty
  int m_nLength;
  int m_nCapacity;
};

CString operator+(const CString &a, const CString &b);
CString operator+(const CString &a, LPCSTR b);
CString operator+(LPCSTR a, const CString &b);
CString operator+(const CString &a, char b);
bool operator==(const CString &a, const CString &b);
bool operator==(const CString &a, LPCSTR b);
bool operator==(LPCSTR a, const CString &b);
bool operator!=(const CString &a, const CString &b);
bool operator!=(const CString &a, LPCSTR b);
bool operator!=(LPCSTR a, const CString &b);
bool operator<(const CString &a, const CString &b);
