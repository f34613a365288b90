/*
 * Reports failure at once, so the caller skips its FIFO cases.
 */
#include "Fifo.h"

bool MakeFifo(const std::filesystem::path &) { return false; }
