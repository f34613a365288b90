// Inputs and outputs that are streams rather than files: standard input and output, devices
// and FIFOs. They are read and written as they come, never staged. One file per platform; paths
// are UTF-8.
#pragma once

#include <string>
#include <vector>

enum class TargetKind {
  kFile,    // nothing yet, or a regular file: staged beside it
  kStream,  // a character device or a FIFO: written directly
  kOther,   // a folder, a block device, ...: refused
};

// What the path names now, links followed.
TargetKind KindOfTarget(const std::string &strPath);

// Opens the device or FIFO for writing (a FIFO waits for its reader, as for any writer) and
// writes all the bytes.
bool WriteToStream(const std::string &strPath, const std::vector<unsigned char> &bytes, std::string &strReason);

// Whether standard output is a terminal, which a picture would garble.
bool StandardOutputIsTerminal();

// The bytes as they are, past any translation of line ends, after what was printed before.
bool WriteStandardOutput(const std::vector<unsigned char> &bytes, std::string &strReason);

// Standard input to its end, as bytes; refused once it holds more than nMaxBytes.
bool ReadStandardInput(size_t nMaxBytes, std::vector<unsigned char> &bytes, std::string &strReason);
