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
  void TrimLeft();
  void TrimRight();

  int Compare(LPCSTR psz) const;
  int CompareNoCase(LPCSTR psz) const;
  CString Left(int nCount) const;
  CString Mid(int nFirst) const;
  CString Mid(int nFirst, int nCount) const;
  CString Right(int nCount) const;
  int Find(char ch) const;
  int Find(LPCSTR pszSub) const;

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
