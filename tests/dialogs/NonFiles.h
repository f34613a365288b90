// Names that open as no regular file where the system has them: devices, and a FIFO without a
// writer, whose opening would wait.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

// The FIFO, where there is one, is made in folder.
std::vector<std::string> NonFilePaths(const std::filesystem::path &folder);
