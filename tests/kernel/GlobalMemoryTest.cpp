/*
 * Follows global memory blocks through allocating, locking, growing and freeing. Moveable blocks
 * are reached through GlobalLock, while a fixed block's handle is its address.
 */
#include <gtest/gtest.h>
#include <windows.h>

#include <cstring>

namespace {

TEST(GlobalMemoryTest, MoveableZeroInitialisedBlockKeepsItsContentWhenItGrows) {
  HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, 16);
  ASSERT_NE(h, nullptr);
  EXPECT_EQ(GlobalSize(h), 16u);
  auto *p = static_cast<unsigned char *>(GlobalLock(h));
  ASSERT_NE(p, nullptr);
  for (int i = 0; i < 16; ++i) EXPECT_EQ(p[i], 0) << i;
  std::memcpy(p, "calendar chip 16", 16);
  GlobalUnlock(h);

  // The handle may change on growth, so only hGrown is used from here, and the pointer is fetched
  // again by a new lock.
  HGLOBAL hGrown = GlobalReAlloc(h, 4096, GMEM_MOVEABLE | GMEM_ZEROINIT);
  ASSERT_NE(hGrown, nullptr);
  EXPECT_GE(GlobalSize(hGrown), 4096u);
  p = static_cast<unsigned char *>(GlobalLock(hGrown));
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(std::memcmp(p, "calendar chip 16", 16), 0);
  // ASSERT stops at the first wrong byte instead of reporting up to 4080 of them.
  for (int i = 16; i < 4096; ++i) ASSERT_EQ(p[i], 0) << i;
  GlobalUnlock(hGrown);
  EXPECT_EQ(GlobalFree(hGrown), nullptr);
}

TEST(GlobalMemoryTest, LocksNest) {
  HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE, 8);
  ASSERT_NE(h, nullptr);
  void *p1 = GlobalLock(h);
  void *p2 = GlobalLock(h);
  EXPECT_EQ(p1, p2);
  EXPECT_TRUE(GlobalUnlock(h));   // still locked once
  EXPECT_FALSE(GlobalUnlock(h));  // now unlocked
  // GlobalUnlock also returns FALSE on failure; only the last error tells that the count simply
  // reached zero.
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_SUCCESS));
  GlobalFree(h);
}

TEST(GlobalMemoryTest, FixedBlockIsItsOwnAddress) {
  HGLOBAL h = GlobalAlloc(GMEM_FIXED | GMEM_ZEROINIT, 32);
  ASSERT_NE(h, nullptr);
  EXPECT_EQ(GlobalLock(h), h);
  GlobalUnlock(h);
  GlobalFree(h);
}

}  // namespace

namespace {

TEST(GlobalMemoryTest, FixedBlockGrowsOnlyByMoving) {
  HGLOBAL h = GlobalAlloc(GMEM_FIXED, 8);
  ASSERT_NE(h, nullptr);
  std::memcpy(h, "fixed!!", 8);
  EXPECT_EQ(GlobalReAlloc(h, 4, 0), h);  // shrinking stays in place
  // For a fixed block this flag allows a move to another address; it does not make the block
  // moveable.
  HGLOBAL hMoved = GlobalReAlloc(h, 1 << 20, GMEM_MOVEABLE);
  ASSERT_NE(hMoved, nullptr);
  EXPECT_EQ(GlobalLock(hMoved), hMoved);  // still a fixed block: its handle is its address
  // The block was cut to four bytes above, so only those are sure to survive.
  EXPECT_EQ(std::memcmp(hMoved, "fixe", 4), 0);
  EXPECT_GE(GlobalSize(hMoved), static_cast<SIZE_T>(1 << 20));
  EXPECT_EQ(GlobalFree(hMoved), nullptr);
}

}  // namespace
