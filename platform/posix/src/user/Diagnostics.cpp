/*
 * Prints a line to stderr the first time its exact text comes up; the specific reporters all go
 * through one function and so share its switch and its set of texts.
 */
#include "user/Diagnostics.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <set>
#include <string>

namespace standin::user {

namespace {

bool Enabled() {
  // The environment is read at the first report only; later changes have no effect.
  static const bool enabled = [] {
    const char *value = std::getenv("ORVOCAL_STANDIN_REPORT");
    return value && *value && std::strcmp(value, "0") != 0;
  }();
  return enabled;
}

}  // namespace

void ReportOnce(const char *format, ...) {
  if (!Enabled()) return;
  char text[256];
  va_list args;
  va_start(args, format);
  std::vsnprintf(text, sizeof text, format, args);
  va_end(args);
  static std::mutex lock;
  static std::set<std::string> said;
  std::lock_guard<std::mutex> guard(lock);
  // Texts are compared as cut to 255 bytes. After 4096 different ones nothing more is printed,
  // which bounds the set.
  if (said.size() >= 4096 || !said.insert(text).second) return;
  std::fprintf(stderr, "stand-in: %s\n", text);
}

void ReportUnhandledMessage(const char *className, UINT uMsg) {
  ReportOnce("%s does not handle message 0x%04x", className, uMsg);
}

void ReportUnhandledStyle(const char *className, DWORD bits) {
  if (bits) ReportOnce("%s does not implement style bits 0x%08x", className, static_cast<unsigned>(bits));
}

void ReportSwallowedException(const char *what) noexcept {
  // Building the string or growing the set can throw, which would end the process if it left a
  // noexcept function.
  try {
    ReportOnce("a window procedure answered 0 for an exception: %s", what ? what : "not a standard exception");
  } catch (...) {
    // Nothing more can be said.
  }
}

}  // namespace standin::user
