// The context's attribute setters: each hands back the value it replaces, refuses values
// outside its range and leaves the attribute as it was, and refuses a null or deleted context.
#include <gtest/gtest.h>
#include <windows.h>

#include <functional>
#include <string>
#include <vector>

namespace {

struct AttributeCase {
  const char *name;
  std::function<DWORD(HDC, DWORD)> set;
  DWORD initial;  // what a fresh memory context holds
  DWORD first;    // two values to set in turn
  DWORD second;
  std::vector<DWORD> invalid;  // values the setter refuses
  DWORD failure;               // what a refusal returns
};

template <class T>
std::function<DWORD(HDC, DWORD)> Setter(T(WINAPI *set)(HDC, T)) {
  return [set](HDC hdc, DWORD value) { return static_cast<DWORD>(set(hdc, static_cast<T>(value))); };
}

const AttributeCase kCases[] = {
    {"text_colour", Setter<COLORREF>(SetTextColor), RGB(0, 0, 0), RGB(1, 2, 3), RGB(250, 128, 7), {}, CLR_INVALID},
    {"bk_colour", Setter<COLORREF>(SetBkColor), RGB(255, 255, 255), RGB(9, 8, 7), RGB(0, 0, 0), {}, CLR_INVALID},
    {"bk_mode", Setter<int>(SetBkMode), OPAQUE, TRANSPARENT, OPAQUE, {0, 3, ~DWORD{0}}, 0},
    {"text_align", Setter<UINT>(SetTextAlign), TA_TOP, TA_BASELINE | TA_CENTER, TA_BOTTOM | TA_RIGHT, {}, GDI_ERROR},
    {"poly_fill_mode", Setter<int>(SetPolyFillMode), ALTERNATE, WINDING, ALTERNATE, {0, 3, ~DWORD{0}}, 0},
    {"stretch_mode", Setter<int>(SetStretchBltMode), BLACKONWHITE, COLORONCOLOR, HALFTONE, {0, 5, ~DWORD{0}}, 0},
};

class Attribute : public ::testing::TestWithParam<AttributeCase> {};

TEST_P(Attribute, ReturnsThePreviousValueAndRefusesValuesOutOfRange) {
  const AttributeCase &c = GetParam();
  HDC hdc = CreateCompatibleDC(nullptr);
  ASSERT_NE(hdc, nullptr);
  EXPECT_EQ(c.set(hdc, c.first), c.initial);
  for (DWORD invalid : c.invalid) EXPECT_EQ(c.set(hdc, invalid), c.failure) << invalid;
  EXPECT_EQ(c.set(hdc, c.second), c.first);
  EXPECT_EQ(c.set(hdc, c.second), c.second);
  EXPECT_TRUE(DeleteDC(hdc));
}

TEST_P(Attribute, RefusesANullOrDeletedContext) {
  const AttributeCase &c = GetParam();
  EXPECT_EQ(c.set(nullptr, c.first), c.failure);
  HDC hdc = CreateCompatibleDC(nullptr);
  ASSERT_NE(hdc, nullptr);
  ASSERT_TRUE(DeleteDC(hdc));
  EXPECT_EQ(c.set(hdc, c.first), c.failure);
}

INSTANTIATE_TEST_SUITE_P(Setters, Attribute, ::testing::ValuesIn(kCases),
                         [](const auto &param) { return std::string(param.param.name); });

}  // namespace
