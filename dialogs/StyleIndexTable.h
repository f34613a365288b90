// Combo boxes that list stored style values in an order of their own: the item of a value and
// the value of an item.
#pragma once

#include <cstddef>

// The index of nValue in the table; a value the table lacks leaves nIndex as it was.
template <std::size_t N>
void FindStyleIndex(const int (&anValues)[N], int nValue, int &nIndex) {
  for (std::size_t i = 0; i < N; ++i) {
    if (anValues[i] == nValue) {
      nIndex = static_cast<int>(i);
      return;
    }
  }
}

// The value of item nIndex; no item chosen (or none such) stores the first item's value.
template <std::size_t N>
void StoreStyleIndex(const int (&anValues)[N], int nIndex, int &nValue) {
  nValue = nIndex >= 0 && static_cast<std::size_t>(nIndex) < N ? anValues[nIndex] : anValues[0];
}
