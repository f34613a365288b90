/*
 * Fills the settings record from the fixed 180-byte layout, for bytes that hold no settings
 * stream. ReadStreamOrLegacy tries the stream first and falls back to ReadLegacyBlock, where a
 * small reader walks the bytes in stored order, so each read's position depends on all the reads
 * before it.
 */
#include "settings/LegacyBlock.h"

#include <cstring>

namespace {

// Little-endian fields one after another.
class CLegacyReader {
 public:
  explicit CLegacyReader(const BYTE *pNext) : m_pNext(pNext) {}

  template <typename T>
  void Read(T &value) {
    // Enumerations, flags and colours all take four bytes here; a member of another size would
    // shift every later field.
    static_assert(sizeof(T) == 4);
    const DWORD dwValue = static_cast<DWORD>(m_pNext[0]) | static_cast<DWORD>(m_pNext[1]) << 8 |
                          static_cast<DWORD>(m_pNext[2]) << 16 | static_cast<DWORD>(m_pNext[3]) << 24;
    value = static_cast<T>(dwValue);
    m_pNext += 4;
  }

  // A font as its 60 bytes lay in memory.
  void Read(LOGFONT &lf) {
    std::memcpy(&lf, m_pNext, sizeof(LOGFONT));
    m_pNext += sizeof(LOGFONT);
  }

 private:
  const BYTE *m_pNext;
};

}  // namespace

void ReadLegacyBlock(CCalendarBaseSettings &settings, const BYTE *pBlock) {
  // From offset 4, fourteen 4-byte fields and two 60-byte fonts end exactly at 180.
  CLegacyReader reader(pBlock + 4);
  reader.Read(settings.m_nColSpacing);
  reader.Read(settings.m_nRowSpacing);
  reader.Read(settings.m_bSameFontAsDate);
  reader.Read(settings.m_nShadowDepth);
  reader.Read(settings.m_nYearStyle);
  reader.Read(settings.m_nMonthStyle);
  reader.Read(settings.m_nTitleAlign);
  reader.Read(settings.m_lfTitle);
  reader.Read(settings.m_crTitle);
  reader.Read(settings.m_nWeekdayStyle);
  reader.Read(settings.m_lfWeekday);
  reader.Read(settings.m_crSaturday);
  reader.Read(settings.m_crSunday);
  reader.Read(settings.m_nTodayStyle);
  reader.Read(settings.m_bSixWeeks);
  reader.Read(settings.m_crToday);
}

void ReadStreamOrLegacy(CCalendarSettings &settings, const BYTE *pBytes, UINT nLength) {
  // The bytes are only read: a file over them that never grows, so nothing is written.
  CMemFile file(const_cast<BYTE *>(pBytes), nLength, 0);
  // A wrong mark consumes two bytes, which Load reports as 0.
  if (settings.Load(&file) == 0 && nLength == kLegacyBlockSize)
    ReadLegacyBlock(settings, pBytes);
}
