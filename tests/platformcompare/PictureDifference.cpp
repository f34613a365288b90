/*
 * Measures how far two pictures differ, both pixel by pixel and by how far their groups of ink
 * moved. ComparePictures counts differing pixels over the area both pictures cover, then hands
 * each whole picture to FindInkRuns and matches the two lists in both directions, adding to one
 * result. FindInkRuns groups ink pixels in a union-find forest during one scan and boxes the
 * groups in a second.
 */
#include "PictureDifference.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numeric>

namespace {

constexpr int kNoticeable = 16;    // channel difference that counts
constexpr int kLetterGap = 3;      // pixels between letters of one run
constexpr int kSmallestRun = 4;    // pixels; fewer is a speck, not text

bool SameColour(const unsigned char *p, const unsigned char *q) { return p[0] == q[0] && p[1] == q[1] && p[2] == q[2]; }

// Root of i's tree, halving the path on the way: in the chain 5, 3, 1 with root 1, parent[5]
// becomes 1. Call it for ink pixels only, as background holds -1.
int Find(std::vector<int> &parent, int i) {
  while (parent[i] != i) i = parent[i] = parent[parent[i]];
  return i;
}

// Boxes (2,2,8,6) and (3,2,9,6) share 5 * 4 = 20 pixels; boxes that merely touch share 0.
int Overlap(const CInkRun &a, const CInkRun &b) {
  const int w = std::min(a.m_nRight, b.m_nRight) - std::max(a.m_nLeft, b.m_nLeft);
  const int h = std::min(a.m_nBottom, b.m_nBottom) - std::max(a.m_nTop, b.m_nTop);
  return w > 0 && h > 0 ? w * h : 0;
}

// The largest centre move from each run of from to the run of to it overlaps most.
void MatchRuns(const std::vector<CInkRun> &from, const std::vector<CInkRun> &to, CPictureDifference &difference) {
  for (const CInkRun &run : from) {
    const CInkRun *best = nullptr;
    int bestOverlap = 0;
    for (const CInkRun &other : to) {
      const int overlap = Overlap(run, other);
      if (overlap > bestOverlap) best = &other, bestOverlap = overlap;
    }
    if (!best) {
      ++difference.m_nUnmatchedRuns;
      continue;
    }
    const double dx = (best->m_nLeft + best->m_nRight - run.m_nLeft - run.m_nRight) / 2.0;
    const double dy = (best->m_nTop + best->m_nBottom - run.m_nTop - run.m_nBottom) / 2.0;
    // Takes the larger of the two axis moves, not the diagonal distance.
    difference.m_dLargestRunOffset = std::max({difference.m_dLargestRunOffset, std::fabs(dx), std::fabs(dy)});
  }
}

}  // namespace

std::vector<CInkRun> FindInkRuns(const Picture &picture) {
  const int width = picture.nWidth, height = picture.nHeight;
  if (width <= 0 || height <= 0) return {};
  const unsigned char *background = picture.Pixel(0, 0);
  std::vector<int> parent(static_cast<size_t>(width) * height, -1);
  // Checking x keeps a neighbour from wrapping onto another row; y needs no upper check, as
  // callers ask only for the current row or the one above.
  auto ink = [&](int x, int y) { return x >= 0 && x < width && y >= 0 && parent[static_cast<size_t>(y) * width + x] >= 0; };
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      if (SameColour(picture.Pixel(x, y), background)) continue;
      const int here = y * width + x;
      parent[here] = here;
      auto join = [&](int nx, int ny) {
        if (ink(nx, ny)) parent[Find(parent, ny * width + nx)] = Find(parent, here);
      };
      // Reaching back four pixels bridges three blank ones: ink at x = 8 joins ink at x = 4. Later
      // pixels look back in their turn.
      for (int dx = 1; dx <= kLetterGap + 1; ++dx) join(x - dx, y);
      for (int dx = -1; dx <= 1; ++dx) join(x + dx, y - 1);
    }
  }
  std::vector<int> count(parent.size(), 0);
  // Boxes start inside out, so a group's first pixel sets all four edges.
  std::vector<CInkRun> boxes(parent.size(), CInkRun{width, height, 0, 0});
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      if (!ink(x, y)) continue;
      const int root = Find(parent, y * width + x);
      CInkRun &box = boxes[root];
      box = CInkRun{std::min(box.m_nLeft, x), std::min(box.m_nTop, y), std::max(box.m_nRight, x + 1),
                    std::max(box.m_nBottom, y + 1)};
      ++count[root];
    }
  }
  std::vector<CInkRun> runs;
  // The pixel being scanned becomes the root of whatever it joins, so runs are ordered by their
  // last pixel, row by row.
  for (size_t i = 0; i < parent.size(); ++i)
    if (count[i] >= kSmallestRun) runs.push_back(boxes[i]);
  return runs;
}

CPictureDifference ComparePictures(const Picture &a, const Picture &b) {
  CPictureDifference difference{0, 0, 0};
  const int width = std::min(a.nWidth, b.nWidth), height = std::min(a.nHeight, b.nHeight);
  long differing = 0;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const unsigned char *p = a.Pixel(x, y), *q = b.Pixel(x, y);
      if (std::abs(p[0] - q[0]) > kNoticeable || std::abs(p[1] - q[1]) > kNoticeable ||
          std::abs(p[2] - q[2]) > kNoticeable)
        ++differing;
    }
  }
  if (width > 0 && height > 0) difference.m_dDifferingShare = static_cast<double>(differing) / (double{1} * width * height);
  const std::vector<CInkRun> runsA = FindInkRuns(a), runsB = FindInkRuns(b);
  MatchRuns(runsA, runsB, difference);
  // The second direction finds runs that only b has; two runs that miss each other count twice.
  MatchRuns(runsB, runsA, difference);
  return difference;
}
