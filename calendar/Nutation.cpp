/*
 * Sums a series of sines for the small periodic shift of the equinox along the ecliptic. Five
 * angles are worked out once for the given time, and each table row combines them into its own
 * argument and amplitude. The result is in degrees, so SunApparentLongitude adds it directly to
 * its longitude.
 */
#include "calendar/Nutation.h"

#include <cmath>

namespace {

constexpr double kRadians = 3.14159265358979323846 / 180;

// Multiples of D, M, M', F and Omega; the coefficient of the sine and its rate a century, in
// units of 0.0001".
struct CNutationTerm {
  signed char m_nD;
  signed char m_nM;
  signed char m_nMoon;
  signed char m_nF;
  signed char m_nOmega;
  double m_dSine;
  double m_dRate;
};

// The row {-2, 0, 0, 2, 2, -13187, -1.6} stands for (-13187 - 1.6 T) * sin(-2D + 2F + 2 Omega).
constexpr CNutationTerm kTerms[] = {
    {0, 0, 0, 0, 1, -171996, -174.2}, {-2, 0, 0, 2, 2, -13187, -1.6}, {0, 0, 0, 2, 2, -2274, -0.2},
    {0, 0, 0, 0, 2, 2062, 0.2},       {0, 1, 0, 0, 0, 1426, -3.4},    {0, 0, 1, 0, 0, 712, 0.1},
    {-2, 1, 0, 2, 2, -517, 1.2},      {0, 0, 0, 2, 1, -386, -0.4},    {0, 0, 1, 2, 2, -301, 0},
    {-2, -1, 0, 2, 2, 217, -0.5},     {-2, 0, 1, 0, 0, -158, 0},      {-2, 0, 0, 2, 1, 129, 0.1},
    {0, 0, -1, 2, 2, 123, 0},         {2, 0, 0, 0, 0, 63, 0},         {0, 0, 1, 0, 1, 63, 0.1},
    {2, 0, -1, 2, 2, -59, 0},         {0, 0, -1, 0, 1, -58, -0.1},    {0, 0, 1, 2, 1, -51, 0},
    {-2, 0, 2, 0, 0, 48, 0},          {0, 0, -2, 2, 1, 46, 0},        {2, 0, 0, 2, 2, -38, 0},
    {0, 0, 2, 2, 2, -31, 0},          {0, 0, 2, 0, 0, 29, 0},         {-2, 0, 1, 2, 2, 29, 0},
};

}  // namespace

double NutationInLongitude(double dCenturies) {
  const double t = dCenturies;
  const double t2 = t * t, t3 = t2 * t;
  // The polynomials give degrees and grow to many turns; they are not reduced, since the sine is
  // periodic.
  const double dD = (297.85036 + 445267.111480 * t - 0.0019142 * t2 + t3 / 189474) * kRadians;
  const double dM = (357.52772 + 35999.050340 * t - 0.0001603 * t2 - t3 / 300000) * kRadians;
  const double dMoon = (134.96298 + 477198.867398 * t + 0.0086972 * t2 + t3 / 56250) * kRadians;
  const double dF = (93.27191 + 483202.017538 * t - 0.0036825 * t2 + t3 / 327270) * kRadians;
  const double dOmega = (125.04452 - 1934.136261 * t + 0.0020708 * t2 + t3 / 450000) * kRadians;
  double dSum = 0;
  for (const CNutationTerm &term : kTerms) {
    const double dArgument = term.m_nD * dD + term.m_nM * dM + term.m_nMoon * dMoon + term.m_nF * dF +
                             term.m_nOmega * dOmega;
    dSum += (term.m_dSine + term.m_dRate * t) * std::sin(dArgument);
  }
  // From 0.0001" to arcseconds, then to degrees: the leading 171996 becomes 17.1996", about
  // 0.00478 degrees.
  return dSum / 1e4 / 3600;
}
