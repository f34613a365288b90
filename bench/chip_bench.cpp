// What one chip costs: a whole layout, painting at its default size and at four times that
// area measured against the floor of one opaque fill and one transfer, and saving its data.
#include <afx.h>

#include "BmpFile.h"
#include "ChipSurface.h"
#include "ChipWindow.h"
#include "win32util/FixedToday.h"
#include "TypicalChipFont.h"
#include "plugin/CalendarChip.h"
#include "plugin/SaveBlock.h"
#include "settings/SettingStyles.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// <chrono> cannot be compiled for code page 932 literals; the performance counter serves.
class Stopwatch {
 public:
  Stopwatch() { QueryPerformanceCounter(&m_start); }
  double Seconds() const {
    LARGE_INTEGER now, frequency;
    QueryPerformanceCounter(&now);
    QueryPerformanceFrequency(&frequency);
    return static_cast<double>(now.QuadPart - m_start.QuadPart) / static_cast<double>(frequency.QuadPart);
  }

 private:
  LARGE_INTEGER m_start;
};

template <typename Action>
double SecondsPerCall(Action action, benchmark::IterationCount nRuns) {
  Stopwatch watch;
  for (benchmark::IterationCount i = 0; i < nRuns; ++i) action();
  return watch.Seconds() / static_cast<double>(nRuns);
}

// A chip with factory settings (but the lunar style) and a typical host font and colours, laid
// out in a window of its default size scaled by nScale on each side (or of sizeFixed where
// given), and a surface of that size to paint into.
class BenchChip {
 public:
  explicit BenchChip(int nScale, LONG nFontHeight = MakeTypicalChipFont().lfHeight, SIZE sizeFixed = {},
                     int nLunarStyle = 0) {
    std::string strError;
    m_window.Create(100, 100, strError);
    m_info.pszText = m_szText;
    m_info.crText = RGB(0, 0, 0);
    m_info.crBack = RGB(255, 255, 255);
    m_info.lfFont = MakeTypicalChipFont();
    m_info.lfFont.lfHeight = nFontHeight;
    m_info.pSaveData = m_abEmptyBlock;
    m_chip.SetDefaults();
    m_chip.m_nLunarStyle = nLunarStyle;
    m_chip.Update(m_window.Handle(), &m_info);
    m_nWidth = sizeFixed.cx > 0 ? sizeFixed.cx : m_chip.m_layout.m_sizeDefault.cx * nScale;
    m_nHeight = sizeFixed.cy > 0 ? sizeFixed.cy : m_chip.m_layout.m_sizeDefault.cy * nScale;
    m_window.Resize(m_nWidth, m_nHeight, strError);
    m_surface.Create(m_nWidth, m_nHeight, strError);
    m_source.Create(m_nWidth, m_nHeight, strError);
    m_chip.Update(m_window.Handle(), &m_info);
  }

  void Update() { benchmark::DoNotOptimize(m_chip.Update(m_window.Handle(), &m_info)); }
  // A background bitmap file in a placement, laid out again.
  void SetBackground(const std::string &strPath, int nPlacement) {
    m_chip.m_nBackground = kBackgroundBitmap;
    m_chip.m_nBitmapPlacement = nPlacement;
    m_chip.m_strBitmapPath = strPath.c_str();
    Update();
  }
  void Paint() { benchmark::DoNotOptimize(m_chip.Paint(m_window.Handle(), m_surface.Dc())); }
  // The least any painting of the chip does: fill its background, transfer it once.
  void PaintFloor() {
    RECT rc = {0, 0, m_nWidth, m_nHeight};
    SetBkColor(m_source.Dc(), m_info.crBack);
    ExtTextOutA(m_source.Dc(), 0, 0, ETO_OPAQUE, &rc, "", 0, nullptr);
    BitBlt(m_surface.Dc(), 0, 0, m_nWidth, m_nHeight, m_source.Dc(), 0, 0, SRCCOPY);
  }
  CCalendarChip &Chip() { return m_chip; }
  std::string Size() const { return std::to_string(m_nWidth) + "x" + std::to_string(m_nHeight); }

 private:
  // First, so that the chip's month model is built on the fixed date.
  FixedToday m_today{2003, 6, 15};
  char m_szText[2] = "0";
  BYTE m_abEmptyBlock[4] = {0, 0, 0, 0};
  HostChipInfo m_info{};
  ChipWindow m_window;
  ChipSurface m_surface;
  ChipSurface m_source;  // the floor's off-screen fill
  CCalendarChip m_chip;
  int m_nWidth = 0;
  int m_nHeight = 0;
};

constexpr benchmark::IterationCount kMinReferenceRuns = 200;

void BM_Update(benchmark::State &state) {
  BenchChip chip(1);
  Stopwatch watch;
  for (auto _ : state) chip.Update();
  double dUpdate = watch.Seconds() / static_cast<double>(state.iterations());
  double dPaint = SecondsPerCall([&] { chip.Paint(); }, std::max(state.iterations(), kMinReferenceRuns));
  state.counters["x_paint"] = dUpdate / dPaint;
  state.SetLabel(chip.Size() + ", aim x_paint < 20");
}
BENCHMARK(BM_Update);

// Update with both lunar lines once their year is known, against Update without them, in turns.
void BM_UpdateLunar(benchmark::State &state) {
  BenchChip chip(1, MakeTypicalChipFont().lfHeight, {}, 3);
  BenchChip plain(1);
  double dLunar = 0, dPlain = 0;
  for (auto _ : state) {
    Stopwatch watch;
    chip.Update();
    dLunar += watch.Seconds();
    Stopwatch watchPlain;
    plain.Update();
    dPlain += watchPlain.Seconds();
  }
  state.counters["x_off"] = dLunar / dPlain;
  state.SetLabel(chip.Size() + ", aim x_off < 1.5");
}
BENCHMARK(BM_UpdateLunar);

// The chip's scale, and its lunar style: 3 paints both lines under the dates, at the chip's
// larger default size.
void BM_Paint(benchmark::State &state) {
  BenchChip chip(static_cast<int>(state.range(0)), MakeTypicalChipFont().lfHeight, {}, static_cast<int>(state.range(1)));
  Stopwatch watch;
  for (auto _ : state) chip.Paint();
  double dPaint = watch.Seconds() / static_cast<double>(state.iterations());
  double dFloor = SecondsPerCall([&] { chip.PaintFloor(); }, std::max(state.iterations(), kMinReferenceRuns));
  state.counters["x_floor"] = dPaint / dFloor;
  state.SetLabel(chip.Size() + (state.range(0) == 1 ? ", aim x_floor < 8" : ""));
}
BENCHMARK(BM_Paint)->ArgNames({"scale", "lunar"})->Args({1, 0})->Args({2, 0})->Args({1, 3});

// A host font far larger than the chip: nearly every glyph falls beyond the surface.
void BM_PaintHugeFont(benchmark::State &state) {
  BenchChip chip(1, -1000, SIZE{120, 96});
  for (auto _ : state) chip.Paint();
  state.SetLabel(chip.Size() + ", lfHeight -1000");
}
BENCHMARK(BM_PaintHugeFont)->Unit(benchmark::kMillisecond);

// A 24-bit bitmap file of the size in the temporary folder.
std::string BitmapFile(int nWidth, int nHeight) {
  const std::string strPath = "/tmp/orvo_bench_" + std::to_string(nWidth) + "x" + std::to_string(nHeight) + ".bmp";
  const std::vector<BYTE> file = MakeBmpFile(nWidth, nHeight);
  if (FILE *pFile = std::fopen(strPath.c_str(), "wb")) {
    std::fwrite(file.data(), 1, file.size(), pFile);
    std::fclose(pFile);
  }
  return strPath;
}

// Painting over a background bitmap: placement (0 centre, 1 tile, 2 stretch), the bitmap's
// width and height, and the chip's scale. A tall thin bitmap and a tiny tile are what a file can
// make of a chip's background; the chip's own picture costs the same.
void BM_PaintBackground(benchmark::State &state) {
  BenchChip chip(static_cast<int>(state.range(3)));
  const int nWidth = static_cast<int>(state.range(1)), nHeight = static_cast<int>(state.range(2));
  chip.SetBackground(BitmapFile(nWidth, nHeight), static_cast<int>(state.range(0)));
  for (auto _ : state) chip.Paint();
  state.SetLabel(chip.Size() + ", bitmap " + std::to_string(nWidth) + "x" + std::to_string(nHeight));
}
BENCHMARK(BM_PaintBackground)
    ->ArgNames({"placement", "bw", "bh", "scale"})
    ->Args({2, 64, 64, 1})
    ->Args({2, 1, 65536, 1})
    ->Args({2, 1, 65536, 4})
    ->Args({1, 64, 64, 1})
    ->Args({1, 1, 1, 1})
    ->Args({1, 1, 1, 4})
    ->Args({0, 64, 64, 1})
    ->Unit(benchmark::kMicrosecond);

void BM_PaintFloor(benchmark::State &state) {
  BenchChip chip(static_cast<int>(state.range(0)));
  for (auto _ : state) chip.PaintFloor();
  state.SetLabel(chip.Size());
}
BENCHMARK(BM_PaintFloor)->ArgName("scale")->Arg(1)->Arg(2);

void BM_GetSaveData(benchmark::State &state) {
  BenchChip chip(1);
  HGLOBAL hData = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, 4);
  for (auto _ : state) benchmark::DoNotOptimize(WriteSaveBlock(chip.Chip(), &hData));
  GlobalFree(hData);
}
BENCHMARK(BM_GetSaveData);

}  // namespace

BENCHMARK_MAIN();
