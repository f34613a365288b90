#include "plugin/WholeStream.h"

namespace {

// A file that keeps nothing and takes everything, counting it: the length of a whole stream.
class CCountingFile : public CFile {
 public:
  ULONG_PTR GetPosition() const override { return m_nPosition; }
  ULONG_PTR GetLength() const override { return m_nLength; }
  ULONG_PTR Seek(LONG_PTR lOff, UINT nFrom) override {
    const ULONG_PTR nBase = nFrom == current ? m_nPosition : nFrom == end ? m_nLength : 0;
    m_nPosition = lOff < 0 && static_cast<ULONG_PTR>(-lOff) > nBase ? 0 : nBase + lOff;
    return m_nPosition;
  }
  UINT Read(void *, UINT) override { return 0; }
  void Write(const void *, UINT nCount) override {
    m_nPosition += nCount;
    if (m_nPosition > m_nLength) m_nLength = m_nPosition;
  }
  void Close() override {}

 private:
  ULONG_PTR m_nPosition = 0;
  ULONG_PTR m_nLength = 0;
};

}  // namespace

// Save gives a shorter count when the file cannot take the stream, even one cut where the
// archive's buffer ends; the same stream into a file that takes everything tells the whole count.
std::unique_ptr<BYTE, CFreeDeleter> SaveWholeStream(CCalendarSettings &settings, UINT &nLength) {
  CMemFile file(1024);
  nLength = settings.Save(&file);
  std::unique_ptr<BYTE, CFreeDeleter> pStream(file.Detach());
  CCountingFile whole;
  if (pStream == nullptr || nLength == 0 || settings.Save(&whole) != nLength) return nullptr;
  return pStream;
}
