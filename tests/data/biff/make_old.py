#!/usr/bin/python3
"""Builds the older-BIFF fixtures of the tests record by record.

BIFF5 and BIFF7 workbooks are compound files holding a "Book" stream;
BIFF2, BIFF3 and BIFF4 worksheets are plain record streams.  Run with
/usr/bin/python3 from this folder; the files are committed, so the tests need
no Python.  What each file holds is checked by tests/formats/biff/old_read_test.cpp
(and, for the versions it reads, by python3-xlrd through dump_xlrd.py).
"""
import struct


def rec(rid, body=b""):
    return struct.pack("<HH", rid, len(body)) + body


def u8(v):
    return struct.pack("<B", v)


def u16(v):
    return struct.pack("<H", v & 0xFFFF)


def i16(v):
    return struct.pack("<h", v)


def u32(v):
    return struct.pack("<I", v)


def f64(v):
    return struct.pack("<d", v)


def text8(s, count=u8):
    b = s.encode("cp1252")
    return count(len(b)) + b


# ---- Formula tokens of the older versions ----

def t_ref(row, col, rel_row=True, rel_col=True, tok=0x44):
    field = row | (0x8000 if rel_row else 0) | (0x4000 if rel_col else 0)
    return u8(tok) + u16(field) + u8(col)


def t_area(r1, c1, r2, c2, rel=False, tok=0x25):
    flags = 0xC000 if rel else 0
    return u8(tok) + u16(r1 | flags) + u16(r2 | flags) + u8(c1) + u8(c2)


def t_int(v):
    return u8(0x1E) + u16(v)


def t_num(v):
    return u8(0x1F) + f64(v)


def t_str(s):
    return u8(0x17) + text8(s)


def t_func(fn, version):
    # BIFF2 and BIFF3 keep 8-bit function numbers.
    return u8(0x41) + (u8(fn) if version <= 3 else u16(fn))


def t_funcvar(fn, argc, version, cls=0x42):
    return u8(cls) + u8(argc) + (u8(fn) if version <= 3 else u16(fn))


def t_ref3d(extern_index, first, last, row, col):
    return (u8(0x5A) + i16(extern_index) + b"\0" * 8 + i16(first) + i16(last)
            + u16(row) + u8(col))


T_ADD, T_MUL, T_CONCAT, T_GT = u8(0x03), u8(0x05), u8(0x08), u8(0x0D)


# ---- Compound file ----

def compound(streams):
    """A version-3 compound file with the given {name: bytes} streams in its
    root storage, all in regular sectors (each padded to 4096 bytes)."""
    sector = 512
    data = b""
    entries = []
    start = 0
    for name, body in streams:
        padded = body + b"\0" * ((-len(body)) % sector)
        if len(padded) < 4096:
            padded += b"\0" * (4096 - len(padded))
        entries.append((name, start, len(padded)))
        start += len(padded) // sector
        data += padded
    data_sectors = start
    dir_sectors = 1
    fat_entries = data_sectors + dir_sectors + 1
    assert fat_entries <= 128
    fat = []
    for name, first, size in entries:
        n = size // sector
        for k in range(n):
            fat.append(first + k + 1 if k < n - 1 else 0xFFFFFFFE)
    dir_start = data_sectors
    fat.append(0xFFFFFFFE)           # the directory
    fat.append(0xFFFFFFFD)           # the FAT itself
    fat += [0xFFFFFFFF] * (128 - len(fat))
    fat_sector = data_sectors + 1

    def dirent(name, typ, left, right, child, first, size, clsid=b"\0" * 16):
        n = (name + "\0").encode("utf-16-le")
        return (n.ljust(64, b"\0") + u16(len(n)) + u8(typ) + u8(1)
                + u32(left) + u32(right) + u32(child) + clsid + u32(0)
                + b"\0" * 16 + u32(first) + u32(size) + u32(0))

    none = 0xFFFFFFFF
    clsid = bytes([0x10, 0x08, 0x02, 0, 0, 0, 0, 0, 0xC0, 0, 0, 0, 0, 0, 0, 0x46])
    dirs = [dirent("Root Entry", 5, none, none, 1 if entries else none, 0xFFFFFFFE, 0, clsid)]
    # The streams as a right-leaning chain of siblings.
    for k, (name, first, size) in enumerate(entries):
        real = len(streams[k][1])
        right = k + 2 if k + 1 < len(entries) else none
        dirs.append(dirent(name, 2, none, right, none, first, max(real, 4096)))
    while len(dirs) < 4:
        dirs.append(b"\0" * 64 + u16(0) + u8(0) + u8(0) + u32(none) * 3 + b"\0" * 36 + u32(0) * 3)
    directory = b"".join(dirs)
    header = (bytes([0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1]) + b"\0" * 16
              + u16(0x3E) + u16(3) + u16(0xFFFE) + u16(9) + u16(6) + b"\0" * 6
              + u32(0) + u32(1) + u32(dir_start) + u32(0) + u32(4096)
              + u32(0xFFFFFFFE) + u32(0) + u32(0xFFFFFFFE) + u32(0)
              + u32(fat_sector) + u32(0xFFFFFFFF) * 108)
    assert len(header) == 512
    return header + data + directory + b"".join(u32(v) for v in fat)


# ---- BIFF5 and BIFF7 ----

def biff5_xf(font, fmt, style, align=0, pattern=0, fg=64, bg=65, borders=(0, 0, 0, 0)):
    top, left, right, bottom = borders
    return rec(0x00E0, u16(font) + u16(fmt) + u16(0xFFF5 if style else 0x0001) + u16(align)
               + u16(fg | (bg << 7)) + u16(pattern | (bottom << 6) | (8 << 9))
               + u16(top | (left << 3) | (right << 6) | (8 << 9)) + u16(8 | (8 << 7)))


def biff5_book(biff7):
    build, year = (6818, 1996) if biff7 else (2412, 1993)
    sheet_version = 0x0600 if biff7 else 0x0500

    def bof(kind, version=0x0500):
        return rec(0x0809, u16(version) + u16(kind) + u16(build) + u16(year))

    def font(name, height=200, weight=400, italic=False):
        return rec(0x0031, u16(height) + u16(0x02 if italic else 0) + u16(0x7FFF) + u16(weight)
                   + u16(0) + u8(0) + u8(0) + u8(0) + u8(0) + text8(name))

    g = b""
    g += bof(5)
    g += rec(0x0042, u16(1252))
    g += rec(0x003D, u16(0) * 4 + u8(0x38) + u8(0) + u16(1) + u16(0) + u16(1) + u16(600))
    g += rec(0x0022, u16(0))
    for _ in range(4):
        g += font("Arial")
    g += font("Courier New", 240, 700, True)       # font 5: the program's font 1
    g += rec(0x041E, u16(164) + text8("0.000"))
    g += rec(0x041E, u16(0) + text8("GENERAL"))
    for k in range(15):
        g += biff5_xf(0, 0, True)
    g += biff5_xf(0, 0, False)                       # XF 15, cell format 0
    g += biff5_xf(5, 164, False, align=2 | 0x08 | (1 << 4), pattern=1, fg=10,
                  borders=(1, 2, 0, 5))              # XF 16, cell format 1
    g += biff5_xf(0, 0, True)                        # XF 17, a style
    g += biff5_xf(0, 15, False, align=0x200)         # XF 18, cell format 2: a date, rotated 90
    g += rec(0x0016, u16(2))
    g += rec(0x0017, u8(len("Data")) + b"\x03Data")  # a sheet of this workbook
    g += rec(0x0017, u8(17) + b"\x01[Other.xls]Rates")
    # Global name Total = Data!$A$1:$A$3 through the own-workbook entry.
    name_tokens = (u8(0x3B) + i16(-1) + b"\0" * 8 + i16(0) + i16(0)
                   + u16(0) + u16(2) + u8(0) + u8(0))
    g += rec(0x0018, u16(0) + u8(0) + u8(5) + u16(len(name_tokens)) + u16(0) + u16(0)
             + u8(0) * 4 + b"Total" + name_tokens)
    # A name scoped to the second sheet (EXTERNSHEET entry 1 names "Data").
    local_tokens = t_int(7)
    g += rec(0x0018, u16(0) + u8(0) + u8(5) + u16(len(local_tokens)) + u16(1) + u16(0)
             + u8(0) * 4 + b"Local" + local_tokens)
    boundsheet_at = []
    for name, kind in (("First", 0), ("Data", 0)):
        boundsheet_at.append(len(g) + 4)
        g += rec(0x0085, u32(0) + u8(0) + u8(kind) + text8(name))
    g += rec(0x000A)

    s1 = bof(0x10, sheet_version)
    s1 += rec(0x000D, u16(1))
    s1 += rec(0x0014, text8("Page &P"))
    # The sheet's own external references, for its formulas.
    s1 += rec(0x0016, u16(2))
    s1 += rec(0x0017, u8(4) + b"\x03Data")
    s1 += rec(0x0017, u8(17) + b"\x01[Other.xls]Rates")
    s1 += rec(0x0055, u16(8))
    # AutoFilter: a top-10 criterion (only BIFF7 holds those) on column A,
    # a number condition (= 5, an RK value) on column B.
    s1 += rec(0x009D, u16(2))
    s1 += rec(0x009E, u16(0) + u16(0x10 | 0x20 | (10 << 7)) + b"\0" * 20)
    s1 += rec(0x009E, u16(1) + u16(0) + u8(2) + u8(2) + u32((5 << 2) | 2) + u32(0) + b"\0" * 10)
    s1 += rec(0x007D, u16(1) + u16(2) + u16(4000) + u16(16) + u16(0) + u16(0))
    # Printer settings: a device structure of 104 bytes with 32-byte names,
    # its 3000 driver-extra bytes going on in a CONTINUE record.
    dev = (u16(0) + b"HP LaserJet".ljust(32, b"\0") + u16(0x0400) + u16(1) + u16(104) + u16(3000)
           + u32(0x0F) + u16(1) + u16(9) + u16(0) + u16(0) + u16(100) + u16(1) + u16(7) + u16(600)
           + u16(1) + u16(1) + u16(600) + u16(2) + u16(0) + b"A4".ljust(32, b"\0") + u16(96))
    assert len(dev) == 106
    pls = dev + bytes(k % 251 for k in range(3000))
    s1 += rec(0x004D, pls[:2080]) + rec(0x003C, pls[2080:])
    s1 += rec(0x0200, u16(0) + u16(8) + u16(0) + u16(6) + u16(0))
    s1 += rec(0x0208, u16(0) + u16(0) + u16(6) + u16(480) + u16(0) + u16(0) + u16(0x140) + u16(15))
    s1 += rec(0x0203, u16(0) + u16(0) + u16(15) + f64(1.5))                   # A1 1.5
    s1 += rec(0x027E, u16(0) + u16(1) + u16(16) + u32((12345 << 2) | 2))     # B1 12345
    s1 += rec(0x00BD, u16(0) + u16(2) + u16(15) + u32((7 << 2) | 2)
              + u16(15) + u32((123 << 2) | 3) + u16(3))                      # C1 7, D1 1.23
    s1 += rec(0x0204, u16(1) + u16(0) + u16(15) + text8("Caf\u00e9 cr\u00e8me", u16))
    s1 += rec(0x00D6, u16(1) + u16(1) + u16(15) + text8("bold part", u16) + u8(2)
              + u8(0) + u8(5) + u8(4) + u8(0))                               # B2 with runs
    s1 += rec(0x0205, u16(1) + u16(2) + u16(15) + u8(1) + u8(0))             # C2 TRUE
    s1 += rec(0x0205, u16(1) + u16(3) + u16(15) + u8(0x07) + u8(1))          # D2 #DIV/0!
    s1 += rec(0x0201, u16(1) + u16(4) + u16(16))                             # E2 formatted blank

    def formula(row, col, value, tokens, flags=0):
        return rec(0x0006, u16(row) + u16(col) + u16(15) + value + u16(flags) + u32(0)
                   + u16(len(tokens)) + tokens)

    # A3 =A1+B1*2
    s1 += formula(2, 0, f64(24691.5), t_ref(0, 0, False, False, 0x44) + t_ref(0, 1, False, False, 0x44)
                  + t_int(2) + T_MUL + T_ADD)
    # B3 =SUM(A1:D1)
    s1 += formula(2, 1, f64(12354.73), t_area(0, 0, 0, 3) + t_funcvar(4, 1, 5))
    # C3 =IF(A1>1,"big","small") with its string result
    big = t_str("big")
    small = t_str("small")
    goto = u8(0x19) + u8(0x08) + u16(len(small) + 4 - 1)
    cond = (t_ref(0, 0, False, False, 0x44) + t_int(1) + T_GT
            + u8(0x19) + u8(0x02) + u16(len(big) + len(goto)) + big + goto + small
            + t_funcvar(1, 3, 5, 0x42))
    s1 += formula(2, 2, b"\0" * 6 + b"\xff\xff", cond)
    s1 += rec(0x0207, text8("big", u16))
    # D3 =Data!A1*2 through the negative EXTERNSHEET index of the own workbook
    s1 += formula(2, 3, f64(84.0), t_ref3d(-1, 1, 1, 0, 0) + t_int(2) + T_MUL)
    # E3 =[Other.xls]Rates!B2
    s1 += formula(2, 4, f64(0.5), t_ref3d(2, 0, 2, 1, 1))
    # F3 =A1&"x" relative, with a boolean result
    s1 += formula(2, 5, b"\x01\x00\x01\x00\x00\x00\xff\xff", t_ref(0, 0) + t_str("x") + T_CONCAT)
    # A4 = 1.5 in the date-formatted XF
    s1 += rec(0x0203, u16(3) + u16(0) + u16(18) + f64(35000.0))
    s1 += rec(0x00E5, u16(1) + u16(5) + u16(6) + u16(0) + u16(1))            # A6:B7 merged
    s1 += rec(0x023E, u16(0x06B6) + u16(0) + u16(0) + u32(0))
    s1 += rec(0x001D, u8(3) + u16(1) + u16(1) + u16(0) + u16(1) + u16(1) + u16(1) + u8(1) + u8(1))
    s1 += rec(0x00A0, u16(3) + u16(4))
    s1 += rec(0x000A)

    s2 = bof(0x10, sheet_version)
    s2 += rec(0x0203, u16(0) + u16(0) + u16(15) + f64(42.0))
    s2 += rec(0x000A)

    stream = bytearray(g + s1 + s2)
    struct.pack_into("<I", stream, boundsheet_at[0], len(g))
    struct.pack_into("<I", stream, boundsheet_at[1], len(g) + len(s1))
    return bytes(stream)


# ---- BIFF2, BIFF3 and BIFF4 ----

def plain_sheet(version):
    """One worksheet with the same cells in each version's own records."""
    hi = 0 if version == 2 else 0x200
    out = b""
    if version == 2:
        out += rec(0x0009, u16(2) + u16(0x10))
    else:
        out += rec(0x0009 | hi if version == 3 else 0x0409, u16(0) + u16(0x10) + u16(0))
    out += rec(0x0042, u16(1252))
    out += rec(0x000D, u16(0))                               # manual calculation
    font_id = 0x0031 if version == 2 else 0x0231

    def font(name, height, attr, colour=0x7FFF):
        body = u16(height) + u16(attr)
        if version != 2:
            body += u16(colour)
        return rec(font_id, body + text8(name))

    out += font("Arial", 200, 0)
    if version == 2:
        out += rec(0x0045, u16(0x7FFF))
    for _ in range(3):
        out += font("Arial", 200, 0)
    out += font("Times New Roman", 280, 0x0003, 10)          # bold italic, font 5
    if version == 2:
        out += rec(0x0045, u16(12))
    # Formats: position 0 General, 1 "0.00", 2 "0.000%".
    for k, code in enumerate(("General", "0.00", "0.000%")):
        if version == 4:
            out += rec(0x041E, u16(k) + text8(code))
        else:
            out += rec(0x001E, text8(code))
    if version == 2:
        out += rec(0x0043, u8(0) + u8(0) + u8(0x40) + u8(0))                 # XF 0
        out += rec(0x0043, u8(5) + u8(0) + u8(0x40 | 1) + u8(2 | 0x08 | 0x80))  # XF 1
        out += rec(0x0043, u8(0) + u8(0) + u8(0x40 | 2) + u8(0))             # XF 2
        out += rec(0x0024, u8(1) + u8(3) + u16(3000))
        out += rec(0x0025, u16(300))
    else:
        xf_id = 0x0243 if version == 3 else 0x0443

        def xf(font, fmt, flags, align, fill=0, borders=b"\0\0\0\0"):
            return rec(xf_id, u8(font) + u8(fmt) + u16(flags) + u8(align) + u8(0)
                       + u16(fill) + borders)

        out += xf(0, 0, 0x04, 0)                              # a style XF
        out += xf(0, 0, 0x01, 0)                              # cell XF 0 (ixfe 1)
        # ixfe 2: font 5, format 1, centred and wrapped, solid fill in colour
        # 10, a thin top border in the automatic colour.
        out += xf(5, 1, 0x01, 2 | 0x08 | (0x60 if version == 4 else 0), 1 | (10 << 6),
                  bytes([0xC1, 0, 0, 0x12]))
        out += xf(0, 2, 0x01, 0)                              # ixfe 3: percent
        out += rec(0x007D, u16(1) + u16(3) + u16(3000) + u16(2) + u16(0) + u16(0))
        out += rec(0x007D, u16(5) + u16(5) + u16(0) + u16(1) + u16(1) + u16(0))
        out += rec(0x0225, u16(1) + u16(300))
        if version == 4:
            out += rec(0x0099, u16(2560))
    xf_plain, xf_bold, xf_pct = (0, 1, 2) if version == 2 else (1, 2, 3)

    def attrs(xf):
        return u8(xf) + u8(0) + u8(0) if version == 2 else u16(xf)

    def cell(rid2, rid, row, col, xf, body):
        return rec(rid2 if version == 2 else rid, u16(row) + u16(col) + attrs(xf) + body)

    if version == 2:
        out += rec(0x0008, u16(0) + u16(0) + u16(4) + u16(0x8000 | 255) + u16(0) + u8(0) + u16(0))
        out += rec(0x0008, u16(1) + u16(0) + u16(4) + u16(400) + u16(0) + u8(1) + u16(0)
                   + u8(0) * 3 + u16(xf_bold))
        out += cell(0x0002, None, 0, 0, xf_plain, u16(65535))
    else:
        out += rec(0x0208, u16(1) + u16(0) + u16(4) + u16(400) + u16(0) + u16(0)
                   + u16(0x40 | 0x80) + u16(xf_bold))
        out += cell(None, 0x027E, 0, 0, xf_plain, u32((65535 << 2) | 2))
    out += cell(0x0003, 0x0203, 0, 1, xf_bold, f64(2.5))
    out += cell(0x0003, 0x0203, 0, 2, xf_pct, f64(0.125))
    lab = text8("na\u00efve", u8 if version == 2 else u16)
    out += cell(0x0004, 0x0204, 1, 0, xf_plain, lab)
    out += cell(0x0005, 0x0205, 1, 1, xf_plain, u8(1) + u8(0))
    out += cell(0x0005, 0x0205, 1, 2, xf_plain, u8(0x07) + u8(1))
    out += cell(0x0001, 0x0201, 1, 3, xf_bold, b"")

    def formula(row, col, value, tokens):
        rid = {2: 0x0006, 3: 0x0206, 4: 0x0406}[version]
        if version == 2:
            tail = u8(0) + u8(len(tokens))
        else:
            tail = u16(0) + u16(len(tokens))
        return rec(rid, u16(row) + u16(col) + attrs(xf_plain) + value + tail + tokens)

    # A3 =IF(A1>1,ABS(B1),0)
    absb1 = t_ref(0, 1, False, False) + t_func(24, version)
    if version == 2:
        goto = u8(0x19) + u8(0x08) + u8(2)
        # BIFF2 counts its offsets from one byte after the tAttr token.
        if_ = u8(0x19) + u8(0x02) + u8(len(absb1) + len(goto) - 1)
    else:
        goto = u8(0x19) + u8(0x08) + u16(3 + (3 if version == 3 else 4) - 1)
        if_ = u8(0x19) + u8(0x02) + u16(len(absb1) + len(goto))
    tokens = (t_ref(0, 0, False, False) + t_int(1) + T_GT + if_ + absb1 + goto + t_int(0)
              + t_funcvar(1, 3, version))
    out += formula(2, 0, f64(65535.0), tokens)
    # B3 =ROUND(B1*3,1) with a relative reference
    out += formula(2, 1, f64(7.5), t_ref(0, 1) + t_int(3) + T_MUL + t_int(1) + t_func(27, version))
    # C3 ="ab"&"c" with its string result
    out += formula(2, 2, b"\0" * 6 + b"\xff\xff", t_str("ab") + t_str("c") + T_CONCAT)
    out += rec(0x0007 | hi, text8("abc", u8 if version == 2 else u16))
    if version == 4:
        # D3 =VLOOKUP(1,A1:B2,2) stored as the fixed-argument call 102
        out += formula(2, 3, f64(2.5), t_int(1) + t_area(0, 0, 1, 1) + t_int(2)
                       + u8(0x41) + u16(102))
    if version != 2:
        # D5 =[OTHER.XLS]Sheet1!B2 through an EXTERNNAME whose formula holds B2.
        out += rec(0x0017, text8("\x01[OTHER.XLS]Sheet1"))
        b2 = u8(0x2C) + u16(1) + u8(1)
        out += rec(0x0223, u16(0) + text8("B2") + u16(len(b2)) + b2)
        pair = u8(0x1A) + b"\0" * 6 + u16(1) + b"\0" * 2 + u8(0x43) + u16(1) + b"\0" * 8
        assert len(pair) == 22
        out += formula(4, 3, f64(9.0), pair)
    # An array formula over A5:A6: {=B1:B2*2}
    exp = u8(0x01) + u16(4) + (u8(0) if version == 2 else u16(0))
    arr = t_area(0, 1, 1, 1, tok=0x65) + t_int(2) + T_MUL
    out += formula(4, 0, f64(5.0), exp)
    if version == 2:
        out += rec(0x0021, u16(4) + u16(5) + u8(0) + u8(0) + u8(0) + u8(len(arr)) + arr)
    else:
        out += rec(0x0221, u16(4) + u16(5) + u8(0) + u8(0) + u16(0) + u16(len(arr)) + arr)
    out += formula(5, 0, f64(0.0), exp)
    # The name Rate = 0.25
    name_tokens = t_num(0.25)
    if version == 2:
        out += rec(0x0018, u8(0) + u8(0) + u8(0) + u8(4) + u8(len(name_tokens)) + b"Rate"
                   + name_tokens + u8(len(name_tokens)))
    else:
        out += rec(0x0218, u16(0) + u8(0) + u8(4) + u16(len(name_tokens)) + b"Rate" + name_tokens)
    if version == 2:
        out += rec(0x003E, u8(0) + u8(1) + u8(1) + u8(0) + u8(1) + u16(2) + u8(1) + u8(1) + b"\0" * 5)
    else:
        out += rec(0x023E, u16(0x16) + u16(2) + u16(1) + u32(0))
    out += rec(0x001D, u8(3) + u16(1) + u16(2) + u16(0) + u16(3)
               + u16(1) + u16(2) + u8(2) + u8(3) + u16(7) + u16(8) + u8(0) + u8(0)
               + u16(9) + u16(9) + u8(0) + u8(0))
    out += rec(0x000A)
    # A record after the EOF, which this program still reads.
    out += cell(0x0003, 0x0203, 9, 0, xf_plain, f64(-1.0))
    return out


def main():
    for name, biff7 in (("old_biff5.xls", False), ("old_biff7.xls", True)):
        with open(name, "wb") as out:
            out.write(compound([("Book", biff5_book(biff7))]))
    for version in (2, 3, 4):
        with open("old_biff%d.xls" % version, "wb") as out:
            out.write(plain_sheet(version))


if __name__ == "__main__":
    main()
