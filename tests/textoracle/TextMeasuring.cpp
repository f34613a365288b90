#include "TextMeasuring.h"

#include "TestFont.h"

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iterator>

namespace {

// The label goes into the row keys, which stay plain ASCII that way; the name goes to the font
// mapper.
struct FaceCase {
  const char *label;
  const char *name;  // code page 932
};
constexpr FaceCase kFaces[] = {{"G", "ＭＳ ゴシック"}, {"PG", "ＭＳ Ｐゴシック"}};
constexpr LONG kWeights[] = {FW_NORMAL, FW_BOLD};

// Labels, numbers and names the chip draws, with half- and full-width characters of both kinds.
constexpr const char *kExtentTexts[] = {"88", " 8", "日", "年", "2003年", "12月", "平成15年", "Sun",
                                        "Saturday", "January", "にち", "S", "W", "ｱｲ", "Ｗ", "神無月"};

// Sizes on both sides of the face's bilevel range, em and cell heights.
constexpr LONG kInkHeights[] = {-8, -12, -16, -19, -24, -36, 20};
struct InkGlyph {
  const char *label;
  const char *text;
};
constexpr InkGlyph kInkGlyphs[] = {{"U+0038", "8"}, {"U+0061", "a"}, {"U+0057", "W"}, {"U+65E5", "日"},
                                   {"U+6708", "月"}};

// Drawing starts away from the canvas edge, so ink that reaches left of the cell or above it is
// still caught and gives negative box figures.
constexpr int kCanvasWidth = 160;
constexpr int kCanvasHeight = 100;
constexpr int kOriginX = 20;
constexpr int kOriginY = 10;

// Builds keys such as "metrics G 400 -12": kind, face label, weight, signed height. Ink rows get
// the glyph's label appended by the caller.
std::string Key(const char *kind, const FaceCase &face, LONG weight, LONG height) {
  char key[64];
  std::snprintf(key, sizeof key, "%s %s %ld %ld", kind, face.label, static_cast<long>(weight),
                static_cast<long>(height));
  return key;
}

std::string Figures(std::initializer_list<long> values) {
  std::string text;
  for (long value : values) {
    if (!text.empty()) text += ' ';
    text += std::to_string(value);
  }
  return text;
}

// Passes DEFAULT_CHARSET in place of MakeFont's own default. The caller owns the font and has to
// delete it.
HFONT CreateCaseFont(const FaceCase &face, LONG weight, LONG height) {
  const LOGFONTA lf = MakeFont(face.name, height, weight, DEFAULT_CHARSET);
  return CreateFontIndirectA(&lf);
}

// A white 32-bit top-down surface with the font selected, black transparent text.
class CCanvas {
 public:
  explicit CCanvas(HFONT hFont) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = kCanvasWidth;
    // A negative height makes the rows run top-down, which InkAt relies on when it computes y *
    // kCanvasWidth + x.
    info.bmiHeader.biHeight = -kCanvasHeight;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    m_hDC = CreateCompatibleDC(nullptr);
    m_hBitmap = CreateDIBSection(m_hDC, &info, DIB_RGB_COLORS, reinterpret_cast<void **>(&m_pBits), nullptr, 0);
    m_hOldBitmap = SelectObject(m_hDC, m_hBitmap);
    m_hOldFont = SelectObject(m_hDC, hFont);
    SetBkMode(m_hDC, TRANSPARENT);
    SetTextColor(m_hDC, RGB(0, 0, 0));
  }
  ~CCanvas() {
    SelectObject(m_hDC, m_hOldFont);
    // The bitmap has to leave the DC before it is deleted, since GDI does not delete a bitmap that
    // is still selected.
    SelectObject(m_hDC, m_hOldBitmap);
    DeleteObject(m_hBitmap);
    DeleteDC(m_hDC);
  }
  CCanvas(const CCanvas &) = delete;
  CCanvas &operator=(const CCanvas &) = delete;

  HDC Dc() const { return m_hDC; }
  bool IsValid() const { return m_pBits != nullptr; }
  // Sets every byte to 0xFF, which InkAt reads as no ink: 255 - 255 = 0.
  void Clear() { std::memset(m_pBits, 0xFF, sizeof(DWORD) * kCanvasWidth * kCanvasHeight); }
  // Darkness of a pixel: 255 minus its green, which black text on white lowers like the others.
  int InkAt(int x, int y) const { return 255 - static_cast<int>((m_pBits[y * kCanvasWidth + x] >> 8) & 0xFF); }

 private:
  HDC m_hDC;
  HBITMAP m_hBitmap;
  HGDIOBJ m_hOldBitmap;
  HGDIOBJ m_hOldFont;
  DWORD *m_pBits = nullptr;
};

std::string MetricsFigures(HDC hDC) {
  TEXTMETRICA tm{};
  GetTextMetricsA(hDC, &tm);
  return Figures({tm.tmHeight, tm.tmAscent, tm.tmDescent, tm.tmInternalLeading, tm.tmAveCharWidth,
                  tm.tmMaxCharWidth, tm.tmOverhang, tm.tmWeight, tm.tmPitchAndFamily, tm.tmCharSet});
}

std::string ExtentFigures(HDC hDC) {
  std::string text;
  for (const char *sample : kExtentTexts) {
    SIZE size{};
    // The length is in bytes, as the ANSI call expects, so a kanji counts as two.
    GetTextExtentPoint32A(hDC, sample, static_cast<int>(std::strlen(sample)), &size);
    text += (text.empty() ? "" : " ") + std::to_string(size.cx);
  }
  SIZE size{};
  GetTextExtentPoint32A(hDC, "8", 1, &size);
  return text + " cy " + std::to_string(size.cy);
}

// Ink box relative to the cell's top-left corner (right and bottom exclusive), the sum of the
// darkness and the count of partly dark pixels.
std::string InkFigures(CCanvas &canvas, const char *text) {
  canvas.Clear();
  TextOutA(canvas.Dc(), kOriginX, kOriginY, text, static_cast<int>(std::strlen(text)));
  // GDI may batch drawing calls; without the flush the scan could read the pixels before the text
  // has reached them.
  GdiFlush();
  long left = kCanvasWidth, top = kCanvasHeight, right = 0, bottom = 0, mass = 0, partial = 0;
  for (int y = 0; y < kCanvasHeight; ++y) {
    for (int x = 0; x < kCanvasWidth; ++x) {
      const int ink = canvas.InkAt(x, y);
      if (ink == 0) continue;
      // The box starts inside out, so the first inked pixel sets all four sides. Ink in columns 22
      // to 29 gives left 22 and right 30, reported as 2 and 10.
      left = std::min<long>(left, x), right = std::max<long>(right, x + 1);
      top = std::min<long>(top, y), bottom = std::max<long>(bottom, y + 1);
      mass += ink;
      if (ink < 255) ++partial;
    }
  }
  if (mass == 0) return "empty";
  return Figures({left - kOriginX, top - kOriginY, right - kOriginX, bottom - kOriginY, mass, partial});
}

}  // namespace

std::vector<CMeasuredRow> MeasureTextRows() {
  std::vector<CMeasuredRow> rows;
  for (const FaceCase &face : kFaces) {
    for (LONG weight : kWeights) {
      for (LONG sign : {-1, 1}) {
        for (LONG magnitude = 8; magnitude <= 48; ++magnitude) {
          const LONG height = sign * magnitude;
          HFONT hFont = CreateCaseFont(face, weight, height);
          {
            CCanvas canvas(hFont);  // lets go of the font before it is deleted
            if (canvas.IsValid()) {
              rows.push_back({Key("metrics", face, weight, height), MetricsFigures(canvas.Dc())});
              rows.push_back({Key("extent", face, weight, height), ExtentFigures(canvas.Dc())});
              if (std::find(std::begin(kInkHeights), std::end(kInkHeights), height) != std::end(kInkHeights)) {
                for (const InkGlyph &glyph : kInkGlyphs) {
                  rows.push_back({Key("ink", face, weight, height) + " " + glyph.label, InkFigures(canvas, glyph.text)});
                }
              }
            }
          }
          DeleteObject(hFont);
        }
      }
    }
  }
  return rows;
}
