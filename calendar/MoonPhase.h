// The instants of the new moons, by the lunar phases of Meeus' Astronomical Algorithms (ch. 49)
// with its periodic and planetary corrections: within a few seconds over 1900 to 2100.
#pragma once

// The Julian ephemeris day (Terrestrial Time) of new moon number k, counted from the new moon
// of 6 January 2000.
double NewMoonJde(int k);
// The number of the last new moon whose mean instant is not after a Julian ephemeris day.
int MeanLunationBefore(double dJde);
