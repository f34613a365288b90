// The context's attribute setters: each hands back the value it replaces, refuses values
// outside its range and leaves the attribute as it was, and refuses a null or deleted context.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "DcAttributes.h"

namespace {

class Attribute : public ::testing::TestWithParam<DcAttribute> {};

TEST_P(Attribute, ReturnsThePreviousValueAndRefusesValuesOutOfRange) {
  const DcAttribute &c = GetParam();
  HDC hdc = CreateCompatibleDC(nullptr);
  ASSERT_NE(hdc, nullptr);
  EXPECT_EQ(c.set(hdc, c.first), c.initial);
  for (DWORD invalid : c.invalid) EXPECT_EQ(c.set(hdc, invalid), c.failure) << invalid;
  EXPECT_EQ(c.set(hdc, c.second), c.first);
  EXPECT_EQ(c.set(hdc, c.second), c.second);
  EXPECT_TRUE(DeleteDC(hdc));
}

TEST_P(Attribute, RefusesANullOrDeletedContext) {
  const DcAttribute &c = GetParam();
  EXPECT_EQ(c.set(nullptr, c.first), c.failure);
  HDC hdc = CreateCompatibleDC(nullptr);
  ASSERT_NE(hdc, nullptr);
  ASSERT_TRUE(DeleteDC(hdc));
  EXPECT_EQ(c.set(hdc, c.first), c.failure);
}

INSTANTIATE_TEST_SUITE_P(Setters, Attribute, ::testing::ValuesIn(DcAttributes()),
                         [](const auto &param) { return std::string(param.param.name); });

}  // namespace
