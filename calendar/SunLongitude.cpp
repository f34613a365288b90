/*
 * Computes where the Sun appears on the ecliptic at an instant, and searches for the instant it
 * stands at a given longitude. SunLongitudeJde evaluates SunApparentLongitude again and again,
 * turning the remaining angle into days by the Sun's approximate speed.
 */
#include "calendar/SunLongitude.h"

#include <cmath>

#include "calendar/EarthLongitudeTable.h"
#include "calendar/Nutation.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kDegrees = 180 / kPi;
constexpr double kJ2000 = 2451545.0;
constexpr double kArcsecond = 1 / 3600.0;

template <size_t N>
double Series(const CVsopTerm (&aTerms)[N], double dTau) {
  double dSum = 0;
  for (const CVsopTerm &term : aTerms) dSum += term.m_dA * std::cos(term.m_dB + term.m_dC * dTau);
  return dSum;
}

// Degrees into -180 to 180.
double Wrapped(double dDegrees) { return dDegrees - 360 * std::floor((dDegrees + 180) / 360); }

}  // namespace

double SunApparentLongitude(double dJde) {
  const double dTau = (dJde - kJ2000) / 365250;
  const double dRadians =
      (Series(g_aEarthL0, dTau) +
       dTau * (Series(g_aEarthL1, dTau) +
               dTau * (Series(g_aEarthL2, dTau) +
                       dTau * (Series(g_aEarthL3, dTau) + dTau * (Series(g_aEarthL4, dTau) +
                                                                  dTau * Series(g_aEarthL5, dTau)))))) /
      1e8;
  // The series take millennia, but the anomaly and the nutation take centuries.
  const double t = dTau * 10;
  // The geocentric Sun, brought to the FK5 frame.
  double dLongitude = dRadians * kDegrees + 180 - 0.09033 * kArcsecond;
  // The aberration, 20.4898" at one astronomical unit, with the distance from the mean anomaly.
  const double dAnomaly = (357.52911 + 35999.05029 * t) / kDegrees;
  const double dDistance = 1.00014 - 0.01671 * std::cos(dAnomaly) - 0.00014 * std::cos(2 * dAnomaly);
  dLongitude += NutationInLongitude(t) - 20.4898 * kArcsecond / dDistance;
  return dLongitude - 360 * std::floor(dLongitude / 360);
}

double SunLongitudeJde(double dDegrees, double dJdeNear) {
  double dJde = dJdeNear;
  // The speed is only approximate, so each step leaves a smaller error for the next. It ends once
  // a step is below 1e-7 days, about 0.01 seconds, or after eight steps.
  for (int i = 0; i < 8; ++i) {
    // The Sun's speed varies with its mean anomaly by the orbit's eccentricity.
    const double dAnomaly = (357.52911 + 35999.05029 * (dJde - kJ2000) / 36525) / kDegrees;
    const double dSpeed = 0.9856474 * (1 + 0.0334 * std::cos(dAnomaly));
    // Wrapping takes the short way round: for a target of 0 with the Sun at 359, the difference
    // -359 becomes 1, a step of about a day forward instead of a year back.
    const double dStep = Wrapped(dDegrees - SunApparentLongitude(dJde)) / dSpeed;
    dJde += dStep;
    if (std::fabs(dStep) < 1e-7) break;
  }
  return dJde;
}
