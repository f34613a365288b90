// Writing a command's files all or nothing, in a scratch folder.
#include "OutputFiles.h"
#include "ScratchFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

namespace fs = std::filesystem;

namespace {

class OutputFilesTest : public ScratchFolderTest {
 protected:
  std::string PathOf(const std::string &strName) const { return (m_dir / strName).string(); }
  void Put(const std::string &strName, const std::string &strText) const {
    std::ofstream(m_dir / strName, std::ios::binary) << strText;
  }
  // Every name in the folder with its text; folders as "<folder>".
  std::map<std::string, std::string> Contents() const {
    std::map<std::string, std::string> contents;
    for (const fs::directory_entry &entry : fs::directory_iterator(m_dir)) {
      std::ifstream file(entry.path(), std::ios::binary);
      contents[entry.path().filename().string()] =
          entry.is_directory() ? "<folder>"
                               : std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }
    return contents;
  }
  std::vector<OutputFile> Outputs(const std::string &strFirst, const std::string &strSecond) const {
    return {{"--first", PathOf(strFirst), {'n', 'e', 'w', '1'}}, {"--second", PathOf(strSecond), {'n', 'e', 'w', '2'}}};
  }
};

TEST_F(OutputFilesTest, EveryFileTakesItsNameOnlyOnCommit) {
  Put("a", "old");
  OutputFiles files(Outputs("a", "b"));
  std::string strError;
  ASSERT_TRUE(files.Stage(strError)) << strError;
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
    EXPECT_EQ(Contents().size(), 2u);
  }
  EXPECT_TRUE(Contents().empty());
}

// The second output cannot take its name (a folder took it after the check): the first one,
// committed already, gets back what it held, or goes when it held nothing.
TEST_F(OutputFilesTest, AFailedCommitGivesTheEarlierTargetsBack) {
  for (const bool bFirstExisted : {true, false}) {
    fs::remove_all(m_dir);
    fs::create_directory(m_dir);
    if (bFirstExisted) Put("a", "old");
    const std::map<std::string, std::string> before = Contents();
    OutputFiles files(Outputs("a", "b"));
    std::string strError;
    ASSERT_TRUE(files.Stage(strError)) << strError;
    fs::create_directory(m_dir / "b");
    Put("b/inside", "");
    EXPECT_FALSE(files.Commit(strError));
    EXPECT_NE(strError.find(PathOf("b")), std::string::npos) << strError;
    std::map<std::string, std::string> expected = before;
    expected["b"] = "<folder>";
    EXPECT_EQ(Contents(), expected) << "the first target existed: " << bFirstExisted;
  }
}

// A name as long as the folder takes leaves no room for anything added to it.
TEST_F(OutputFilesTest, NamesAsLongAsTheFolderTakesCanBeWritten) {
  const std::string strLong = std::string(250, 'n') + ".png";
  Put(strLong, "old");
  if (Contents().count(strLong) == 0) GTEST_SKIP() << "the folder takes no name this long";
  std::string strError;
  ASSERT_TRUE(WriteOutputFiles(Outputs(strLong, "b"), strError)) << strError;
  EXPECT_EQ(Contents(), (std::map<std::string, std::string>{{strLong, "new1"}, {"b", "new2"}}));
}

TEST_F(OutputFilesTest, TwoNamesOfOneFileAreRefusedBeforeWriting) {
  Put("a", "old");
  fs::create_directory(m_dir / "sub");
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
  EXPECT_TRUE(OutputFiles(Outputs("a", "sub/a")).Check(strError)) << strError;

  // Names that differ in case alone are one file exactly where the file system says so.
  const bool bCaseBlind = fs::exists(m_dir / "A");
  for (const auto &[strFirst, strSecond] : {std::pair<std::string, std::string>{"a", "A"}, {"new", "NEW"}})
    EXPECT_EQ(OutputFiles(Outputs(strFirst, strSecond)).Check(strError), !bCaseBlind) << strFirst << " and " << strSecond;
}

}  // namespace
