#include <afx.h>

#include "settings/CalendarSettings.h"
#include "settings/SettingStyles.h"

namespace {

constexpr WORD kStreamMagic = 0xBAD0;
constexpr WORD kFirstVersion = 0x0110;
constexpr WORD kPathVersion = 0x0120;       // shadow, background, path, rest day, holiday colour
constexpr WORD kWeekStartVersion = 0x0130;  // week start
// Holiday calendar and era choice. Written only when one of them is on, so that a record
// without them keeps the bytes it always had; versions in between read as 0x0130.
constexpr WORD kCalendarVersion = 0x0150;
// The lunar style, after the two fields of 0x0150, which it always carries; written only when
// it is not 0.
constexpr WORD kLunarVersion = 0x0160;
constexpr int kArchiveBufSize = 4096;

// Each field goes through one of these, which store or load as the archive runs.
template <typename T>
void ExchangeValue(CArchive &ar, T &value) {
  if (ar.IsStoring()) ar << value;
  else ar >> value;
}

// Enumerations and fonts travel as the bytes they occupy in memory.
template <typename T>
void ExchangeImage(CArchive &ar, T &field) {
  if (ar.IsStoring()) ar.Write(&field, sizeof field);
  else ar.ReadExactly(&field, sizeof field);
}

// A field at the end of the stream that older writers may not have written: loading reads it
// only when all its bytes are there, and keeps its value otherwise.
template <typename T>
void ExchangeTrailingValue(CArchive &ar, T &value) {
  if (ar.IsLoading() && ar.GetBytesLeft() < sizeof value) return;
  ExchangeValue(ar, value);
}

// The rule list as a plain count and plain words, not the array's own serialised form.
void ExchangeRules(CArchive &ar, CWordArray &arrRules) {
  int nCount = static_cast<int>(arrRules.GetSize());
  ExchangeValue(ar, nCount);
  if (ar.IsLoading()) {
    // The count is untrusted: it must fit in what the stream still holds before it sizes
    // anything.
    ar.CheckCount(nCount, sizeof(WORD));
    arrRules.SetSize(nCount);
  }
  for (INT_PTR i = 0; i < nCount; ++i) ExchangeValue(ar, arrRules.ElementAt(i));
}

}  // namespace

UINT CCalendarSettings::Save(CFile *pFile) {
  const ULONG_PTR nStart = pFile->GetPosition();
  CArchive ar(pFile, CArchive::store, kArchiveBufSize);
  try {
    Serialize(ar);
    ar.Close();
  } catch (const CFileException &) {
    // A file that cannot hold the stream keeps what fitted; the caller sees the shorter count.
    ar.Abort();
  }
  return static_cast<UINT>(pFile->GetPosition() - nStart);
}

int CCalendarSettings::Load(CFile *pFile) {
  // Only the settings part is restored, whatever class this record belongs to.
  const CCalendarSettings saved(*this);
  const ULONG_PTR nStart = pFile->GetPosition();
  CArchive ar(pFile, CArchive::load, kArchiveBufSize);
  try {
    Serialize(ar);
  } catch (const CArchiveException &) {
    static_cast<CCalendarSettings &>(*this) = saved;
  } catch (const CFileException &) {
    static_cast<CCalendarSettings &>(*this) = saved;
  }
  ar.Close();  // gives back what was buffered but not consumed
  const ULONG_PTR nConsumed = pFile->GetPosition() - nStart;
  return nConsumed >= 4 ? static_cast<int>(nConsumed) : 0;
}

void CCalendarSettings::Serialize(CArchive &ar) {
  WORD wMagic = kStreamMagic;
  ExchangeValue(ar, wMagic);
  if (wMagic != kStreamMagic) return;
  // Stored as the oldest version that holds every field in use. A later version is read as the
  // latest one known: its extra bytes stay unread.
  WORD wVersion = m_nLunarStyle != kLunarNone ? kLunarVersion
                  : m_nHolidayCalendar != kHolidaysRulesOnly || m_bEraByDate != 0 ? kCalendarVersion
                                                                                  : kWeekStartVersion;
  ExchangeValue(ar, wVersion);
  if (wVersion < kFirstVersion) return;

  ExchangeValue(ar, m_nColSpacing);
  ExchangeValue(ar, m_nRowSpacing);
  ExchangeValue(ar, m_bSameFontAsDate);
  ExchangeValue(ar, m_nShadowDepth);
  ExchangeImage(ar, m_nYearStyle);
  ExchangeImage(ar, m_nMonthStyle);
  ExchangeImage(ar, m_nTitleAlign);
  ExchangeImage(ar, m_lfTitle);
  ExchangeValue(ar, m_crTitle);
  ExchangeImage(ar, m_nWeekdayStyle);
  ExchangeImage(ar, m_lfWeekday);
  ExchangeValue(ar, m_crSaturday);
  ExchangeValue(ar, m_crSunday);
  ExchangeImage(ar, m_nTodayStyle);
  ExchangeValue(ar, m_bSixWeeks);
  ExchangeValue(ar, m_crToday);
  ExchangeValue(ar, m_bBridgeHolidays);
  ExchangeRules(ar, m_arrHolidays);

  if (wVersion >= kPathVersion) {
    ExchangeValue(ar, m_bSwapYearMonth);
    ExchangeValue(ar, m_crShadow);
    ExchangeImage(ar, m_nBackground);
    ExchangeImage(ar, m_nBitmapPlacement);
    ExchangeValue(ar, m_strBitmapPath);
    ExchangeValue(ar, m_nRestDay);
    ExchangeValue(ar, m_crHoliday);
  } else {
    m_crHoliday = m_crSunday;  // streams before the holiday colour showed holidays as Sundays
  }
  if (wVersion >= kWeekStartVersion) ExchangeValue(ar, m_nWeekStart);
  if (wVersion >= kCalendarVersion) {
    ExchangeTrailingValue(ar, m_nHolidayCalendar);
    ExchangeTrailingValue(ar, m_bEraByDate);
  }
  if (wVersion >= kLunarVersion) ExchangeTrailingValue(ar, m_nLunarStyle);
}
