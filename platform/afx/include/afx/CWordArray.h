// Growable array of 16-bit words.
#pragma once

#include <windows.h>

class CWordArray {
 public:
  CWordArray();
  CWordArray(const CWordArray &other);
  CWordArray &operator=(const CWordArray &other);
  ~CWordArray();

  INT_PTR GetSize() const;
  INT_PTR GetUpperBound() const;
  // nGrowBy -1 keeps the current growth step; new elements are zero. A negative size is 0;
  // sizes are capped at 16M elements.
  void SetSize(INT_PTR nNewSize, INT_PTR nGrowBy = -1);
  void RemoveAll();

  // Indexes outside the array read 0 and write nowhere.
  WORD GetAt(INT_PTR nIndex) const;
  void SetAt(INT_PTR nIndex, WORD newElement);
  WORD &ElementAt(INT_PTR nIndex);
  WORD operator[](INT_PTR nIndex) const;
  WORD &operator[](INT_PTR nIndex);
  const WORD *GetData() const;
  WORD *GetData();

  INT_PTR Add(WORD newElement);
  void InsertAt(INT_PTR nIndex, WORD newElement, INT_PTR nCount = 1);
  void RemoveAt(INT_PTR nIndex, INT_PTR nCount = 1);
  void Copy(const CWordArray &src);

 private:
  WORD *m_pData;
  INT_PTR m_nSize;
  INT_PTR m_nMaxSize;
  INT_PTR m_nGrowBy;  // 0: choose a step from the size
  WORD m_wOutOfRange;  // what ElementAt names for a bad index, so nothing outside is written
};
