// Writing a command's files all or nothing, in a scratch folder.
#include "OutputFiles.h"
#include "ScratchFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <atomic>
#include <climits>
#include <map>
#include <mutex>
#include <set>
#include <thread>

namespace fs = std::filesystem;

namespace {

// Each test's files sit under m_dir, which starts out empty, so a test can compare Contents() with
// a whole map: a staged file left behind shows up as an extra entry.
class OutputFilesTest : public ScratchFolderTest {
 protected:
  std::string PathOf(const std::string &strName) const { return (m_dir / strName).string(); }
  void Put(const std::string &strName, const std::string &strText) const {
    std::ofstream(m_dir / strName, std::ios::binary) << strText;
  }
  // Every name in the folder with its text; folders as "<folder>".
  std::map<std::string, std::string> Contents() const {
    std::map<std::string, std::string> contents;
    // The iterator does not descend, so a file inside a subfolder is not listed; only its folder
    // is.
    for (const fs::directory_entry &entry : fs::directory_iterator(m_dir)) {
      std::ifstream file(entry.path(), std::ios::binary);
      contents[entry.path().filename().string()] =
          entry.is_directory() ? "<folder>"
                               : std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }
    return contents;
  }
  std::vector<OutputFile> Outputs(const std::string &strFirst, const std::string &strSecond) const {
    // The two texts differ, so outputs swapped between the targets would show.
    return {{"--first", PathOf(strFirst), {'n', 'e', 'w', '1'}}, {"--second", PathOf(strSecond), {'n', 'e', 'w', '2'}}};
  }
};

TEST_F(OutputFilesTest, EveryFileTakesItsNameOnlyOnCommit) {
  Put("a", "old");
  OutputFiles files(Outputs("a", "b"));
  std::string strError;
  ASSERT_TRUE(files.Stage(strError)) << strError;
  // Indexing adds an empty entry for a missing name, though only to the temporary map; hence
  // count() for "b", which must not exist yet.
  EXPECT_EQ(Contents()["a"], "old");
  EXPECT_EQ(Contents().count("b"), 0u);
  ASSERT_TRUE(files.Commit(strError)) << strError;
  EXPECT_EQ(Contents(), (std::map<std::string, std::string>{{"a", "new1"}, {"b", "new2"}}));
}

TEST_F(OutputFilesTest, StagedFilesGoWhenNoCommitFollows) {
  {
    OutputFiles files(Outputs("a", "b"));
    std::string strError;
    ASSERT_TRUE(files.Stage(strError)) << strError;
    // Neither target existed before, so these two entries are the staged files. Leaving the block
    // destroys files, which has to remove both.
    EXPECT_EQ(Contents().size(), 2u);
  }
  EXPECT_TRUE(Contents().empty());
}

// The second output cannot take its name (a folder took it after the check): the first one,
// committed already, gets back what it held, or goes when it held nothing.
TEST_F(OutputFilesTest, AFailedCommitGivesTheEarlierTargetsBack) {
  for (const bool bFirstExisted : {true, false}) {
    // Both rounds share m_dir, so the second must not see what the first left in it.
    fs::remove_all(m_dir);
    fs::create_directory(m_dir);
    if (bFirstExisted) Put("a", "old");
    const std::map<std::string, std::string> before = Contents();
    OutputFiles files(Outputs("a", "b"));
    std::string strError;
    ASSERT_TRUE(files.Stage(strError)) << strError;
    // Made only after Stage has succeeded, so that the failure falls in Commit.
    fs::create_directory(m_dir / "b");
    Put("b/inside", "");
    EXPECT_FALSE(files.Commit(strError));
    EXPECT_NE(strError.find(PathOf("b")), std::string::npos) << strError;
    // In the round without an old "a", before is empty, so the folder "b" alone may remain and the
    // committed "a" must be gone.
    std::map<std::string, std::string> expected = before;
    expected["b"] = "<folder>";
    EXPECT_EQ(Contents(), expected) << "the first target existed: " << bFirstExisted;
  }
}

// A name as long as the folder takes leaves no room for anything added to it.
TEST_F(OutputFilesTest, NamesAsLongAsTheFolderTakesCanBeWritten) {
  // 254 characters, one short of the 255 that common file systems allow in a name.
  const std::string strLong = std::string(250, 'n') + ".png";
  Put(strLong, "old");
  // Put reports no failure, so the listing shows whether the name was accepted.
  if (Contents().count(strLong) == 0) GTEST_SKIP() << "the folder takes no name this long";
  std::string strError;
  ASSERT_TRUE(WriteOutputFiles(Outputs(strLong, "b"), strError)) << strError;
  EXPECT_EQ(Contents(), (std::map<std::string, std::string>{{strLong, "new1"}, {"b", "new2"}}));
}

// The longest paths the system takes: names beside the target are reached from its folder, so
// they never make a path longer than the target's own.
TEST_F(OutputFilesTest, TargetsOfTheLongestPathsCanBeReplaced) {
  // With a PATH_MAX of 4096 the lengths are 4087 and 4095; at 4088 or below both values are equal
  // and the set leaves one round.
  for (const size_t nLength : std::set<size_t>{std::min<size_t>(4087, PATH_MAX - 1), PATH_MAX - 1}) {
    // Each step adds a separator and 200 characters, and only while at least 8 remain for the file
    // name. From a folder of 40 characters and a length of 4095, 20 steps reach 4060, leaving 4095
    // - 4061 = 34 for the name.
    fs::path folder = m_dir / ("deep" + std::to_string(nLength));
    while (folder.string().size() + 1 + 200 + 1 + 8 <= nLength) folder /= std::string(200, 'd');
    // The min keeps the unsigned subtraction from wrapping when the folder is already too long;
    // the name length is then 0 and the test skips.
    const size_t nName = nLength - std::min(nLength, folder.string().size() + 1);
    const std::string strTarget = (folder / (std::string(nName > 4 ? nName - 4 : 0, 't') + ".png")).string();
    std::error_code error;
    if (nName < 8 || !fs::create_directories(folder, error))
      GTEST_SKIP() << "the system makes no folder this deep: " << error.message();
    ASSERT_EQ(strTarget.size(), nLength);
    std::ofstream(strTarget, std::ios::binary) << "old";
    std::string strError;
    std::vector<OutputFile> outputs = {{"--first", strTarget, {'n', 'e', 'w', '1'}},
                                       {"--second", (folder / "u").string(), {'n', 'e', 'w', '2'}}};
    ASSERT_TRUE(WriteOutputFiles(std::move(outputs), strError)) << nLength << ": " << strError;
    std::ifstream file(strTarget, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()), "new1");
    // Exactly the target and "u", so no helper name survives in the folder.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 2) << "nothing left beside";
  }
}

TEST_F(OutputFilesTest, TwoNamesOfOneFileAreRefusedBeforeWriting) {
  Put("a", "old");
  fs::create_directory(m_dir / "sub");
  // The last two pairs name a file that does not exist yet, so comparing existing files alone
  // would not catch them. "sub" has to exist for "sub/.." to lead anywhere.
  const std::vector<std::pair<std::string, std::string>> sameFile = {
      {"a", "a"}, {"a", "./a"}, {"a", "sub/../a"}, {"new", "./new"}, {"new", "sub/../new"},
  };
  for (const auto &[strFirst, strSecond] : sameFile) {
    OutputFiles files(Outputs(strFirst, strSecond));
    std::string strError;
    EXPECT_FALSE(files.Stage(strError)) << strFirst << " and " << strSecond;
    EXPECT_EQ(strError, "--first and --second name the same file");
  }
  EXPECT_EQ(Contents(), (std::map<std::string, std::string>{{"a", "old"}, {"sub", "<folder>"}}));
  std::string strError;
  // The same last name in another folder is a different file.
  EXPECT_TRUE(OutputFiles(Outputs("a", "sub/a")).Check(strError)) << strError;

  // Names that differ in case alone are one file exactly where the file system says so.
  const bool bCaseBlind = fs::exists(m_dir / "A");
  // Only "a" was written, so finding "A" means case is ignored. The second pair asks the same of
  // names that do not exist yet.
  for (const auto &[strFirst, strSecond] : {std::pair<std::string, std::string>{"a", "A"}, {"new", "NEW"}})
    EXPECT_EQ(OutputFiles(Outputs(strFirst, strSecond)).Check(strError), !bCaseBlind) << strFirst << " and " << strSecond;
}

}  // namespace

namespace {

// What the staging needs of a folder: a taken name told from a file that is gone.
TEST_F(OutputFilesTest, FolderTellsATakenNameFromAGoneFile) {
  Put("a", "old");
  Put("b", "");
  OutputFolder folder;
  std::string strName, strReason;
  ASSERT_TRUE(folder.Open(PathOf("a"), strName, strReason)) << strReason;
  EXPECT_EQ(strName, "a");
  struct Case {
    const char *pszFrom, *pszTo;
    bool bOk, bNameTaken, bGone;
  };
  // The cases run in order on one folder: "c" is still free for the third because the second
  // fails.
  for (const Case &c : {Case{"a", "b", false, true, false}, Case{"gone", "c", false, false, true},
                        Case{"a", "c", true, false, false}}) {
    // Both start as true, so AddName has to clear them as well as set them.
    bool bNameTaken = true, bGone = true;
    EXPECT_EQ(folder.AddName(c.pszFrom, c.pszTo, bNameTaken, bGone, strReason), c.bOk) << c.pszFrom << " " << c.pszTo;
    EXPECT_EQ(bNameTaken, c.bNameTaken) << c.pszFrom << " " << c.pszTo;
    EXPECT_EQ(bGone, c.bGone) << c.pszFrom << " " << c.pszTo;
  }
  // "a" stays beside "c", so the name is added rather than moved, and the taken "b" keeps its
  // empty text.
  EXPECT_EQ(Contents(), (std::map<std::string, std::string>{{"a", "old"}, {"b", ""}, {"c", "old"}}));
  EXPECT_TRUE(folder.Holds("c"));
  EXPECT_FALSE(folder.Holds("gone"));
  // None of these ends in a file's own name; PathOf("") is the folder with a trailing separator.
  for (const char *pszBad : {"", "sub/", "."})
    EXPECT_FALSE(OutputFolder().Open(PathOf(pszBad), strName, strReason)) << pszBad;
  EXPECT_FALSE(OutputFolder().Open(PathOf("missing/a"), strName, strReason));
}

class OutputFilesRaceTest : public OutputFilesTest {};

// The threads only record failures; the expectations run on the test's thread after the joins.
TEST_F(OutputFilesRaceTest, ConcurrentWritersOfOneTargetAllSucceed) {
  constexpr int kWriters = 60;
  constexpr int kRounds = 20;
  std::vector<std::thread> writers;
  std::atomic<int> nFailures{0};
  std::mutex mutex;
  std::string strFirstError;
  for (int i = 0; i < kWriters; ++i) {
    // i is copied because the loop changes it while threads run; the rest is shared by reference
    // and outlives them through the joins.
    writers.emplace_back([&, i] {
      for (int nRound = 0; nRound < kRounds; ++nRound) {
        std::string strError;
        std::vector<OutputFile> outputs = {{"--output", PathOf("same"), {static_cast<unsigned char>(i)}}};
        if (!WriteOutputFiles(std::move(outputs), strError)) {
          ++nFailures;
          std::lock_guard<std::mutex> lock(mutex);
          if (strFirstError.empty()) strFirstError = strError;
        }
      }
    });
  }
  for (std::thread &writer : writers) writer.join();
  EXPECT_EQ(nFailures, 0) << strFirstError;
  // Which writer came last is open, so only the number of entries is checked: 1200 writes leave no
  // staged file.
  EXPECT_EQ(Contents().size(), 1u);
}

}  // namespace
