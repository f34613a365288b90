// orvocal_docs MANUAL_PAGE COMPLETION: writes the manual page and the bash completion from the
// command table, at build time, so that neither can drift from the commands' own help.
#include "BashCompletion.h"
#include "ManualPage.h"

#include <cstdio>
#include <fstream>

namespace {

bool WriteText(const char *pszPath, const std::string &strText) {
  std::ofstream file(pszPath, std::ios::binary | std::ios::trunc);
  file << strText;
  file.close();
  return static_cast<bool>(file);
}

}  // namespace

int main(int argc, char **argv) {
  if (argc != 3) {
    std::fputs("usage: orvocal_docs MANUAL_PAGE COMPLETION\n", stderr);
    return 2;
  }
  if (WriteText(argv[1], ManualPage()) && WriteText(argv[2], BashCompletion())) return 0;
  std::fprintf(stderr, "orvocal_docs: cannot write %s or %s\n", argv[1], argv[2]);
  return 1;
}
