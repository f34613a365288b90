/*
 * Scales an integer by a fraction, keeping the full product until the division is done.
 */
#include <windows.h>

#include <climits>

extern "C" {

// 64-bit product, rounded half away from zero; -1 on a zero divisor or overflow.
int WINAPI MulDiv(int nNumber, int nNumerator, int nDenominator) {
  if (nDenominator == 0) return -1;
  long long product = static_cast<long long>(nNumber) * nNumerator;
  bool negative = (product < 0) != (nDenominator < 0);
  // Magnitudes are taken in unsigned arithmetic, where negating even the lowest value is well
  // defined.
  unsigned long long p = product < 0 ? 0ULL - static_cast<unsigned long long>(product)
                                     : static_cast<unsigned long long>(product);
  unsigned long long q = nDenominator < 0 ? 0ULL - static_cast<unsigned long long>(static_cast<long long>(nDenominator))
                                          : static_cast<unsigned long long>(nDenominator);
  // Half the divisor is added before truncating: 7 * 1 / 2 gives (7 + 1) / 2 = 4, and -7 gives -4.
  unsigned long long result = (p + q / 2) / q;
  if (result > static_cast<unsigned long long>(INT_MAX)) return -1;
  int r = static_cast<int>(result);
  return negative ? -r : r;
}

}  // extern "C"
