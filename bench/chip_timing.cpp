// Times a chip through the plug-in's exports only, as a host would drive it: the median
// time of one Update and of one painting, at the chip's default size and at twice each side,
// and the floor of any painting of that size: one opaque fill off-screen and one transfer. The
// three are timed in turns, so that a change of load reaches all of them. --lunar-style N
// times the chip updated from a saved-data block with that lunar style (the lines under the
// dates), 0 included, so that styles compare at the same cost of reading the block.
// Plain C++ and Win32, so that it builds wherever the plug-in does. The chip shows a fixed
// month, so that every machine and every day times the same work.
#include "ChipInstance.h"
#include "ChipSurface.h"
#include "ChipWindow.h"
#include "PluginLocation.h"
#include "PluginModule.h"
#include "TypicalChipFont.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace {

double Microseconds(const LARGE_INTEGER &start, const LARGE_INTEGER &end, const LARGE_INTEGER &frequency) {
  return static_cast<double>(end.QuadPart - start.QuadPart) * 1e6 / static_cast<double>(frequency.QuadPart);
}

double Median(std::vector<double> times) {
  std::nth_element(times.begin(), times.begin() + times.size() / 2, times.end());
  return times[times.size() / 2];
}

// The median time of each action, taken in turns so that both see the same load.
std::vector<double> MedianMicroseconds(int nRuns, const std::vector<std::function<void()>> &actions) {
  LARGE_INTEGER frequency, start, end;
  QueryPerformanceFrequency(&frequency);
  std::vector<std::vector<double>> times(actions.size());
  for (int i = 0; i < nRuns; ++i) {
    for (size_t n = 0; n < actions.size(); ++n) {
      QueryPerformanceCounter(&start);
      actions[n]();
      QueryPerformanceCounter(&end);
      times[n].push_back(Microseconds(start, end, frequency));
    }
  }
  std::vector<double> medians;
  for (const std::vector<double> &one : times) medians.push_back(Median(one));
  return medians;
}

// The chip's own saved-data block with the lunar style set: the stream becomes version 0x0160
// and carries the law and era fields (off) and the style after them.
std::vector<BYTE> BlockWithLunarStyle(const PluginExports &exports, CCalendarChip *pChip, int nLunarStyle) {
  HGLOBAL hData = GlobalAlloc(GMEM_MOVEABLE, 4);
  std::vector<BYTE> block;
  if (hData != NULL && exports.GetSaveData(pChip, 0, &hData) == 1) {
    const BYTE *pData = static_cast<const BYTE *>(GlobalLock(hData));
    const size_t nStream = pData[0] | pData[1] << 8 | pData[2] << 16 | static_cast<size_t>(pData[3]) << 24;
    block.assign(pData, pData + 4 + nStream);
    GlobalUnlock(hData);
  }
  if (hData != NULL) GlobalFree(hData);
  if (block.size() < 8) return {};
  block[6] = 0x60;
  block[7] = 0x01;
  const int anTrailing[3] = {0, 0, nLunarStyle};
  for (int n : anTrailing) {
    for (int i = 0; i < 4; ++i) block.push_back(static_cast<BYTE>(static_cast<unsigned>(n) >> (8 * i)));
  }
  const size_t nStream = block.size() - 4;
  for (int i = 0; i < 4; ++i) block[i] = static_cast<BYTE>(nStream >> (8 * i));
  return block;
}

int Fail(const std::string &strMessage) {
  std::fprintf(stderr, "chip_timing: %s\n", strMessage.c_str());
  return 1;
}

}  // namespace

int main(int argc, char **argv) {
  std::string strPlugin;
  int nRuns = 200;
  int nLunarStyle = -1;  // none: the factory settings from an empty block
  for (int i = 1; i < argc; ++i) {
    std::string strArg = argv[i];
    if (strArg == "--plugin" && i + 1 < argc) {
      strPlugin = argv[++i];
    } else if (strArg == "--runs" && i + 1 < argc && std::atoi(argv[i + 1]) > 0) {
      nRuns = std::atoi(argv[++i]);
    } else if (strArg == "--lunar-style" && i + 1 < argc && std::atoi(argv[i + 1]) >= 0) {
      nLunarStyle = std::atoi(argv[++i]);
    } else {
      std::fprintf(stderr, "usage: chip_timing [--plugin PATH] [--runs N] [--lunar-style N]\n");
      return 2;
    }
  }

  std::string strError;
  PluginModule plugin;
  if (!plugin.Load(ResolvePluginPath(strPlugin), strError)) return Fail(strError);
  const PluginExports &exports = plugin.Exports();

  BYTE abEmptyBlock[4] = {0, 0, 0, 0};
  HostChipInfo info{};
  info.pszText = "2003/06";
  info.crBack = RGB(255, 255, 255);
  info.lfFont = MakeTypicalChipFont();
  info.pSaveData = abEmptyBlock;

  ChipWindow window;
  ChipInstance chip(exports);
  if (!window.Create(100, 100, strError) || !chip.Initialize(window.Handle(), info, strError)) return Fail(strError);
  std::vector<BYTE> block;
  if (nLunarStyle >= 0) {
    block = BlockWithLunarStyle(exports, chip.Handle(), nLunarStyle);
    if (block.empty()) return Fail("the plug-in gave no saved-data block");
    info.pSaveData = block.data();
    exports.Update(chip.Handle(), window.Handle(), &info);
  }
  int anSize[2] = {0, 0};
  exports.CalcDefaultRect(chip.Handle(), 0, anSize);
  if (anSize[0] < 1 || anSize[1] < 1) return Fail("the plug-in gave no default size");

  std::printf("median of %d runs\n", nRuns);
  for (int nScale : {1, 2}) {
    const int nWidth = anSize[0] * nScale, nHeight = anSize[1] * nScale;
    ChipSurface surface, source;
    if (!window.Resize(nWidth, nHeight, strError) || !surface.Create(nWidth, nHeight, strError) ||
        !source.Create(nWidth, nHeight, strError))
      return Fail(strError);
    const RECT rc = {0, 0, nWidth, nHeight};
    SetBkColor(source.Dc(), info.crBack);
    const std::vector<double> medians = MedianMicroseconds(
        nRuns, {[&] { exports.Update(chip.Handle(), window.Handle(), &info); },
                [&] { exports.DrawChip(chip.Handle(), window.Handle(), surface.Dc()); },
                [&] {
                  ExtTextOutA(source.Dc(), 0, 0, ETO_OPAQUE, &rc, "", 0, nullptr);
                  BitBlt(surface.Dc(), 0, 0, nWidth, nHeight, source.Dc(), 0, 0, SRCCOPY);
                }});
    const double dUpdate = medians[0], dPaint = medians[1], dFloor = medians[2];
    std::printf("%4dx%-4d  Update %9.1f us   DrawChip %9.1f us   floor %9.1f us\n", nWidth, nHeight, dUpdate, dPaint,
                dFloor);
  }
  return 0;
}
