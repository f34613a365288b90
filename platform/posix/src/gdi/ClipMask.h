// A device context's clipping: which pixels drawing may touch. Paths make arbitrary shapes, so
// the clip is a mask of the surface's size plus one answer for every pixel beyond the mask.
#pragma once
#include <windows.h>

#include <cstdint>
#include <vector>

namespace standin::gdi {

class ClipMask {
 public:
  // No clip: every pixel is visible.
  bool IsActive() const { return m_bActive; }
  bool IsVisible(int x, int y) const {
    if (!m_bActive) return true;
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) return m_bOutsideVisible;
    return m_inside[static_cast<size_t>(y) * m_width + x] != 0;
  }

  // The smallest rectangle holding every visible pixel of area (a rectangle inside the mask's).
  RECT VisibleBounds(const RECT &area) const;

  void Reset() { *this = ClipMask(); }
  // Only the pixels of rc are visible.
  static ClipMask FromRect(int width, int height, const RECT &rc);
  // A mask of width × height (one byte per pixel, nonzero inside); nothing beyond it is inside.
  static ClipMask FromShape(int width, int height, std::vector<uint8_t> inside);
  // The current clip combined with a shape by RGN_AND, RGN_OR, RGN_XOR, RGN_DIFF or RGN_COPY.
  // A missing clip counts as everything.
  void Combine(const ClipMask &shape, int mode);

 private:
  bool IsOutsideVisible() const { return !m_bActive || m_bOutsideVisible; }
  void MeasureInside();

  bool m_bActive = false;
  bool m_bOutsideVisible = true;
  int m_width = 0;
  int m_height = 0;
  std::vector<uint8_t> m_inside;
  RECT m_rcInside{};  // the smallest rectangle around the inside pixels
};

}  // namespace standin::gdi
