// The nutation in longitude by the IAU 1980 theory, its terms of 0.003" and more.
#pragma once

// Degrees, for T Julian centuries of Terrestrial Time from J2000.0.
double NutationInLongitude(double dCenturies);
