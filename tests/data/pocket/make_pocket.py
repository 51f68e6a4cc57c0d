#!/usr/bin/python3
"""Writes the hand-built Pocket workbook files of the tests, byte by byte
from the record layout of the format, independently of the program's
writer.  Run it from this folder; it rewrites every .pxl and .pxt here."""

import struct


def u8(v):
    return struct.pack('<B', v)


def u16(v):
    return struct.pack('<H', v & 0xFFFF)


def i16(v):
    return struct.pack('<h', v)


def f64(x):
    return struct.pack('<d', x)


def rec(record_id, *parts):
    return u8(record_id) + b''.join(parts)


def text1(s, length=u8):
    """A version-1 text: length in bytes, then the bytes in code page 1252."""
    b = s.encode('cp1252')
    return length(len(b)) + b


def text2(s, length=u8):
    """A version-2 text: length in UTF-16 units, then the units."""
    b = s.encode('utf-16-le')
    return length(len(b) // 2) + b


BOF, EOF, CODEPAGE, COUNTRY, ZOOM, WINDOW1 = 9, 10, 66, 140, 160, 61
FONT, FORMAT, XF, BOUNDSHEET, NAME, FILEPASS = 49, 30, 224, 133, 24, 47
DEFAULTROWHEIGHT, DEFCOLWIDTH, COLINFO, ROW = 37, 85, 125, 8
BLANK, NUMBER, LABEL, BOOLERR, FORMULA, STRING = 1, 3, 4, 5, 6, 7
WINDOW2, PANE, SELECTION = 62, 65, 29


def bof(version, kind):
    return rec(BOF, u16(version), u16(kind))


def font(height, style, colour, weight, script, underline, family, charset, name, text):
    return rec(FONT, u16(height), u16(style), u16(colour), u16(weight), u16(script), u8(underline), u8(family),
               u8(charset), u8(0), text(name))


def xf1(font_index, fmt, protection, align, borders, pattern, background, fill):
    return rec(XF, u16(font_index), u16(0xFFFF), u16(fmt), u16(0xFFFF), u16(0xFFFF), u16(protection), u8(align),
               u8(borders), u16(pattern), u16(background), u16(0xFFFF), u8(fill), u8(0))


def xf2(font_index, fmt, protection, align, borders, pattern, background, top, left, bottom, right, fill):
    return rec(XF, u16(font_index), u16(fmt), u16(0xFFFF), u16(0xFFFF), u16(protection), u8(align), u8(borders),
               u16(pattern), u16(background), u8(top), u8(left), u8(bottom), u8(right), u8(fill), u8(0))


def name(flags, text_bytes, count, formula, sheet):
    return rec(NAME, u16(flags), u8(count), u16(len(formula)), u16(sheet), text_bytes, formula)


def formula(row, col, xf, result, flags, tokens):
    return rec(FORMULA, u16(row), u8(col), u16(xf), result, u8(flags), u16(len(tokens)), tokens)


def selection(r1, c1, r2, c2, row, col):
    return rec(SELECTION, u16(r1), u8(c1), u16(r2), u8(c2), u16(row), u8(col))


STRING_RESULT = bytes([0, 0, 0, 0, 0, 0, 0xFF, 0xFF])
TRUE_RESULT = bytes([1, 0, 1, 0, 0, 0, 0xFF, 0xFF])
DIV0_RESULT = bytes([2, 0, 7, 0, 0, 0, 0xFF, 0xFF])


def hand_v1():
    """Version 1: the workbook records, three sheets, the first with cells
    of every kind."""
    out = bof(262, 5) + rec(CODEPAGE, u16(1252)) + rec(ZOOM, u16(3), u16(4))
    out += font(200, 0, 255, 400, 0, 0, 0, 0, 'Arial', text1)
    out += font(240, 2, 2, 700, 1, 1, 0, 0, 'Tahoma', text1)
    out += rec(FORMAT, text1('0.000'))
    out += xf1(0, 0, 2, 0x30, 0, 255, 255, 0)
    out += xf1(1, 233, 2 | 4, 0x32, 0x0F, 255, 255, 0)
    out += xf1(0, 100, 8, 0x1A, 0, 0, 0, 1)
    out += rec(BOUNDSHEET, u8(0), text1('Feuille \u00e9'))
    out += rec(BOUNDSHEET, u8(0), text1('Two'))
    out += rec(BOUNDSHEET, u8(0), text1('Three'))
    # $A$1, local to the third sheet; Print_Area of the first sheet.
    out += name(0, b'Total', 5, bytes([0x24, 0, 0, 0]), 2)
    out += name(0, b'Print_Area', 10, bytes([0x25, 0, 0, 2, 0, 0, 3]), 0)
    out += rec(EOF)
    out += bof(262, 16)
    out += rec(COLINFO, u16(1), u16(64 | 0x4000), u16(0))
    out += rec(ROW, u16(0), u16(20), u16(2), u16(0))
    out += rec(NUMBER, u16(0), u8(0), u16(1), f64(2.5))
    out += rec(LABEL, u16(0), u8(1), u16(0), text1('caf\u00e9', u16))
    out += rec(BOOLERR, u16(0), u8(2), u16(0), u8(0x2A), u8(1))
    out += rec(BOOLERR, u16(0), u8(3), u16(2), u8(0), u8(0))
    out += formula(1, 0, 0, STRING_RESULT, 0, bytes([0x17, 2]) + b'ab')
    out += rec(STRING, u16(0))
    out += formula(1, 1, 0, TRUE_RESULT, 0, bytes([0x1D, 1]))
    out += formula(1, 2, 0, DIV0_RESULT, 0, bytes([0x1E, 1, 0, 0x1E, 0, 0, 0x06]))
    # A1*2 with both relative flags, in the cell D2.
    out += formula(1, 3, 0, f64(5.0), 0, bytes([0x44, 0, 0xC0, 0, 0x1E, 2, 0, 0x05]))
    out += formula(1, 4, 0, STRING_RESULT, 0, bytes([0x17, 2]) + b'xy')
    out += rec(STRING, text1('xy', u16))
    out += rec(WINDOW2, u16(3), u8(1))
    out += selection(1, 0, 2, 1, 2, 1)
    out += rec(EOF)
    out += bof(262, 16) + rec(EOF)
    out += bof(262, 16) + rec(EOF)
    return out


def hand_v2():
    """Version 2 (a template): the active sheet, borders, default sizes,
    frozen panes, a 3-D name and a sheet zoom."""
    out = bof(270, 5) + rec(CODEPAGE, u16(1252)) + rec(WINDOW1, u16(31), u16(1))
    out += font(200, 8, 255, 400, 2, 0, 0, 0, 'Gill Sans', text2)
    out += xf2(0, 18, 2, 0x32, 0x0F, 2, 255, 0, 2, 255, 5, 1)
    out += rec(BOUNDSHEET, u8(0), text2('\u00dcn\u00efcode'))
    out += rec(BOUNDSHEET, u8(0), text2('B'))
    # B!$D$3 through the own workbook's extern index -1; flag 0x20 is dropped.
    three_d = bytes([0x3A]) + i16(-1) + bytes(8) + u16(1) + u16(1) + u16(2) + u8(3)
    out += name(0x21, 'N'.encode('utf-16-le'), 1, three_d, 0xFFFF)
    out += rec(EOF)
    out += bof(270, 16)
    out += rec(DEFAULTROWHEIGHT, u16(1), u16(300))
    out += rec(DEFCOLWIDTH, u16(0), u16(2560), u16(0))
    out += rec(COLINFO, u16(2), u16(4), u16(4000), u16(0), u8(1))
    out += rec(ROW, u16(0), u16(400), u16(2), u16(0))
    out += rec(NUMBER, u16(0), u8(0), u16(0), f64(42))
    out += rec(LABEL, u16(0), u8(1), u16(0), text2('\u00dcn\u00ef', u16))
    out += rec(WINDOW2, u16(0), u8(0), u8(8 | 2), u8(1))
    out += rec(PANE, u16(1), u16(2), u16(5), u16(3), u8(0))
    out += selection(5, 3, 5, 3, 5, 3)
    out += rec(EOF)
    out += bof(270, 16) + rec(ZOOM, u16(1), u16(20)) + rec(EOF)
    return out


def written(version):
    """What the program's writer must give for the test's small workbook:
    Sheet1 with A1 1.5, B1 "hi" and C2 =A1+1 (2.5), and the name X =
    Sheet1!$A$1."""
    v1 = version == 1
    text = text1 if v1 else text2
    out = bof(262 if v1 else 270, 5) + rec(CODEPAGE, u16(1252))
    if not v1:
        out += rec(WINDOW1, u16(31), u16(0))
    out += font(200, 0, 255, 400, 0, 0, 0, 0, 'Arial', text)
    if v1:
        out += xf1(0, 0, 2, 0x30, 0, 255, 255, 0)
    else:
        out += xf2(0, 0, 2, 0x30, 0, 255, 255, 0, 0, 0, 0, 0)
    out += rec(BOUNDSHEET, u8(0), text('Sheet1'))
    x = b'X' if v1 else 'X'.encode('utf-16-le')
    out += name(0, x, 1, bytes([0x3A]) + i16(-1) + bytes(8) + u16(0) + u16(0) + u16(0) + u8(0), 0xFFFF)
    out += rec(EOF)
    out += bof(262 if v1 else 270, 16)
    if not v1:
        out += rec(DEFCOLWIDTH, u16(0), u16(8 * 256 + 5 * 256 // 7), u16(0))
    height = 17 if v1 else 255  # 255 twips at 96 dots per inch
    out += rec(ROW, u16(0), u16(height), u16(0), u16(0))
    out += rec(ROW, u16(1), u16(height), u16(0), u16(0))
    out += rec(NUMBER, u16(0), u8(0), u16(0), f64(1.5))
    out += rec(LABEL, u16(0), u8(1), u16(0), text('hi', u16))
    out += formula(1, 2, 0, f64(2.5), 0, bytes([0x44, 0, 0xC0, 0, 0x1E, 1, 0, 0x03]))
    out += rec(WINDOW2, u16(0), u8(0)) if v1 else rec(WINDOW2, u16(0), u8(0), u8(0), u8(0))
    out += selection(0, 0, 0, 0, 0, 0)
    out += rec(EOF)
    return out


FILES = {
    'hand_v1.pxl': hand_v1(),
    'hand_v2.pxt': hand_v2(),
    'written_v1.pxl': written(1),
    'written_v2.pxl': written(2),
    'password.pxl': bof(270, 5) + rec(FILEPASS) + rec(EOF),
    'version264.pxl': bof(264, 5) + rec(EOF),
    # The third sheet's BOF cut short by the end of the file.
    'truncated.pxl': hand_v1()[:-3],
    # Cells of a second sheet the file does not name.
    'extra_sheet.pxl': bof(262, 5) + rec(BOUNDSHEET, u8(0), text1('Only')) + rec(EOF) + bof(262, 16) + rec(EOF) +
    bof(262, 16) + rec(NUMBER, u16(0), u8(0), u16(0), f64(1)) + rec(EOF),
}

if __name__ == '__main__':
    for file_name, data in FILES.items():
        with open(file_name, 'wb') as f:
            f.write(data)
