#include "codepages/Cp932.h"

#include "Cp932Table.h"

#include <array>
#include <cstdint>

namespace codepages {
namespace {

constexpr char16_t kHalfWidthFirst = 0xFF61;  // byte 0xA1
constexpr char16_t kHalfWidthLast = 0xFF9F;   // byte 0xDF
constexpr char16_t kUserAreaFirst = 0xE000;   // pair 0xF0 0x40

bool IsUserAreaLead(unsigned char lead) { return lead >= 0xF0 && lead <= 0xF9; }

// The trail byte's place in a row, -1 for a byte that never ends a pair.
int TrailIndex(unsigned char trail) {
  if (trail < 0x40 || trail == 0x7F || trail > 0xFC) return -1;
  return trail < 0x7F ? trail - 0x40 : trail - 0x41;
}

unsigned char TrailAt(int index) { return static_cast<unsigned char>(index < 0x3F ? 0x40 + index : 0x41 + index); }

const Cp932Row *RowOf(unsigned char lead) {
  static const std::array<const Cp932Row *, 256> rows = [] {
    std::array<const Cp932Row *, 256> byLead{};
    for (int i = 0; i < kCp932RowCount; ++i) byLead[kCp932Rows[i].lead] = &kCp932Rows[i];
    return byLead;
  }();
  return rows[lead];
}

// 0 where the pair is no character.
char16_t PairChar(unsigned char lead, unsigned char trail) {
  const int index = TrailIndex(trail);
  if (index < 0) return 0;
  if (IsUserAreaLead(lead)) return static_cast<char16_t>(kUserAreaFirst + (lead - 0xF0) * kCp932TrailCount + index);
  const Cp932Row *row = RowOf(lead);
  return row != nullptr ? row->trails[index] : 0;
}

// Where a character has two codes, the system writes the one of the older set: the JIS rows
// first, then NEC's row 13, then IBM's extensions, NEC's copy of IBM's extensions last.
int Preference(unsigned char lead) {
  if (lead == 0x87) return 1;
  if (lead >= 0xFA) return 2;
  if (lead == 0xED || lead == 0xEE) return 3;
  return 0;
}

constexpr int kPreferences = 4;

// Characters that Unicode spells apart from the code page's own choice; they are written as the
// look-alike the code page has, and never come back from decoding.
struct LookAlike {
  char16_t ch;
  uint16_t code;
};
constexpr LookAlike kLookAlikes[] = {
    {0x00A2, 0x8191}, {0x00A3, 0x8192}, {0x00A5, 0x5C},   {0x00AC, 0x81CA}, {0x2014, 0x815C},
    {0x2016, 0x8161}, {0x203E, 0x7E},   {0x2212, 0x817C}, {0x301C, 0x8160},
};

// The code of every character from 0x80 up: a byte below 0x100, a pair as lead * 256 + trail,
// 0 for none. Built once in place, without the heap.
struct EncodeTable {
  EncodeTable() {
    for (int preference = 0; preference < kPreferences; ++preference) {
      for (int i = 0; i < kCp932RowCount; ++i) {
        const Cp932Row &row = kCp932Rows[i];
        if (Preference(row.lead) != preference) continue;
        for (int index = 0; index < kCp932TrailCount; ++index) {
          const char16_t ch = row.trails[index];
          if (ch != 0 && codes[ch] == 0) codes[ch] = static_cast<uint16_t>(row.lead << 8 | TrailAt(index));
        }
      }
    }
    for (unsigned lead = 0xF0; lead <= 0xF9; ++lead) {
      for (int index = 0; index < kCp932TrailCount; ++index) {
        codes[PairChar(static_cast<unsigned char>(lead), TrailAt(index))] = static_cast<uint16_t>(lead << 8 | TrailAt(index));
      }
    }
    for (const LookAlike &lookAlike : kLookAlikes) {
      if (codes[lookAlike.ch] == 0) codes[lookAlike.ch] = lookAlike.code;
    }
  }
  std::array<uint16_t, 0x10000> codes{};
};

}  // namespace

Cp932Char DecodeCp932Char(const char *text, size_t length) {
  const auto lead = static_cast<unsigned char>(text[0]);
  if (!IsCp932LeadByte(lead)) {
    if (lead < 0x80) return {lead, 1, true};
    if (lead >= 0xA1 && lead <= 0xDF) return {static_cast<char16_t>(kHalfWidthFirst + (lead - 0xA1)), 1, true};
    return {kCp932Replacement, 1, false};
  }
  if (length < 2) return {kCp932Replacement, 1, false};
  const char16_t ch = PairChar(lead, static_cast<unsigned char>(text[1]));
  return ch != 0 ? Cp932Char{ch, 2, true} : Cp932Char{kCp932Replacement, 2, false};
}

int EncodeCp932Char(char16_t ch, char bytes[2]) {
  if (ch < 0x80) {
    bytes[0] = static_cast<char>(ch);
    return 1;
  }
  if (ch >= kHalfWidthFirst && ch <= kHalfWidthLast) {
    bytes[0] = static_cast<char>(0xA1 + (ch - kHalfWidthFirst));
    return 1;
  }
  static const EncodeTable table;
  const uint16_t code = table.codes[ch];
  if (code == 0) return 0;
  if (code < 0x100) {
    bytes[0] = static_cast<char>(code);
    return 1;
  }
  bytes[0] = static_cast<char>(code >> 8);
  bytes[1] = static_cast<char>(code & 0xFF);
  return 2;
}

}  // namespace codepages
