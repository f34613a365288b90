// Starting a program as a separate process, the way a user starts it from a shell.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

constexpr int kKillAfterSeconds = 60;

// Runs strProgram with args (UTF-8) in dir, its standard output and error going to the files
// out and err, and waits for it to end, kKillAfterSeconds at most, so that a program that hangs
// fails its test. Returns its exit code, or -1 when it could not be started or did not end by
// itself in time.
int RunProgram(const std::string &strProgram, const std::vector<std::string> &args, const std::filesystem::path &dir,
               const std::filesystem::path &out, const std::filesystem::path &err);
// The same with standard input read from the file in.
int RunProgram(const std::string &strProgram, const std::vector<std::string> &args, const std::filesystem::path &dir,
               const std::filesystem::path &in, const std::filesystem::path &out, const std::filesystem::path &err);
