// The Sun's apparent geocentric longitude from VSOP87, with the FK5 correction, the nutation
// and the aberration, and the instants it reaches a given longitude.
#pragma once

// Degrees from 0 to 360, at a Julian ephemeris day (Terrestrial Time).
double SunApparentLongitude(double dJde);
// The Julian ephemeris day at which the Sun's apparent longitude equals dDegrees, the one
// within about ten days of dJdeNear.
double SunLongitudeJde(double dDegrees, double dJdeNear);
