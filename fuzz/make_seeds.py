#!/usr/bin/env python3
"""Writes the seed corpora under fuzz/corpus/ (run once; the files are committed).

The settings streams start from corpus/settings_load/default, the 245-byte stream the factory
settings save to; everything else is built here byte by byte.
"""
import pathlib
import struct

CORPUS = pathlib.Path(__file__).resolve().parent / "corpus"
BITMAP_DIR = "/tmp/orvo-chip-fuzz"  # where chip_update_fuzz puts the bitmap seeds

# Offsets in a stream of the factory settings (14 rules, empty path).
RULES_END = 188 + 2 * 14
BACKGROUND = RULES_END + 8
PLACEMENT = RULES_END + 12
PATH = RULES_END + 16
TODAY_STYLE = 168
WEEK_START = 241


def write(folder, name, data):
    path = CORPUS / folder / name
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_bytes(bytes(data))


def patch_i32(stream, offset, value):
    stream = bytearray(stream)
    stream[offset:offset + 4] = struct.pack("<i", value)
    return stream


def with_path(stream, path, prefix=None):
    body = path.encode("ascii")
    if prefix is None:
        prefix = bytes([len(body)]) if len(body) < 255 else b"\xff" + struct.pack("<H", len(body))
    return stream[:PATH] + prefix + body + stream[PATH + 1:]


# --- bitmaps -------------------------------------------------------------------------------

def bmp(width, height, bits, rows, palette=b"", compression=0, masks=b"", header=40):
    """rows: one bytes object per row, top row first, each already padded to 4 bytes."""
    data = b"".join(reversed(rows)) if height > 0 else b"".join(rows)
    extra = masks if header == 40 else b""
    info = struct.pack("<IiiHHIIiiII", header, width, height, 1, bits, compression, len(data),
                       2835, 2835, len(palette) // 4, 0)
    if header > 40:
        info += masks.ljust(header - 40, b"\0")
    off_bits = 14 + len(info) + len(extra) + len(palette)
    file_header = b"BM" + struct.pack("<IHHI", off_bits + len(data), 0, 0, off_bits)
    return file_header + info + extra + palette + data


def pad(row):
    return row + b"\0" * (-len(row) % 4)


def write_bitmaps():
    w, h = 5, 3
    gray = b"".join(bytes([v, v, v, 0]) for v in (0, 0x55, 0xAA, 0xFF))
    mono = bytes([0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0])
    write("bmp", "mono1.bmp", bmp(w, h, 1, [pad(bytes([0b10101000])), pad(bytes([0b01010000])),
                                            pad(bytes([0b11111000]))], mono))
    write("bmp", "pal4.bmp", bmp(w, h, 4, [pad(bytes([0x01, 0x23, 0x00]))] * h, gray))
    write("bmp", "pal8.bmp", bmp(w, h, 8, [pad(bytes([0, 1, 2, 3, 0]))] * h, gray))
    write("bmp", "rgb555.bmp", bmp(w, h, 16, [pad(struct.pack("<5H", 0x7C00, 0x03E0, 0x001F, 0x7FFF, 0))] * h))
    masks565 = struct.pack("<3I", 0xF800, 0x07E0, 0x001F)
    write("bmp", "bitfields565.bmp", bmp(w, h, 16, [pad(struct.pack("<5H", 0xF800, 0x07E0, 0x001F, 0xFFFF, 0))] * h,
                                         compression=3, masks=masks565))
    rgb = [pad(bytes([0, 0, 0xFF] * 2 + [0, 0xFF, 0] * 2 + [0xFF, 0, 0])) for _ in range(h)]
    write("bmp", "rgb24.bmp", bmp(w, h, 24, rgb))
    write("bmp", "topdown24.bmp", bmp(w, -h, 24, rgb))
    rgb32 = b"".join(bytes([0x30 * x, 0x40, 0x80, 0]) for x in range(w))
    write("bmp", "rgb32.bmp", bmp(w, h, 32, [rgb32] * h))
    masks888 = struct.pack("<3I", 0xFF0000, 0x00FF00, 0x0000FF)
    write("bmp", "v5bitfields32.bmp", bmp(w, h, 32, [bytes([1, 2, 3, 0]) * w] * h, compression=3,
                                          masks=masks888, header=124))


# --- settings streams ----------------------------------------------------------------------

def write_settings(default):
    write("settings_load", "version_0100", default[:2] + b"\x00\x01" + default[4:])
    write("settings_load", "version_0140_extra", default[:2] + b"\x40\x01" + default[4:] + b"\xAA" * 9)
    no_rules = patch_i32(default[:184], 184, 0) + default[RULES_END:]
    write("settings_load", "no_rules", no_rules)
    write("settings_load", "path_long_prefix",
          with_path(default, "x.bmp", b"\xff\xff\xff" + struct.pack("<I", 5)))
    write("settings_load", "legacy_180", b"\0\0\0\0" + default[4:180])
    write("settings_load", "version_0150", version_0150(default))
    # The era choice cut short: it keeps its value.
    write("settings_load", "version_0150_short", version_0150(default)[:-2])


def version_0150(default, calendar=1, era=1):
    return default[:2] + b"\x50\x01" + default[4:] + struct.pack("<ii", calendar, era)


# --- chips: text length, text, saved block -------------------------------------------------

def chip(text, stream=b""):
    body = text.encode("ascii") if isinstance(text, str) else text
    return bytes([len(body)]) + body + bytes(stream)


def write_chips(default):
    write("chip_update", "new_chip", chip("+1"))
    write("chip_update", "default_stream", chip("0", default))
    write("chip_update", "legacy_block", chip("2003/13", b"\0\0\0\0" + default[4:180]))
    six_weeks_swapped = patch_i32(patch_i32(default, 172, 1), RULES_END, 1)
    write("chip_update", "six_weeks_swapped", chip("-1", six_weeks_swapped))
    for style in (3, 5):
        write("chip_update", f"today_style_{style}", chip("0", patch_i32(default, TODAY_STYLE, style)))
    write("chip_update", "law_and_era", chip("2019/05", patch_i32(version_0150(default), 20, 2)))
    write("chip_update", "bad_styles", chip("1234", patch_i32(patch_i32(default, 20, 99), WEEK_START, -3)))
    for name in ("rgb24.bmp", "pal8.bmp", "topdown24.bmp"):
        for placement in range(3):
            stream = with_path(patch_i32(patch_i32(default, BACKGROUND, 1), PLACEMENT, placement),
                               f"{BITMAP_DIR}/{name}")
            write("chip_update", f"bitmap_{name[:-4]}_{placement}", chip("0302", stream))


# --- month specifications: today selector, text --------------------------------------------

def write_month_specs():
    texts = ["", "0", "+0", "+1", "-1", "7", "-6", "13", "+99", "-99", "999", "2003/01", "03/1", "3/1",
             "99/12", "0302", "200301", "2003", "2003-1", "  2003.6", "+100", "1234", "2003/13", "2003/0",
             "-2009/1", "2147483647", "-2147483648/99"]
    for i, text in enumerate(texts):
        write("monthspec", f"text_{i:02d}", bytes([i % 8]) + text.encode("ascii"))
    write("monthspec", "kanji_year_month", b"\0" + "2003年1月".encode("cp932"))
    write("monthspec", "era_year", b"\0" + "平成15年".encode("cp932"))
    write("monthspec", "fullwidth_digits", b"\0" + "１２".encode("cp932"))


def write_setting_texts():
    # UTF-8: the fuzz build keeps the product's Japanese literals in UTF-8 (no code page 932).
    texts = ["week-start=1", "year-style=-1", "six-weeks=0", "holiday-calendar=1", "title-colour=#12AB9F",
             "title-font=IPAGothic,-33,400,italic,underline,strikeout,charset=128",
             "weekday-font=ＭＳ Ｐゴシック,20,0", "bitmap-path=C:\\壁紙\\ソフト.bmp", "holidays=",
             "holidays= 1月  1日,  1月 第2月曜日, 0x05FF, 12月 第5土曜日"]
    for i, text in enumerate(texts):
        write("setting_text", f"text_{i:02d}", text.encode("utf-8"))


def main():
    default = (CORPUS / "settings_load" / "default").read_bytes()
    assert len(default) == 245 and default[PATH] == 0
    write_bitmaps()
    write_settings(default)
    write_chips(default)
    write_month_specs()
    write_setting_texts()


if __name__ == "__main__":
    main()
