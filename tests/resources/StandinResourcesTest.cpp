// The stand-in's own side of modules and resources: how it reads a compiled resource file, and
// that handles it did not hand out are refused rather than followed.
#include <gtest/gtest.h>

#include <windows.h>

#include "TestModule.h"
#include "resource/ResourceImage.h"

#include <cstdint>
#include <fstream>
#include <iterator>
#include <limits.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

std::vector<BYTE> ReadFile(const char *path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<BYTE>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Parses an exact copy, so that reading past its end is caught by the sanitizers, and checks
// in every build that each entry it accepts lies inside the copy.
bool Parse(const std::vector<BYTE> &image, size_t size, std::vector<standin::ResourceEntry> &entries) {
  std::vector<BYTE> copy(image.begin(), image.begin() + static_cast<std::ptrdiff_t>(size));
  entries.clear();
  const bool bParsed = standin::ParseResourceImage(copy.data(), copy.size(), entries);
  const std::uintptr_t nBegin = reinterpret_cast<std::uintptr_t>(copy.data());
  const std::uintptr_t nEnd = nBegin + copy.size();
  for (size_t i = 0; i < entries.size(); ++i) {
    const std::uintptr_t nData = reinterpret_cast<std::uintptr_t>(entries[i].data);
    EXPECT_TRUE(nData >= nBegin && nData <= nEnd && entries[i].size <= nEnd - nData)
        << "entry " << i << " of " << entries.size() << ": " << entries[i].size << " bytes at offset "
        << static_cast<long long>(nData - nBegin) << " of an image of " << copy.size();
  }
  return bParsed;
}

// Writes the lowest byte first, as resource files store numbers: 0x00410041 becomes 41 00 41 00.
// The four bytes from offset on must already exist in the image.
void PutDword(std::vector<BYTE> &image, size_t offset, DWORD value) {
  for (int i = 0; i < 4; ++i) image[offset + i] = static_cast<BYTE>(value >> (8 * i));
}

class ResourceImageTest : public testing::Test {
 protected:
  // The size check comes before the header bytes at 36 and 37 are read, and its failure keeps the
  // test body from running on a short or absent file.
  void SetUp() override {
    m_image = ReadFile(ORVO_RESOURCE_FILE);
    ASSERT_GT(m_image.size(), 64u);
    // The first entry after the format marker, and where its data begins.
    m_second = 32;
    // Joins the two low bytes of the header size, which stands 4 bytes into the entry. A header of
    // 0x20 0x00 is 32 bytes long, so the data starts at 32 + 32 = 64.
    m_dataOffset = m_second + (m_image[m_second + 4] | m_image[m_second + 5] << 8);
  }

  std::vector<BYTE> m_image;
  size_t m_second = 0;
  size_t m_dataOffset = 0;
};

TEST_F(ResourceImageTest, TheScriptsResourcesAreAllThere) {
  std::vector<standin::ResourceEntry> entries;
  ASSERT_TRUE(Parse(m_image, m_image.size(), entries));
  // 7 dialogs, 6 item lists, 2 string blocks, 1 version record; the format marker is no entry.
  EXPECT_EQ(entries.size(), 16u);
  // 0x0411 is Japanese with the default sublanguage: 0x11 plus 1 << 10.
  for (const standin::ResourceEntry &entry : entries) EXPECT_EQ(entry.language, 0x0411);
}

// Tries each length short of the full image. A refusal is a right answer for a cut, so only
// accepted cuts are examined, and those must have lost nothing but whole entries.
TEST_F(ResourceImageTest, EveryCutIsRefusedOrEndsBetweenEntries) {
  std::vector<standin::ResourceEntry> whole;
  ASSERT_TRUE(Parse(m_image, m_image.size(), whole));
  // Turns an entry's data pointer into a file offset. The pointers belong to Parse's copy, not to
  // m_image, so only their distance from the first entry's data counts, added to where that data
  // lies in the file.
  auto offsetOf = [&](const standin::ResourceEntry &entry) {
    return static_cast<size_t>(entry.data - whole.front().data) + m_dataOffset;
  };
  for (size_t n = 0; n < m_image.size(); ++n) {
    std::vector<standin::ResourceEntry> entries;
    if (!Parse(m_image, n, entries)) continue;
    // What is read is the whole entries before the cut, and the cut lies between two entries.
    size_t k = entries.size();
    // A shortened image cannot hold all entries. This has to be a fatal check, since whole[k]
    // below would otherwise run past the end.
    ASSERT_LT(k, whole.size()) << n;
    for (size_t i = 0; i < k; ++i) EXPECT_EQ(entries[i].size, whole[i].size) << n;
    // With no entry read there is no previous data end to compare with; the cut then lies before
    // or right after the format marker.
    if (k > 0) {
      EXPECT_GE(n, offsetOf(whole[k - 1]) + whole[k - 1].size);
    }
    // A header takes at least 32 bytes, so the cut must not reach into the next one. If data ends
    // at 70 and the next 32-byte header starts at 72 with its data at 104, cuts at 70, 71 and 72
    // pass both bounds and 73 fails this one.
    EXPECT_LE(n + 32, offsetOf(whole[k])) << n;
  }
}

TEST_F(ResourceImageTest, DamagedHeadersAreRefused) {
  struct Damage {
    const char *what;
    size_t offset;  // from the start of the first real entry
    DWORD value;
  };
  const DWORD size = static_cast<DWORD>(m_image.size());
  // Offset 0 is the data size, 4 the header size and 8 the start of the type. 0xFFFFFFF0 plus a
  // 32-byte header would wrap to 16 in 32-bit arithmetic and look small enough. 28 is below the
  // 32-byte minimum, and 54 is above it but leaves 2 when divided by 4.
  const Damage damages[] = {
      {"data beyond the end", 0, size},
      {"data size near 4 GiB", 0, 0xFFFFFFF0u},
      {"header beyond the end", 4, size},
      {"header too short", 4, 28},
      {"header not in whole double words", 4, 54},
      {"type name runs into the fixed fields", 8, 0x00410041},
  };
  for (const Damage &damage : damages) {
    std::vector<BYTE> image = m_image;
    PutDword(image, m_second + damage.offset, damage.value);
    if (damage.offset == 8) {
      // Replace the whole type name with letters, leaving no terminator before the fixed fields.
      DWORD headerSize = image[m_second + 4] | image[m_second + 5] << 8;
      // Writing the low byte is enough, since a 16-bit unit with a nonzero half is no terminator.
      // In a 32-byte header the letters go to 8, 10, 12 and 14, and the fixed fields from 16 to 31
      // stay as they were.
      for (size_t i = 8; i + 16 < headerSize; i += 2) image[m_second + i] = 'A';
    }
    std::vector<standin::ResourceEntry> entries;
    EXPECT_FALSE(Parse(image, image.size(), entries)) << damage.what;
    // Only the format marker precedes the damaged entry, and it yields no entry, so nothing may be
    // left in the list.
    EXPECT_TRUE(entries.empty());
  }
}

TEST_F(ResourceImageTest, AnyByteOfAHeaderMayBeWrong) {
  DWORD headerSize = m_image[m_second + 4] | m_image[m_second + 5] << 8;
  for (size_t i = 0; i < headerSize; ++i) {
    for (BYTE value : {BYTE{0x00}, BYTE{0x7F}, BYTE{0xFF}}) {
      std::vector<BYTE> image = m_image;
      image[m_second + i] = value;
      std::vector<standin::ResourceEntry> entries;
      Parse(image, image.size(), entries);  // refused or not, what it accepts lies within the image
    }
  }
}

// The results show the order of the checks: whose memory it is, then whether it parses, then
// whether that module has resources already. Each GetLastError must directly follow the call it
// belongs to.
TEST(ResourceRegistrationTest, RefusesWhatIsNoModulesImage) {
  static const BYTE kDamaged[] = {0, 0, 0, 0, 0x20, 0, 0, 0, 0xFF};
  static const BYTE kEmpty[] = {0};
  // The same bytes as kDamaged, but on the heap and so in no module; the address alone decides
  // here. In kDamaged itself the header claims 0x20 = 32 bytes where only 9 exist.
  std::vector<BYTE> heap(kDamaged, kDamaged + sizeof kDamaged);
  EXPECT_FALSE(StandinRegisterModuleResources(heap.data(), heap.size()));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_MOD_NOT_FOUND));
  EXPECT_FALSE(StandinRegisterModuleResources(kDamaged, sizeof kDamaged));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_DATA));
  // The executable registered its resources already.
  EXPECT_FALSE(StandinRegisterModuleResources(kEmpty, 0));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
  // The refused attempts must leave the executable's first registration in working order.
  EXPECT_NE(FindResourceA(nullptr, MAKEINTRESOURCE(101), RT_DIALOG), nullptr);
}

TEST(StandinHandleTest, ForeignHandlesAreRefused) {
  auto hForeign = reinterpret_cast<HMODULE>(0x1234);
  auto hResForeign = reinterpret_cast<HRSRC>(0x5678);
  EXPECT_EQ(FindResourceA(hForeign, MAKEINTRESOURCE(101), RT_DIALOG), nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
  EXPECT_EQ(LoadResource(nullptr, hResForeign), nullptr);
  EXPECT_EQ(SizeofResource(nullptr, hResForeign), 0u);
  char buffer[8];
  EXPECT_EQ(LoadStringA(hForeign, 1001, buffer, sizeof buffer), 0);
  EXPECT_EQ(GetModuleFileNameA(hForeign, buffer, sizeof buffer), 0u);
  EXPECT_EQ(GetProcAddress(hForeign, "TestModuleStaticState"), nullptr);
  EXPECT_FALSE(FreeLibrary(hForeign));
  // Here the module is a good one, the executable itself, so the missing buffer and the zero
  // length are what make the call return 0.
  EXPECT_EQ(LoadStringA(nullptr, 1001, nullptr, 8), 0);
  EXPECT_EQ(LoadStringA(nullptr, 1001, buffer, 0), 0);
}

TEST(StandinHandleTest, AnUnloadedModulesHandlesAreRefused) {
  HMODULE hModule = LoadLibraryA(ORVO_TEST_MODULE);
  ASSERT_NE(hModule, nullptr);
  // Strings are stored in blocks of 16, numbered from 1. 1001 / 16 + 1 is 63, the block for 992 to
  // 1007.
  HRSRC hStrings = FindResourceA(hModule, MAKEINTRESOURCE(1001 / 16 + 1), RT_STRING);
  ASSERT_NE(hStrings, nullptr);
  EXPECT_NE(LoadResource(hModule, hStrings), nullptr);
  // Ordinals find nothing natively.
  EXPECT_EQ(GetProcAddress(hModule, MAKEINTRESOURCE(1)), nullptr);
  // Gives back the reference taken by LoadLibraryA. From here on both handles are stale values,
  // kept to show that they are no longer accepted.
  ASSERT_TRUE(FreeLibrary(hModule));
  EXPECT_EQ(LoadResource(hModule, hStrings), nullptr);
  EXPECT_EQ(FindResourceA(hModule, MAKEINTRESOURCE(1001 / 16 + 1), RT_STRING), nullptr);
  EXPECT_EQ(GetProcAddress(hModule, "TestModuleStaticState"), nullptr);
}

TEST(StandinModuleTest, FileNames) {
  char szExe[PATH_MAX] = {};
  // readlink writes no terminator; the zeroed array and the one byte held back supply it.
  ASSERT_GT(readlink("/proc/self/exe", szExe, sizeof szExe - 1), 0);
  std::string exe = szExe;
  // The filling makes a missing terminator show. The module's path is read into this buffer too,
  // so it may be at most exe.size() + 7 characters long.
  std::vector<char> buffer(exe.size() + 8, 'x');
  EXPECT_EQ(GetModuleFileNameA(nullptr, buffer.data(), static_cast<DWORD>(buffer.size())), exe.size());
  EXPECT_EQ(std::string(buffer.data()), exe);
  // A buffer too small takes what fits, terminated.
  EXPECT_EQ(GetModuleFileNameA(nullptr, buffer.data(), 5), 5u);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INSUFFICIENT_BUFFER));
  EXPECT_EQ(std::string(buffer.data()), exe.substr(0, 4));

  HMODULE hModule = LoadLibraryA(ORVO_TEST_MODULE);
  ASSERT_NE(hModule, nullptr);
  DWORD n = GetModuleFileNameA(hModule, buffer.data(), static_cast<DWORD>(buffer.size()));
  EXPECT_EQ(std::string(buffer.data(), n), ORVO_TEST_MODULE);
  // Found by name it is the same module; GetModuleHandleA takes no reference, the Ex form
  // one unless told otherwise.
  EXPECT_EQ(GetModuleHandleA(ORVO_TEST_MODULE), hModule);
  HMODULE hCounted = nullptr;
  HMODULE hUncounted = nullptr;
  EXPECT_TRUE(GetModuleHandleExA(0, ORVO_TEST_MODULE, &hCounted));
  EXPECT_TRUE(GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT, ORVO_TEST_MODULE, &hUncounted));
  EXPECT_EQ(hCounted, hModule);
  EXPECT_EQ(hUncounted, hModule);
  // LoadLibraryA made the count 1 and the call with flag 0 made it 2, while the unchanged-count
  // flag added nothing. The first FreeLibrary leaves 1, so the name is still found; the second
  // leaves 0. hUncounted owns no reference and must not be freed.
  EXPECT_TRUE(FreeLibrary(hModule));
  EXPECT_EQ(GetModuleHandleA(ORVO_TEST_MODULE), hModule);
  EXPECT_TRUE(FreeLibrary(hCounted));
  EXPECT_EQ(GetModuleHandleA(ORVO_TEST_MODULE), nullptr);
}

TEST(StandinCodePageTest, CharactersWithoutACodeBecomeTheDefault) {
  BOOL bUsedDefault = FALSE;
  char bytes[8] = {};
  // The length 3 excludes the terminator, so none is written and the zeroed bytes array ends the
  // string for the comparison below.
  EXPECT_EQ(WideCharToMultiByte(CP_ACP, 0, reinterpret_cast<LPCWSTR>(u"a\u00E9b"), 3, bytes, sizeof bytes,
                                nullptr, &bUsedDefault),
            3);
  EXPECT_STREQ(bytes, "a?b");
  EXPECT_TRUE(bUsedDefault);
  // UTF-8 can encode every character, and the call fails when it is given a used-default pointer.
  EXPECT_EQ(WideCharToMultiByte(CP_UTF8, 0, reinterpret_cast<LPCWSTR>(u"a"), 1, bytes, sizeof bytes, nullptr,
                                &bUsedDefault),
            0);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
  // A size query for one letter would answer 1 if code page 1252 were supported, so 0 means
  // refusal.
  EXPECT_EQ(MultiByteToWideChar(1252, 0, "a", 1, nullptr, 0), 0);
}

}  // namespace
