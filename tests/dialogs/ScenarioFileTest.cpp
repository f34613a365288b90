// Scenario files are read as every other input: regular files only, opened without waiting,
// within their bound, and refused at their first bad line.
#include <gtest/gtest.h>

#include "scripteduser/Scenario.h"

#include "NonFiles.h"
#include "TempPath.h"

#include <filesystem>
#include <fstream>
#include <string>

namespace {

class ScenarioFile : public ::testing::Test {
 protected:
  void SetUp() override { std::filesystem::create_directory(m_folder); }
  void TearDown() override { std::filesystem::remove_all(m_folder); }

  std::string Write(const std::string &strName, const std::string &strText) {
    const std::filesystem::path path = m_folder / strName;
    std::ofstream(path, std::ios::binary) << strText;
    return path.string();
  }

  const std::filesystem::path m_folder = UniqueTempPath("orvo_scenarios", "");
};

std::string Repeat(const std::string &strLine, size_t nTimes) {
  std::string strText;
  strText.reserve(strLine.size() * nTimes);
  for (size_t i = 0; i < nTimes; ++i) strText += strLine;
  return strText;
}

TEST_F(ScenarioFile, OnlyRegularFilesAreRead) {
  std::vector<std::string> paths = NonFilePaths(m_folder);
  paths.push_back(m_folder.string());
  for (const std::string &strPath : paths) {
    Scenario scenario;
    std::string strError;
    EXPECT_FALSE(LoadScenario(strPath, scenario, strError)) << strPath;
    EXPECT_EQ(strError, strPath + ": cannot be opened as a regular file");
  }
  const std::string strMissing = (m_folder / "missing.txt").string();
  Scenario scenario;
  std::string strError;
  EXPECT_FALSE(LoadScenario(strMissing, scenario, strError));
  EXPECT_EQ(strError, strMissing + ": no such file");
}

// Lines of 7 bytes cross the reads' boundaries; the file fills the bound to the byte.
TEST_F(ScenarioFile, ReadsUpToItsBoundAndNoFurther) {
  const std::string strFull = Repeat("cancel\n", kScenarioMaxBytes / 7) + Repeat("#", kScenarioMaxBytes % 7);
  ASSERT_EQ(strFull.size(), kScenarioMaxBytes);
  Scenario scenario;
  std::string strError;
  ASSERT_TRUE(LoadScenario(Write("full.txt", strFull), scenario, strError)) << strError;
  ASSERT_EQ(scenario.StepCount(), kScenarioMaxBytes / 7);
  for (size_t nStep : {size_t{0}, size_t{9362}, kScenarioMaxBytes / 7 - 1}) {
    EXPECT_EQ(scenario.Step(nStep).nLine, static_cast<int>(nStep) + 1);
    EXPECT_EQ(scenario.Step(nStep).words, std::vector<std::string>{"cancel"});
  }

  const std::string strOver = Write("over.txt", strFull + "\n");
  EXPECT_FALSE(LoadScenario(strOver, scenario, strError));
  EXPECT_EQ(strError, strOver + ": larger than 1048576 bytes");
}

// A bad line is told as soon as it is read, however long the rest of the file.
TEST_F(ScenarioFile, TheFirstBadLineIsToldBeforeTheRestIsRead) {
  const std::string strPath = Write("bad.txt", "ok\n# note\nclick 65537\ndance\n" + Repeat("ok\n", 3 << 20));
  Scenario scenario;
  std::string strError;
  EXPECT_FALSE(LoadScenario(strPath, scenario, strError));
  EXPECT_EQ(strError, strPath + ":3: no control id (1 to 65535, decimal or 0x hexadecimal): \"65537\"");
}

}  // namespace
