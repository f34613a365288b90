#!/usr/bin/env python3
"""Writes src/Cp932Table.cpp, the double-byte characters of code page 932, from Python's codec.

Run it from anywhere: python3 platform/codepages/make_cp932_table.py
The user-defined area (lead bytes 0xF0 to 0xF9) and the single bytes follow rules and are
computed in Cp932.cpp instead.
"""
import os
import sys

TRAILS = list(range(0x40, 0x7F)) + list(range(0x80, 0xFD))
LEADS = [b for b in list(range(0x81, 0xA0)) + list(range(0xE0, 0xFD)) if not 0xF0 <= b <= 0xF9]


def character(lead, trail):
    try:
        text = bytes([lead, trail]).decode("cp932")
    except UnicodeDecodeError:
        return None
    return text if len(text) == 1 else None


def row_literal(lead):
    parts = []
    for trail in TRAILS:
        ch = character(lead, trail)
        # No pair is ASCII, so a hole's "\0" is never followed by an octal digit.
        parts.append("\\0" if ch is None else ch)
    return "".join(parts)


def main():
    rows = [(lead, row_literal(lead)) for lead in LEADS]
    rows = [(lead, text) for lead, text in rows if text != "\\0" * len(TRAILS)]
    lines = [
        "// Written by make_cp932_table.py from the code page's mapping; regenerate, do not edit.",
        '#include "Cp932Table.h"',
        "",
        "namespace codepages {",
        "",
        "const Cp932Row kCp932Rows[] = {",
    ]
    lines += ['    {0x%02X, u"%s"},' % (lead, text) for lead, text in rows]
    lines += [
        "};",
        "",
        "const int kCp932RowCount = static_cast<int>(sizeof kCp932Rows / sizeof kCp932Rows[0]);",
        "",
        "}  // namespace codepages",
        "",
    ]
    target = os.path.join(os.path.dirname(os.path.abspath(__file__)), "src", "Cp932Table.cpp")
    staged = target + ".tmp"
    with open(staged, "w", encoding="utf-8") as f:
        f.write("\n".join(lines))
    os.replace(staged, target)
    print(f"{target}: {len(rows)} lead bytes", file=sys.stderr)


if __name__ == "__main__":
    main()
