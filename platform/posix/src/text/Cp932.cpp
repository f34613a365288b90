// The code page is read from iconv once into tables, so decoding is a lookup per character and
// never depends on how iconv reports a bad sequence.
#include "text/Cp932.h"

#include <iconv.h>

#include <array>
#include <cstdint>
#include <memory>

namespace standin::text {
namespace {

constexpr int kLeadCount = (0x9F - 0x81 + 1) + (0xFC - 0xE0 + 1);

int LeadSlot(unsigned char lead) { return lead <= 0x9F ? lead - 0x81 : lead - 0xE0 + (0x9F - 0x81 + 1); }

struct Cp932Tables {
  std::array<char32_t, 256> single{};
  std::array<std::array<char32_t, 256>, kLeadCount> pairs{};
};

// One character through iconv; kReplacementChar when iconv has none for these bytes.
char32_t ConvertOne(iconv_t cd, const unsigned char *bytes, size_t count) {
  char in[2] = {static_cast<char>(bytes[0]), count > 1 ? static_cast<char>(bytes[1]) : '\0'};
  unsigned char out[8] = {};
  char *pIn = in;
  char *pOut = reinterpret_cast<char *>(out);
  size_t inLeft = count;
  size_t outLeft = sizeof out;
  iconv(cd, nullptr, nullptr, nullptr, nullptr);
  size_t rc = iconv(cd, &pIn, &inLeft, &pOut, &outLeft);
  // Exactly one code point for all the bytes, else the bytes are no character.
  if (rc == static_cast<size_t>(-1) || inLeft != 0 || sizeof out - outLeft != 4) return kReplacementChar;
  return static_cast<char32_t>(out[0] | out[1] << 8 | out[2] << 16 | static_cast<uint32_t>(out[3]) << 24);
}

std::unique_ptr<Cp932Tables> BuildTables() {
  auto tables = std::make_unique<Cp932Tables>();
  tables->single.fill(kReplacementChar);
  for (auto &row : tables->pairs) row.fill(kReplacementChar);
  iconv_t cd = iconv_open("UTF-32LE", "CP932");
  if (cd == reinterpret_cast<iconv_t>(-1)) {
    for (int b = 0; b < 0x80; ++b) tables->single[b] = static_cast<char32_t>(b);
    return tables;
  }
  for (int b = 0; b < 256; ++b) {
    unsigned char byte = static_cast<unsigned char>(b);
    if (IsCp932LeadByte(byte)) {
      for (int t = 0; t < 256; ++t) {
        const unsigned char pair[2] = {byte, static_cast<unsigned char>(t)};
        tables->pairs[LeadSlot(byte)][t] = ConvertOne(cd, pair, 2);
      }
    } else {
      tables->single[b] = ConvertOne(cd, &byte, 1);
    }
  }
  iconv_close(cd);
  return tables;
}

const Cp932Tables &Tables() {
  static const std::unique_ptr<Cp932Tables> tables = BuildTables();
  return *tables;
}

void AppendUtf8(char32_t cp, std::string &out) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

}  // namespace

bool IsCp932LeadByte(unsigned char byte) {
  return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

void DecodeCp932(const char *text, size_t length, std::vector<char32_t> &out) {
  const Cp932Tables &tables = Tables();
  const auto *bytes = reinterpret_cast<const unsigned char *>(text);
  for (size_t i = 0; i < length; ++i) {
    unsigned char byte = bytes[i];
    if (!IsCp932LeadByte(byte)) {
      out.push_back(tables.single[byte]);
    } else if (i + 1 < length) {
      out.push_back(tables.pairs[LeadSlot(byte)][bytes[++i]]);
    } else {
      out.push_back(kReplacementChar);
    }
  }
}

std::string Utf8FromCp932(const char *text, size_t length) {
  std::vector<char32_t> codePoints;
  DecodeCp932(text, length, codePoints);
  std::string utf8;
  for (char32_t cp : codePoints) AppendUtf8(cp, utf8);
  return utf8;
}

}  // namespace standin::text
