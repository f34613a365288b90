// A chip's background bitmap: the decoded file, kept while the file stays the same, and the
// picture made from it for the client size the chip was last painted at, so that painting costs
// the chip's area whatever the file holds.
#pragma once

#include <afx.h>

#include "render/BackgroundFile.h"
#include "render/PaintGeometry.h"

class CChipBackground {
 public:
  CChipBackground();
  CChipBackground(const CChipBackground &) = delete;
  CChipBackground &operator=(const CChipBackground &) = delete;

  // Loads the file at strPath, or keeps the bitmap already loaded from it while the file is the
  // same one, of the same size and modification time. A file that is no bitmap or beyond the
  // bound gives no bitmap.
  void Load(const CString &strPath);
  // Deletes the bitmap and the picture made from it.
  void Release();
  // Fills rc with the background colour of hdcMem and draws the bitmap in the placement (0
  // centre, 1 tile, 2 stretch) over it, as far as it reaches.
  void Paint(HDC hdcMem, const RECT &rc, const CPaintGeometry &geometry, int nPlacement) const;

  CBitmap m_bitmap;  // the background bitmap, or none
  int m_nBitmapWidth;
  int m_nBitmapHeight;

 private:
  // The tiled or stretched picture for a client size, made at the first paint of each size.
  BOOL Prepare(HDC hdcMem, int nWidth, int nHeight, int nPlacement) const;

  CString m_strPath;
  CBackgroundFile m_file;
  mutable CBitmap m_bmPrepared;
  mutable SIZE m_sizePrepared;
  mutable int m_nPreparedPlacement;
};
