// What orvocal prints is UTF-8 on every platform; a message may repeat bytes from the command
// line that are none.
#pragma once

#include <string>

// The text with each byte that begins no well-formed UTF-8 sequence replaced by U+FFFD and line
// breaks by spaces, so that a message stays one readable line.
std::string MessageLine(const std::string &strText);
