// Text output and measuring on top of the text engine.
#include <climits>

#include "gdi/Raster.h"

using namespace standin::gdi;

namespace {

// Realised for each call: the engine keeps only the fonts used last.
const standin::text::Face *FaceOf(const Font &font) { return standin::text::RealizeFont(font.lf); }

// The top-left corner of the text cell for the reference point (x, y) and the alignment.
POINT CellOrigin(UINT align, int x, int y, const SIZE &extent, const standin::text::FontMetrics &metrics) {
  POINT origin{x, y};
  if ((align & TA_CENTER) == TA_CENTER) {
    origin.x -= extent.cx / 2;
  } else if (align & TA_RIGHT) {
    origin.x -= extent.cx;
  }
  if ((align & TA_BASELINE) == TA_BASELINE) {
    origin.y -= metrics.ascent;
  } else if (align & TA_BOTTOM) {
    origin.y -= metrics.height;
  }
  return origin;
}

}  // namespace

extern "C" {

// Per-character advances (lpDx) are not supported: the font's own advances are used.
BOOL WINAPI ExtTextOutA(HDC hdc, int x, int y, UINT options, const RECT *lprect, LPCSTR lpString, UINT c,
                        const INT *) {
  GdiLock lock;
  DeviceContext *dc = Lookup<DeviceContext>(hdc);
  if (!dc || c > INT_MAX || (c > 0 && !lpString)) return FALSE;
  const int length = static_cast<int>(c);
  x = ClampCoordinate(x), y = ClampCoordinate(y);
  const bool inPath = dc->pathState == PathState::Open;
  DrawTarget target = TargetOf(*dc);
  const uint32_t background = PixelFromColor(dc->bkColor);
  // The rectangle counts whichever way round its corners are given; a path takes none of it.
  const RECT rc = lprect ? Normalized(*lprect) : RECT{};
  if ((options & ETO_OPAQUE) && lprect && !inPath) FillRect(target, rc, background);
  if (length == 0) return TRUE;

  const standin::text::Face *face = FaceOf(*dc->font);
  const bool needsExtent = dc->textAlign != (TA_TOP | TA_LEFT) || (dc->bkMode == OPAQUE && !inPath);
  const SIZE extent = needsExtent ? standin::text::MeasureText(face, lpString, length) : SIZE{};
  const POINT origin = CellOrigin(dc->textAlign, x, y, extent, standin::text::GetFontMetrics(face));
  if (inPath) {
    // Inside a path bracket text adds its outlines and draws nothing.
    standin::text::AppendTextOutline(face, origin.x, origin.y, lpString, length, dc->path);
    return TRUE;
  }
  if ((options & ETO_CLIPPED) && lprect) target = Narrowed(target, rc);
  if (dc->bkMode == OPAQUE) {
    FillRect(target, RECT{origin.x, origin.y, origin.x + extent.cx, origin.y + extent.cy}, background);
  }
  const uint32_t ink = PixelFromColor(dc->textColor);
  // Glyphs beyond the surface and the clip cost a rendering each and show nothing.
  const RECT visible = target.clip->VisibleBounds(target.bounds);
  standin::text::RenderText(
      face, origin.x, origin.y, lpString, length,
      [&](const standin::text::CoverageMask &mask) { BlendCoverage(target, mask, ink); }, &visible);
  return TRUE;
}

BOOL WINAPI TextOutA(HDC hdc, int x, int y, LPCSTR lpString, int c) {
  if (c < 0) return FALSE;
  return ExtTextOutA(hdc, x, y, 0, nullptr, lpString, static_cast<UINT>(c), nullptr);
}

BOOL WINAPI GetTextExtentPoint32A(HDC hdc, LPCSTR lpString, int c, LPSIZE psizl) {
  GdiLock lock;
  CountTextExtent();
  DeviceContext *dc = Lookup<DeviceContext>(hdc);
  if (!dc || c < 0 || !psizl || (c > 0 && !lpString)) return FALSE;
  // An empty text has no extent at all, not even the cell height.
  *psizl = c == 0 ? SIZE{0, 0} : standin::text::MeasureText(FaceOf(*dc->font), lpString, c);
  return TRUE;
}

BOOL WINAPI GetTextMetricsA(HDC hdc, LPTEXTMETRICA lptm) {
  GdiLock lock;
  DeviceContext *dc = Lookup<DeviceContext>(hdc);
  if (!dc || !lptm) return FALSE;
  const LOGFONTA &lf = dc->font->lf;
  const standin::text::FontMetrics m = standin::text::GetFontMetrics(FaceOf(*dc->font));
  TEXTMETRICA tm{};
  tm.tmHeight = m.height;
  tm.tmAscent = m.ascent;
  tm.tmDescent = m.descent;
  tm.tmInternalLeading = m.internalLeading;
  tm.tmAveCharWidth = m.aveCharWidth;
  tm.tmMaxCharWidth = m.maxCharWidth;
  tm.tmWeight = lf.lfWeight == FW_DONTCARE ? FW_NORMAL : lf.lfWeight;
  tm.tmDigitizedAspectX = 96;
  tm.tmDigitizedAspectY = 96;
  tm.tmFirstChar = 0x20;
  tm.tmLastChar = 0xFF;
  tm.tmDefaultChar = 0x1F;
  tm.tmBreakChar = 0x20;
  tm.tmItalic = lf.lfItalic;
  tm.tmUnderlined = lf.lfUnderline;
  tm.tmStruckOut = lf.lfStrikeOut;
  tm.tmPitchAndFamily = static_cast<BYTE>(m.pitchAndFamily | TMPF_VECTOR | TMPF_TRUETYPE);
  tm.tmCharSet = lf.lfCharSet == DEFAULT_CHARSET ? SHIFTJIS_CHARSET : lf.lfCharSet;
  *lptm = tm;
  return TRUE;
}

}  // extern "C"
