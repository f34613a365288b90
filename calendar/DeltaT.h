// Terrestrial Time minus Universal Time, by the polynomials Espenak and Meeus fitted to the
// observed values up to 2005 and extrapolated beyond.
#pragma once

// Seconds, for a year with its fraction (2000.5 is the middle of 2000).
double DeltaTSeconds(double dYear);
