// What the host needs of the system it runs on, one file per platform: its command line, where
// it lives, the conversions between the command line's UTF-8 and the plug-in's code page, and
// the file operations that the portable library cannot do safely. Paths are UTF-8.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

// The arguments after the program's name, as UTF-8 text.
std::vector<std::string> CommandArguments(int argc, char **argv);

// Directory of the running executable without a trailing separator, or "" when unknown.
std::string ExecutableDirectory();

// Writes UTF-8 text to standard output (bError false) or standard error. A console gets it as
// Unicode, which shows it whatever the console's code page; a file or a pipe gets the UTF-8
// bytes. False when not all of it got there.
bool WriteStandardText(bool bError, const std::string &strUtf8);

// Whether the plug-in's windows can be shown to a person: the stand-in has no screen, and a
// window there shows only as a scenario plays it.
bool HasScreen();

// LoadLibrary with a UTF-8 path; strReason gives the loader's own reason when it fails.
HMODULE LoadModule(const std::string &strPath, std::string &strReason);

// False when the text cannot be converted (malformed input, a character without a mapping).
bool Utf8ToCp932(const std::string &strUtf8, std::string &strCp932);
bool Cp932ToUtf8(const std::string &strCp932, std::string &strUtf8);

// Reads a whole regular file of at most nMaxBytes. It is opened without waiting for anything (a
// FIFO without a writer, a device) and refused unless it is a regular file; strReason says why.
bool ReadRegularFile(const std::string &strPath, size_t nMaxBytes, std::vector<unsigned char> &bytes,
                     std::string &strReason);

// Whether two paths name one file: the same file where both exist, else the same name in the
// same folder, compared as the file system compares names.
bool NameSameFile(const std::string &strA, const std::string &strB);

// The system's reason for the failure of the call just made, as UTF-8 text.
std::string LastSystemReason();
