// A new, empty folder of a test's own under the system's temporary folder, removed with
// everything in it at the end of the test.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>

class ScratchFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::random_device random;
    for (int nTry = 0; nTry < 100 && m_dir.empty(); ++nTry) {
      std::filesystem::path dir = std::filesystem::temp_directory_path() / ("orvocal-test-" + std::to_string(random()));
      if (std::filesystem::create_directory(dir)) m_dir = dir;
    }
    ASSERT_FALSE(m_dir.empty());
  }
  void TearDown() override {
    if (!m_dir.empty()) std::filesystem::remove_all(m_dir);
  }

  std::filesystem::path m_dir;
};
