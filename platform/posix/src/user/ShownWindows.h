// The record of what message boxes and common dialogs showed, for tests.
#pragma once
#include <standin/standin.h>

#include <string>

namespace standin::user {

void RecordShown(const StandinShownWindow &shown);

// Copies text into a record's field, cut to fit and terminated.
template <size_t N>
void CopyField(char (&field)[N], const std::string &text) {
  const size_t n = text.size() < N ? text.size() : N - 1;
  text.copy(field, n);
  field[n] = '\0';
}

}  // namespace standin::user
