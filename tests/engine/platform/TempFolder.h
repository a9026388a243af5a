/*
 * Gives each gtest test an empty directory under the system's temporary path and deletes it when
 * the test ends. SetUp derives the path from the process id and the test's own names, and the
 * helpers read and write whole files in binary so that tests can compare exact bytes.
 */
#pragma once
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <unistd.h>

namespace PlatformTests {

// A fresh folder of the test's own, removed afterwards.
class TempFolder : public ::testing::Test {
protected:
  void SetUp() override {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    // The process id keeps parallel runs apart; suite and test name keep the tests of one process
    // apart.
    _dir = std::filesystem::temp_directory_path() /
           ("driller-platform-" + std::to_string(::getpid()) + "-" + test->test_suite_name() + "-" + test->name());
    // Clears what an aborted run with the same process id may have left, which would otherwise
    // show up in Names().
    std::filesystem::remove_all(_dir);
    std::filesystem::create_directories(_dir);
  }
  void TearDown() override { std::filesystem::remove_all(_dir); }

  static std::string ReadText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }
  static void WriteText(const std::filesystem::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
  }
  // Every name in the folder, sorted, to show what a call left behind.
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(_dir)) names.push_back(entry.path().filename());
    // directory_iterator promises no order, so a comparison with a fixed list needs the sort.
    std::sort(names.begin(), names.end());
    return names;
  }

  std::filesystem::path _dir;
};

} // namespace PlatformTests
