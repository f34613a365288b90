/*
 * Creates an owner-only FIFO; an existing path makes it fail.
 */
#include "Fifo.h"

#include <sys/stat.h>

bool MakeFifo(const std::filesystem::path &path) { return mkfifo(path.c_str(), 0600) == 0; }
