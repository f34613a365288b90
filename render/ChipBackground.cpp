#include "render/ChipBackground.h"

#include "settings/SettingStyles.h"

CChipBackground::CChipBackground()
    : m_nBitmapWidth(0), m_nBitmapHeight(0), m_file(), m_sizePrepared(), m_nPreparedPlacement(-1) {}

void CChipBackground::Release() {
  m_bmPrepared.DeleteObject();
  m_bitmap.DeleteObject();
  m_nBitmapWidth = 0;
  m_nBitmapHeight = 0;
}

void CChipBackground::Load(const CString &strPath) {
  const CBackgroundFile file = ReadBackgroundFile(strPath);
  if (m_bitmap.GetSafeHandle() != NULL && file.m_bLoadable && strPath == m_strPath && file.IsSameFile(m_file))
    return;
  Release();
  m_strPath = strPath;
  m_file = file;
  if (!file.m_bLoadable)
    return;
  m_bitmap.Attach(
      LoadImageA(NULL, strPath, IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE | LR_DEFAULTSIZE | LR_CREATEDIBSECTION));
  BITMAP bm = {};
  // The file may have changed since its header was read.
  if (m_bitmap.GetObject(sizeof(bm), &bm) != 0 && bm.bmWidth > 0 && bm.bmHeight > 0 &&
      IsWithinBackgroundBound(bm.bmWidth, bm.bmHeight)) {
    m_nBitmapWidth = bm.bmWidth;
    m_nBitmapHeight = bm.bmHeight;
  } else {
    Release();
  }
}

void CChipBackground::Paint(HDC hdcMem, const RECT &rc, const CPaintGeometry &geometry, int nPlacement) const {
  const int nWidth = rc.right - rc.left;
  const int nHeight = rc.bottom - rc.top;
  const BOOL bBitmap = m_bitmap.GetSafeHandle() != NULL;
  // Tiles and stretches cover the whole surface; everything else starts from the fill.
  const BOOL bCovering = bBitmap && (nPlacement == kPlacementTiled || nPlacement == kPlacementStretched);
  if (bCovering && nWidth > 0 && nHeight > 0 && Prepare(hdcMem, nWidth, nHeight, nPlacement)) {
    CDC dcPrepared;
    if (dcPrepared.CreateCompatibleDC(hdcMem)) {
      CSelectedObject prepared(dcPrepared, m_bmPrepared);
      BitBlt(hdcMem, rc.left, rc.top, nWidth, nHeight, dcPrepared, 0, 0, SRCCOPY);
      return;
    }
  }
  ExtTextOutA(hdcMem, 0, 0, ETO_OPAQUE, &rc, "", 0, NULL);
  CDC dcBitmap;
  if (!bBitmap || bCovering || !dcBitmap.CreateCompatibleDC(hdcMem))
    return;
  // Centred in the area inside the half spacings; what lies beyond the surface is not copied.
  CSelectedObject bitmap(dcBitmap, m_bitmap);
  BitBlt(hdcMem, geometry.m_nLeft + (geometry.m_nWidth - m_nBitmapWidth) / 2,
         geometry.m_nTop + (geometry.m_nHeight - m_nBitmapHeight) / 2, m_nBitmapWidth, m_nBitmapHeight, dcBitmap,
         0, 0, SRCCOPY);
}

BOOL CChipBackground::Prepare(HDC hdcMem, int nWidth, int nHeight, int nPlacement) const {
  if (m_bmPrepared.GetSafeHandle() != NULL && m_sizePrepared.cx == nWidth && m_sizePrepared.cy == nHeight &&
      m_nPreparedPlacement == nPlacement)
    return TRUE;
  m_bmPrepared.DeleteObject();
  CDC dcPrepared;
  CDC dcBitmap;
  CBitmap bmPrepared;
  if (!dcPrepared.CreateCompatibleDC(hdcMem) || !dcBitmap.CreateCompatibleDC(hdcMem) ||
      !bmPrepared.CreateCompatibleBitmap(hdcMem, nWidth, nHeight))
    return FALSE;
  {
    CSelectedObject prepared(dcPrepared, bmPrepared);
    CSelectedObject bitmap(dcBitmap, m_bitmap);
    if (!prepared.IsSelected() || !bitmap.IsSelected())
      return FALSE;
    if (nPlacement == kPlacementTiled) {
      // One copy of the bitmap at the origin, then the part made so far copied beside and
      // below itself, doubling: a whole number of tiles each time, so the tiles stay in step.
      BitBlt(dcPrepared, 0, 0, m_nBitmapWidth, m_nBitmapHeight, dcBitmap, 0, 0, SRCCOPY);
      for (int x = m_nBitmapWidth; x < nWidth; x *= 2)
        BitBlt(dcPrepared, x, 0, x, m_nBitmapHeight, dcPrepared, 0, 0, SRCCOPY);
      for (int y = m_nBitmapHeight; y < nHeight; y *= 2)
        BitBlt(dcPrepared, 0, y, nWidth, y, dcPrepared, 0, 0, SRCCOPY);
    } else {
      StretchBlt(dcPrepared, 0, 0, nWidth, nHeight, dcBitmap, 0, 0, m_nBitmapWidth, m_nBitmapHeight, SRCCOPY);
    }
  }
  m_bmPrepared.Attach(bmPrepared.Detach());
  m_sizePrepared.cx = nWidth;
  m_sizePrepared.cy = nHeight;
  m_nPreparedPlacement = nPlacement;
  return TRUE;
}
