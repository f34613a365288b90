#!/usr/bin/python3
"""Writes LunisolarTable.inc and SolarTermTable.inc, the old calendar the lunisolar tests check.

The source is Debian's Swiss Ephemeris (libswe2.0 with swe-basic-data, whose files cover 1800 to
2400), installed only to run this script once: `apt-get install libswe2.0 swe-basic-data`. The
output is committed and nothing else depends on the packages.

New moons (the Moon's apparent geocentric longitude equal to the Sun's) and principal terms (the
Sun's apparent longitude a multiple of 30 degrees) are found in Terrestrial Time, turned into
Universal Time by the ephemeris's own delta T, then into Japan Standard Time (UTC+9). A month
starts on the day that holds its new moon; the month holding the winter solstice is month 11; of
13 months from one month 11 to the next, the first without a principal term is the leap month.

Each instant is also dated with the Espenak-Meeus delta T that the product uses; where the two
give different days the row says so, and the comments list every instant within a few minutes
of midnight.
"""
import bisect
import ctypes
import datetime
import math
import pathlib

FIRST_YEAR, LAST_YEAR = 1900, 2100
NEAR_MIDNIGHT_MINUTES = 5
SYNODIC_MONTH = 29.530588861
JST = 9 / 24

SE_SUN, SE_MOON = 0, 1
SEFLG_SWIEPH, SEFLG_SPEED = 2, 256

swe = ctypes.CDLL("libswe.so.2")
swe.swe_set_ephe_path(b"/usr/share/libswe/ephe")
swe.swe_calc.restype = ctypes.c_int32
swe.swe_calc.argtypes = [ctypes.c_double, ctypes.c_int, ctypes.c_int32,
                         ctypes.POINTER(ctypes.c_double), ctypes.c_char_p]
swe.swe_deltat.restype = ctypes.c_double
swe.swe_deltat.argtypes = [ctypes.c_double]


def longitude(jd_tt, body):
    """Apparent geocentric longitude of date and its speed, degrees and degrees a day."""
    xx = (ctypes.c_double * 6)()
    err = ctypes.create_string_buffer(256)
    flags = swe.swe_calc(jd_tt, body, SEFLG_SWIEPH | SEFLG_SPEED, xx, err)
    if flags < 0 or not flags & SEFLG_SWIEPH:
        raise RuntimeError("the ephemeris files are missing: %s" % err.value.decode())
    return xx[0], xx[3]


def wrap(degrees):
    return (degrees + 180) % 360 - 180


def solve(offset_and_speed, jd):
    for _ in range(50):
        offset, speed = offset_and_speed(jd)
        step = offset / speed
        jd -= step
        if abs(step) < 1e-9:
            return jd
    raise RuntimeError("no convergence near %f" % jd)


def new_moon(lunation):
    def elongation(jd):
        moon, moon_speed = longitude(jd, SE_MOON)
        sun, sun_speed = longitude(jd, SE_SUN)
        return wrap(moon - sun), moon_speed - sun_speed
    return solve(elongation, 2451550.09766 + SYNODIC_MONTH * lunation)


def principal_term(year, degrees):
    def offset(jd):
        sun, speed = longitude(jd, SE_SUN)
        return wrap(sun - degrees), speed
    # The mean Sun passes 0 degrees about 20 March; 270 degrees belongs to the year's December.
    guess = 2451623.8 + 365.2422 * (year - 2000 + ((degrees - 0) % 360) / 360)
    return solve(offset, guess)


def delta_t_espenak_meeus(year):
    """Seconds; the polynomials the product uses, for a decimal year."""
    if year < 1900:
        t = year - 1860
        return 7.62 + 0.5737 * t - 0.251754 * t**2 + 0.01680668 * t**3 - 0.0004473624 * t**4 + t**5 / 233174
    if year < 1920:
        t = year - 1900
        return -2.79 + 1.494119 * t - 0.0598939 * t**2 + 0.0061966 * t**3 - 0.000197 * t**4
    if year < 1941:
        t = year - 1920
        return 21.20 + 0.84493 * t - 0.076100 * t**2 + 0.0020936 * t**3
    if year < 1961:
        t = year - 1950
        return 29.07 + 0.407 * t - t**2 / 233 + t**3 / 2547
    if year < 1986:
        t = year - 1975
        return 45.45 + 1.067 * t - t**2 / 260 - t**3 / 718
    if year < 2005:
        t = year - 2000
        return (63.86 + 0.3345 * t - 0.060374 * t**2 + 0.0017275 * t**3 + 0.000651814 * t**4
                + 0.00002373599 * t**5)
    if year < 2050:
        t = year - 2000
        return 62.92 + 0.32217 * t + 0.005589 * t**2
    u = (year - 1820) / 100
    if year < 2150:
        return -20 + 32 * u**2 - 0.5628 * (2150 - year)
    return -20 + 32 * u**2


def ut_of(jd_tt):
    jd = jd_tt
    for _ in range(3):
        jd = jd_tt - swe.swe_deltat(jd)
    return jd


def ut_espenak_meeus(jd_tt):
    year = 2000 + (jd_tt - 2451544.5) / 365.2425
    return jd_tt - delta_t_espenak_meeus(year) / 86400


def jst_day(jd_ut):
    """The JST calendar day as a proleptic Gregorian ordinal."""
    return math.floor(jd_ut + JST + 0.5) - 1721425


def minutes_from_midnight(jd_ut):
    """Signed minutes to the nearest JST midnight: negative just before it."""
    fraction = (jd_ut + JST + 0.5) % 1
    return (fraction if fraction < 0.5 else fraction - 1) * 1440


def clock(jd_ut):
    moment = datetime.datetime(1, 1, 1) + datetime.timedelta(days=jd_ut + JST - 1721425.5)
    return moment.strftime("%Y-%m-%d %H:%M:%S")


class Event:
    def __init__(self, jd_tt):
        self.tt = jd_tt
        self.ut = ut_of(jd_tt)
        self.day = jst_day(self.ut)
        self.day_em = jst_day(ut_espenak_meeus(jd_tt))


def main():
    first_k = math.floor((FIRST_YEAR - 2 - 2000) * 12.3685)
    last_k = math.ceil((LAST_YEAR + 2 - 2000) * 12.3685)
    moons = [Event(new_moon(k)) for k in range(first_k, last_k + 1)]
    terms = [(year, degrees, Event(principal_term(year, degrees)))
             for year in range(FIRST_YEAR - 2, LAST_YEAR + 3) for degrees in range(0, 360, 30)]
    terms.sort(key=lambda term: term[2].tt)

    # Month i runs from moons[i].day to moons[i + 1].day - 1.
    starts = [moon.day for moon in moons]

    def month_of(day):
        i = bisect.bisect_right(starts, day) - 1
        return i if 0 <= i < len(starts) - 1 else None

    holds_term = [False] * len(moons)
    solstice_months = []
    for _, degrees, event in terms:
        i = month_of(event.day)
        if i is None:
            continue
        holds_term[i] = True
        if degrees == 270:
            solstice_months.append(i)

    numbers = {}
    for first, last in zip(solstice_months, solstice_months[1:]):
        leap_done = last - first == 12
        number = 10
        for i in range(first, last):
            if not leap_done and i > first and not holds_term[i]:
                numbers[i] = (number, True)
                leap_done = True
                continue
            number = number % 12 + 1
            numbers[i] = (number, False)

    first_day = datetime.date(FIRST_YEAR, 1, 1).toordinal()
    last_day = datetime.date(LAST_YEAR, 12, 31).toordinal()
    rows, notes = [], []
    for i in range(len(moons) - 1):
        if starts[i + 1] <= first_day or starts[i] > last_day:
            continue
        number, leap = numbers[i]
        moon = moons[i]
        day = datetime.date.fromordinal(moon.day)
        other = moon.day_em - moon.day
        rows.append("{%d, %d, %d, %d, %d, %.6f, %d}," % (day.year, day.month, day.day, number, leap,
                                                         moon.tt, other))
        near = minutes_from_midnight(moon.ut)
        if abs(near) < NEAR_MIDNIGHT_MINUTES or other:
            notes.append((moon.ut, "//   new moon %s JST (%+.1f min from midnight)%s" % (
                clock(moon.ut), near, ", a day later by Espenak-Meeus delta T" if other > 0
                else ", a day earlier by Espenak-Meeus delta T" if other < 0 else "")))

    term_rows = []
    for year, degrees, event in terms:
        if not first_day <= event.day <= last_day:
            continue
        term_rows.append("{%d, %.6f}," % (degrees, event.tt))
        near = minutes_from_midnight(event.ut)
        # A principal term decides a month only next to the day a month starts.
        at_boundary = event.day in starts or event.day + 1 in starts
        if (abs(near) < NEAR_MIDNIGHT_MINUTES and at_boundary) or event.day_em != event.day:
            notes.append((event.ut, "//   principal term %d deg %s JST (%+.1f min from midnight)%s" % (
                degrees, clock(event.ut), near,
                ", another day by Espenak-Meeus delta T" if event.day_em != event.day else "")))
    notes = [line for _, line in sorted(notes)]

    here = pathlib.Path(__file__).resolve().parent
    header = [
        "// The old calendar of %d to %d, generated by make_lunisolar_table.py from Debian's Swiss"
        % (FIRST_YEAR, LAST_YEAR),
        "// Ephemeris with its own delta T. One row per month: its first day (JST), its number, 1 for",
        "// a leap month, its new moon in Terrestrial Time (Julian day), and +1 or -1 where the",
        "// Espenak-Meeus delta T puts that new moon on the next or the previous day.",
        "// Instants within %d minutes of JST midnight that decide a day:" % NEAR_MIDNIGHT_MINUTES,
    ]
    (here / "LunisolarTable.inc").write_text("\n".join(header + notes + rows) + "\n")
    (here / "SolarTermTable.inc").write_text("\n".join([
        "// The principal terms of %d to %d from the same ephemeris by make_lunisolar_table.py:" %
        (FIRST_YEAR, LAST_YEAR),
        "// the Sun's apparent longitude in degrees, the instant in Terrestrial Time (Julian day).",
    ] + term_rows) + "\n")


if __name__ == "__main__":
    main()
