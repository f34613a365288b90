/*
 * Supplies a Flush that does nothing and two Seek shortcuts.
 */
#include "afx/CFile.h"

CFile::CFile() = default;

CFile::~CFile() = default;

void CFile::Flush() {}

ULONG_PTR CFile::SeekToBegin() { return Seek(0, begin); }

ULONG_PTR CFile::SeekToEnd() { return Seek(0, end); }
