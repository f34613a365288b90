// What orvocal prints is UTF-8 on every platform; a message may repeat bytes from the command
// line, a file or a scenario that are none, or that a terminal would act on.
#pragma once

#include <string>

// "\xHH", the form a byte that cannot be shown takes in everything orvocal prints.
std::string EscapedByte(unsigned char ch);

// The text with control characters (C0, DEL and C1: line breaks, ESC, BEL, NUL...) and each
// byte that begins no well-formed UTF-8 sequence written as \xHH, so that a message stays one
// readable line that does nothing to the terminal.
std::string MessageLine(const std::string &strText);
