/*
 * Checks how CWordArray grows, zeroes, caps, edits and copies its storage of WORDs. Contents are
 * compared by copying them into a std::vector, and growth is seen from outside by watching the
 * data pointer after an Add. The tests build their own arrays, so nothing carries over from one to
 * the next.
 */
#include <afx.h>
#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace {

std::vector<WORD> Words(const CWordArray &arr) {
  std::vector<WORD> v;
  for (INT_PTR i = 0; i < arr.GetSize(); ++i) v.push_back(arr[i]);
  return v;
}

// The sizes at which appending one element moves the storage, for a given growth step.
std::vector<INT_PTR> MovesWhileAdding(CWordArray &arr, int nAdds) {
  std::vector<INT_PTR> moves;
  const WORD *pLast = arr.GetData();
  for (int i = 0; i < nAdds; ++i) {
    arr.Add(static_cast<WORD>(i));
    // The size is read after the Add: with a step of 10 the tenth element still fits, so the moves
    // come at 1, 11 and 21.
    if (arr.GetData() != pLast) moves.push_back(arr.GetSize());
    pLast = arr.GetData();
  }
  return moves;
}

TEST(CWordArrayTest, GrowsByItsStep) {
  struct Case {
    INT_PTR nGrowBy;
    std::vector<INT_PTR> moves;
  };
  const Case aCases[] = {
      {10, {1, 11, 21}},
      {1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25}},
      {0, {1, 5, 9, 13, 17, 21, 25}},  // no step: at least 4 at a time
  };
  for (const Case &c : aCases) {
    CWordArray arr;
    // The step goes in while the array is empty, so that the very first Add already allocates by
    // it.
    arr.SetSize(0, c.nGrowBy);
    EXPECT_EQ(MovesWhileAdding(arr, 25), c.moves) << "step " << c.nGrowBy;
    EXPECT_EQ(arr.GetSize(), 25);
    EXPECT_EQ(arr[24], 24);
  }
  // A later SetSize with the default keeps the step, also across emptying.
  CWordArray arr;
  arr.SetSize(3, 10);
  arr.SetSize(0);
  arr.RemoveAll();
  EXPECT_EQ(MovesWhileAdding(arr, 12), (std::vector<INT_PTR>{1, 11}));
}

TEST(CWordArrayTest, SetSizeZeroesNewElementsAndRefusesBadSizes) {
  CWordArray arr;
  arr.SetSize(4);
  for (INT_PTR i = 0; i < 4; ++i) arr[i] = 0xABCD;
  // Slots 1 and 2 still held 0xABCD when cut off, so growing back must zero them again.
  arr.SetSize(1);
  arr.SetSize(3);
  EXPECT_EQ(Words(arr), (std::vector<WORD>{0xABCD, 0, 0}));
  arr.SetSize(-5);
  EXPECT_EQ(arr.GetSize(), 0);
  EXPECT_EQ(arr.GetUpperBound(), -1);
  arr.SetSize(std::numeric_limits<INT_PTR>::max());  // capped rather than attempted
  EXPECT_EQ(arr.GetSize(), INT_PTR{1} << 24);
}

TEST(CWordArrayTest, InsertAndRemove) {
  CWordArray arr;
  for (WORD w : {1, 2, 3}) arr.Add(w);
  arr.InsertAt(1, 9, 2);
  EXPECT_EQ(Words(arr), (std::vector<WORD>{1, 9, 9, 2, 3}));
  // Five elements and index 7 leave slots 5 and 6 as the gap, giving a size of 8.
  arr.InsertAt(7, 5);  // beyond the end: the gap is zero
  EXPECT_EQ(Words(arr), (std::vector<WORD>{1, 9, 9, 2, 3, 0, 0, 5}));
  arr.RemoveAt(1, 2);
  EXPECT_EQ(Words(arr), (std::vector<WORD>{1, 2, 3, 0, 0, 5}));
  // Only two elements remain from index 4, so the count of 100 is cut to 2.
  arr.RemoveAt(4, 100);
  EXPECT_EQ(Words(arr), (std::vector<WORD>{1, 2, 3, 0}));
  arr.RemoveAt(-1);
  arr.RemoveAt(4);
  arr.InsertAt(-1, 7);
  EXPECT_EQ(Words(arr), (std::vector<WORD>{1, 2, 3, 0}));
}

TEST(CWordArrayTest, BadIndexesTouchNothing) {
  CWordArray arr;
  arr.Add(1);
  arr.Add(2);
  EXPECT_EQ(arr.GetAt(2), 0);
  EXPECT_EQ(arr.GetAt(-1), 0);
  arr.SetAt(2, 7);
  // A reference comes back even for a bad index, so the write has to land outside the elements.
  arr.ElementAt(-1) = 7;
  arr[5] = 7;
  EXPECT_EQ(Words(arr), (std::vector<WORD>{1, 2}));
}

TEST(CWordArrayTest, CopiesAreIndependent) {
  CWordArray arr;
  for (WORD w : {4, 5, 6}) arr.Add(w);
  CWordArray arrCopy(arr);
  CWordArray arrAssigned;
  // An element of its own shows that assignment replaces the contents instead of appending.
  arrAssigned.Add(99);
  arrAssigned = arr;
  CWordArray arrCopied;
  arrCopied.Copy(arr);
  // Changing the source after copying would show through in a copy that shared its buffer.
  arr[0] = 0;
  arr.Add(7);
  for (const CWordArray *p : {&arrCopy, &arrAssigned, &arrCopied})
    EXPECT_EQ(Words(*p), (std::vector<WORD>{4, 5, 6}));
  arrCopy = arrCopy;
  EXPECT_EQ(Words(arrCopy), (std::vector<WORD>{4, 5, 6}));
}

}  // namespace
