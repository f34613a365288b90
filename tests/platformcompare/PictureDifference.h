// How far two renderings of one chip differ: the share of pixels that differ noticeably and how
// far the runs of text moved. The pictures come from the two platforms' hosts.
#pragma once
#include <vector>

#include "PngDecoding.h"

struct CInkRun {
  int m_nLeft, m_nTop, m_nRight, m_nBottom;  // right and bottom exclusive
};

// Runs of text: pixels unlike the background (the top-left pixel's colour) that touch, or lie up
// to a few pixels apart on a row, as the letters of one label do.
std::vector<CInkRun> FindInkRuns(const Picture &picture);

struct CPictureDifference {
  double m_dDifferingShare;     // of the pixels both pictures have, any channel off by more than 16
  double m_dLargestRunOffset;   // largest move of a run's centre, in pixels, over the matched runs
  int m_nUnmatchedRuns;         // runs of either picture that overlap none of the other's
};

CPictureDifference ComparePictures(const Picture &a, const Picture &b);
