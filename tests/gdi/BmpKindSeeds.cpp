// Writes every file of the bitmap table into a folder as table_<name>.bmp: the seeds of the fuzz
// target bmp. Usage: bmp_kind_seeds FOLDER (fuzz/corpus/bmp).
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "BmpKinds.h"

int main(int argc, char **argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: bmp_kind_seeds FOLDER\n");
    return 2;
  }
  for (const bmpkinds::Kind &kind : bmpkinds::Kinds()) {
    const std::filesystem::path path = std::filesystem::path(argv[1]) / ("table_" + kind.name + ".bmp");
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char *>(kind.file.data()), static_cast<std::streamsize>(kind.file.size()));
    if (!out.flush()) {
      std::fprintf(stderr, "bmp_kind_seeds: cannot write %s\n", path.string().c_str());
      return 1;
    }
  }
  return 0;
}
