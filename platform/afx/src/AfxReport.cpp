#include "AfxReport.h"

#include <cstdio>
#include <mutex>
#include <set>
#include <string>

void AfxReportOnce(const char *pszWhat) {
  static std::mutex s_lock;
  static std::set<std::string> s_said;
  std::lock_guard<std::mutex> guard(s_lock);
  if (!s_said.insert(pszWhat).second) return;
  std::fprintf(stderr, "afx: %s\n", pszWhat);
}
