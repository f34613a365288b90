/*
 * Finds the instant of a new moon from its number, and the number of a mean new moon from an
 * instant. NewMoonJde starts from a polynomial for the mean instant and adds the sines of the two
 * tables to it. MeanLunationBefore inverts only the linear part of that polynomial, so next to a
 * true new moon its number can be one off, and a caller that needs the exact month has to step
 * from there with NewMoonJde.
 */
#include "calendar/MoonPhase.h"

#include <cmath>

namespace {

constexpr double kRadians = 3.14159265358979323846 / 180;
constexpr double kMeanNewMoon2000 = 2451550.09766;
constexpr double kSynodicMonth = 29.530588861;

// Multiples of M, M', F and Omega, the power of E, and the coefficient in days.
struct CPhaseTerm {
  signed char m_nM;
  signed char m_nMoon;
  signed char m_nF;
  signed char m_nOmega;
  signed char m_nPowerE;
  double m_dDays;
};

// The row {-1, 1, 0, 0, 1, 0.00739} stands for 0.00739 * E * sin(M' - M) days.
constexpr CPhaseTerm kNewMoonTerms[] = {
    {0, 1, 0, 0, 0, -0.40720}, {1, 0, 0, 0, 1, 0.17241},   {0, 2, 0, 0, 0, 0.01608},
    {0, 0, 2, 0, 0, 0.01039},  {-1, 1, 0, 0, 1, 0.00739},  {1, 1, 0, 0, 1, -0.00514},
    {2, 0, 0, 0, 2, 0.00208},  {0, 1, -2, 0, 0, -0.00111}, {0, 1, 2, 0, 0, -0.00057},
    {1, 2, 0, 0, 1, 0.00056},  {0, 3, 0, 0, 0, -0.00042},  {1, 0, 2, 0, 1, 0.00042},
    {1, 0, -2, 0, 1, 0.00038}, {-1, 2, 0, 0, 1, -0.00024}, {0, 0, 0, 1, 0, -0.00017},
    {2, 1, 0, 0, 0, -0.00007}, {0, 2, -2, 0, 0, 0.00004},  {3, 0, 0, 0, 0, 0.00004},
    {1, 1, -2, 0, 0, 0.00003}, {0, 2, 2, 0, 0, 0.00003},   {1, 1, 2, 0, 0, -0.00003},
    {-1, 1, 2, 0, 0, 0.00003}, {-1, 1, -2, 0, 0, -0.00002}, {1, 3, 0, 0, 0, -0.00002},
    {0, 4, 0, 0, 0, 0.00002},
};

// The planetary arguments: degrees at k = 0, degrees a lunation, and the coefficient in days.
struct CPlanetaryTerm {
  double m_dBase;
  double m_dRate;
  double m_dDays;
};

constexpr CPlanetaryTerm kPlanetaryTerms[] = {
    {299.77, 0.107408, 0.000325},  {251.88, 0.016321, 0.000165}, {251.83, 26.651886, 0.000164},
    {349.42, 36.412478, 0.000126}, {84.66, 18.206239, 0.000110}, {141.74, 53.303771, 0.000062},
    {207.14, 2.453732, 0.000060},  {154.84, 7.306860, 0.000056}, {34.52, 27.261239, 0.000047},
    {207.19, 0.121824, 0.000042},  {291.34, 1.844379, 0.000040}, {161.72, 24.198154, 0.000037},
    {239.56, 25.513099, 0.000035}, {331.55, 3.592518, 0.000023},
};

}  // namespace

double NewMoonJde(int k) {
  const double dK = k;
  // Julian centuries from 2000, as about 1236.85 lunations make one; k = -1237 gives t just below
  // -1.
  const double t = dK / 1236.85;
  const double t2 = t * t, t3 = t2 * t, t4 = t3 * t;
  double dJde = kMeanNewMoon2000 + kSynodicMonth * dK + 0.00015437 * t2 - 0.000000150 * t3 + 0.00000000073 * t4;

  // E follows the slowly shrinking eccentricity of the Earth's orbit and scales the terms by the
  // power in their row.
  const double e = 1 - 0.002516 * t - 0.0000074 * t2;
  const double dM = (2.5534 + 29.10535670 * dK - 0.0000014 * t2 - 0.00000011 * t3) * kRadians;
  const double dMoon = (201.5643 + 385.81693528 * dK + 0.0107582 * t2 + 0.00001238 * t3 - 0.000000058 * t4) * kRadians;
  const double dF = (160.7108 + 390.67050284 * dK - 0.0016118 * t2 - 0.00000227 * t3 + 0.000000011 * t4) * kRadians;
  const double dOmega = (124.7746 - 1.56375588 * dK + 0.0020672 * t2 + 0.00000215 * t3) * kRadians;
  for (const CPhaseTerm &term : kNewMoonTerms) {
    const double dArgument = term.m_nM * dM + term.m_nMoon * dMoon + term.m_nF * dF + term.m_nOmega * dOmega;
    const double dScale = term.m_nPowerE == 0 ? 1 : term.m_nPowerE == 1 ? e : e * e;
    dJde += term.m_dDays * dScale * std::sin(dArgument);
  }
  // These arguments stay in degrees until the sine, unlike the angles above, which are already in
  // radians. The loop runs by index because the first row is treated differently, so that row must
  // stay first.
  for (size_t i = 0; i < sizeof kPlanetaryTerms / sizeof kPlanetaryTerms[0]; ++i) {
    const CPlanetaryTerm &term = kPlanetaryTerms[i];
    // Only the first argument has a quadratic term.
    const double dArgument = term.m_dBase + term.m_dRate * dK - (i == 0 ? 0.009173 * t2 : 0);
    dJde += term.m_dDays * std::sin(dArgument * kRadians);
  }
  return dJde;
}

int MeanLunationBefore(double dJde) {
  // The floor matters before the epoch: half a month earlier the quotient is -0.5 and the number
  // must be -1, where the cast alone would give 0.
  return static_cast<int>(std::floor((dJde - kMeanNewMoon2000) / kSynodicMonth));
}
