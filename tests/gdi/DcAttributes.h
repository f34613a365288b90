// The context's attributes with their setters and getters, one row each, for every test that
// sets or reads them.
#pragma once

#include <windows.h>

#include <functional>
#include <vector>

struct DcAttribute {
  const char *name;
  std::function<DWORD(HDC, DWORD)> set;
  std::function<DWORD(HDC)> get;  // empty where the API has no getter the tests use
  DWORD initial;                  // what a fresh memory context holds
  DWORD first;                    // two valid values: first apart from initial, second from first
  DWORD second;
  std::vector<DWORD> invalid;  // values the setter refuses
  DWORD failure;               // what a refusal returns
};

template <class T>
std::function<DWORD(HDC, DWORD)> Setter(T(WINAPI *set)(HDC, T)) {
  return [set](HDC hdc, DWORD value) { return static_cast<DWORD>(set(hdc, static_cast<T>(value))); };
}

template <class T>
std::function<DWORD(HDC)> Getter(T(WINAPI *get)(HDC)) {
  return [get](HDC hdc) { return static_cast<DWORD>(get(hdc)); };
}

inline const std::vector<DcAttribute> &DcAttributes() {
  static const std::vector<DcAttribute> attributes = {
      {"text_colour", Setter<COLORREF>(SetTextColor), Getter<COLORREF>(GetTextColor), RGB(0, 0, 0),
       RGB(1, 2, 3), RGB(250, 128, 7), {}, CLR_INVALID},
      {"bk_colour", Setter<COLORREF>(SetBkColor), Getter<COLORREF>(GetBkColor), RGB(255, 255, 255),
       RGB(9, 8, 7), RGB(0, 0, 0), {}, CLR_INVALID},
      {"bk_mode", Setter<int>(SetBkMode), Getter<int>(GetBkMode), OPAQUE, TRANSPARENT, OPAQUE,
       {0, 3, ~DWORD{0}}, 0},
      {"text_align", Setter<UINT>(SetTextAlign), Getter<UINT>(GetTextAlign), TA_TOP,
       TA_BASELINE | TA_CENTER, TA_BOTTOM | TA_RIGHT, {}, GDI_ERROR},
      {"poly_fill_mode", Setter<int>(SetPolyFillMode), {}, ALTERNATE, WINDING, ALTERNATE,
       {0, 3, ~DWORD{0}}, 0},
      {"stretch_mode", Setter<int>(SetStretchBltMode), Getter<int>(GetStretchBltMode), BLACKONWHITE,
       COLORONCOLOR, HALFTONE, {0, 5, ~DWORD{0}}, 0},
  };
  return attributes;
}
