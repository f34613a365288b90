// A FIFO, the file that makes a reader wait for a writer, where the system has them.
#pragma once

#include <filesystem>

// False where there are none (Windows) or it could not be made.
bool MakeFifo(const std::filesystem::path &path);
