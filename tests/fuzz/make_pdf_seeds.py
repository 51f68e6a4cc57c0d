#!/usr/bin/python3
# Writes the seed inputs of fuzz_grid_pdfexport: the scope byte, then the
# operations the harness reads (see Operation there).  Run once; the seeds
# are committed.
import os
import struct

here = os.path.join(os.path.dirname(os.path.abspath(__file__)), "seeds", "fuzz_grid_pdfexport")
SELECTION, SHEET, WORKBOOK = 0, 1, 2
LAST_ROW, LAST_COLUMN = 1048575, 16383


def u16(v):
    return struct.pack("<H", v)


def u24(v):
    return struct.pack("<I", v)[:3]


# Rows from 4096 and columns from 256 carry the top bit that lets the
# harness reach them.
def row(r):
    return u24(r | 0x800000 if r >= 4096 else r)


def col(c):
    return u16(c | 0x8000 if c >= 256 else c)


def cell(r, c):
    return row(r) + col(c)


def area(r1, r2, c1, c2):
    return row(r1) + row(r2) + col(c1) + col(c2)


def text(s):
    b = s.encode("latin-1")
    assert len(b) < 24
    return bytes([len(b)]) + b


def number(r, c, v=30001, fmt=0):
    return bytes([0]) + u16(v) + cell(r, c) + bytes([fmt])


def label(r, c, s, fmt=0):
    return bytes([1]) + cell(r, c) + bytes([fmt]) + text(s)


def fmt(fill=1, colour=13, borders=0x1111, border_colour=8, align=0x82, rotation=0, font=1):
    return bytes([2, fill, colour, 65]) + u16(borders) + bytes([border_colour, align, rotation, font])


def merge(r1, r2, c1, c2):
    return bytes([3]) + area(r1, r2, c1, c2)


def column(c, width=0, fmt=0, flags=0):
    return bytes([4]) + u16(width) + bytes([fmt, flags]) + col(c)


def hide_rows(r, n):
    return bytes([5]) + row(r) + u16(n)


def row_format(r, height=0, fmt=0):
    return bytes([5 | 16]) + u16(height) + bytes([fmt]) + row(r)


def obj(kind, r1, r2, c1, c2, s="", printed=1, picture=b""):
    out = bytes([6, kind, printed]) + area(r1, r2, c1, c2) + bytes([10, 20, 30, 40]) + text(s)
    if kind == 5:
        out += u16(len(picture)) + picture
    return out


def setup(paper=9, landscape=0, scale=100, fit=0, lr=0x33, tb=0x11, flags=0, first=1, comments=0, errors=0):
    return bytes([8, paper, landscape]) + u16(scale) + bytes([fit, lr, tb, flags]) + u16(first) + bytes([comments, errors])


def print_area(r1, r2, c1, c2):
    return bytes([9]) + area(r1, r2, c1, c2)


def titles(r1, r2, c1, c2, rows=1):
    return bytes([10]) + area(r1, r2, c1, c2) + bytes([rows])


def selection(r1, r2, c1, c2):
    return bytes([11]) + area(r1, r2, c1, c2)


def header(s, codes, footer=False):
    assert len(codes) < 6
    return bytes([12 | (16 if footer else 0)]) + text(s) + bytes([len(codes)] + codes)


def new_sheet():
    return bytes([13 | 16])


def to_sheet(k):
    return bytes([13, k])


DIB = struct.pack("<IiiHHIIiiII", 40, 2, 2, 1, 24, 0, 0, 0, 0, 0, 0) + bytes(16)
PNG_HEAD = b"\x89PNG\r\n\x1a\n" + b"\0\0\0\rIHDR" + struct.pack(">II", 1, 1) + b"\x08\x02\0\0\0"

SEEDS = {
    "far_cell.bin": bytes([SHEET]) + number(LAST_ROW, LAST_COLUMN),
    "corners.bin": bytes([SHEET]) + number(0, 0) + label(LAST_ROW, LAST_COLUMN, "far"),
    "formats_and_merges.bin": bytes([SHEET])
    + fmt()
    + fmt(fill=0, borders=0x4321, align=0x03, rotation=90, font=0)
    + label(0, 0, "Region", 1)
    + label(1, 1, "wrapped text, goes on", 2)
    + number(2, 2, 40000, 1)
    + merge(0, 3, 0, 2)
    + merge(500, 1000, 30, 60)
    + column(3, 4000, 1, 2)
    + column(5, 0, 0, 1)
    + hide_rows(1, 2)
    + row_format(6, 600, 1),
    "objects.bin": bytes([SHEET])
    + number(0, 0)
    + b"".join(obj(k, 2 + 3 * k, 4 + 3 * k, 1, 3, "shape %d" % k) for k in range(5))
    + obj(0, 100000, 99990, 16000, 16383, "reversed")
    + obj(3, 5, 6, 5, 6, "not printed", printed=0),
    "pictures.bin": bytes([SHEET]) + obj(5, 1, 4, 1, 4, picture=DIB) + obj(5, 6, 9, 1, 4, picture=PNG_HEAD)
    + obj(5, 60, 70, 20, 30, picture=b"\xff\xd8\xff\xc0\0\x11\x08\0\x10\0\x10\x03"),
    "page_setup.bin": bytes([SHEET])
    + setup(paper=5, landscape=1, scale=10, fit=0x13, lr=0xFF, tb=0xFF, flags=0x3F, first=65535, comments=2, errors=3)
    + number(0, 0)
    + number(3000, 200),
    "fit_to_pages.bin": bytes([SHEET]) + setup(fit=0x03, flags=0x10) + number(0, 0) + number(LAST_ROW, 300),
    "print_area_and_titles.bin": bytes([SHEET])
    + label(0, 0, "title")
    + number(5, 5)
    + print_area(0, LAST_ROW, 0, LAST_COLUMN)
    + titles(0, 1, 0, 0, rows=1)
    + titles(0, 0, 0, 2, rows=0),
    "empty_print_area.bin": bytes([SHEET]) + print_area(1000, 2000, 100, 200),
    "headers.bin": bytes([SHEET])
    + header("Page ", [0, 11, 1, 6, 7]) + header("of ", [1, 8], footer=True)
    + header("&\"Arial,Bold\"&12", [12, 13, 14], footer=True)
    + number(0, 0),
    "selection.bin": bytes([SELECTION]) + number(4, 4) + selection(0, LAST_ROW, 0, LAST_COLUMN),
    "workbook.bin": bytes([WORKBOOK])
    + number(0, 0)
    + new_sheet()
    + label(10, 10, "second")
    + new_sheet()
    + new_sheet()
    + number(LAST_ROW, 0)
    + to_sheet(1)
    + merge(0, LAST_ROW, 0, LAST_COLUMN),
}

os.makedirs(here, exist_ok=True)
for name, data in SEEDS.items():
    with open(os.path.join(here, name), "wb") as f:
        f.write(data)
