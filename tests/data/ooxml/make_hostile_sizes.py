#!/usr/bin/python3
"""Full-size reproducers of packages that ask for far more cells than their
bytes pay for.  Not committed and not run by the tests (which build scaled
forms in code: tests/formats/ooxml/read_scale_test.cpp); made by hand to
measure an open with /usr/bin/time -v.

  make_hostile_sizes.py bomb [SHEETS [MB]] OUT   sheets of MB megabytes of rows
      of a hundred equal cells without references (16 x 249 MB: a 10.6 MB file)
  make_hostile_sizes.py empty [SHEETS [MB]] OUT  the same of empty <c/> cells,
      16,384 a row (1 x 196 MB: a 210 KB file of 49 million cells)
  make_hostile_sizes.py array OUT                {=ROW(A1:A1048576)} over B1:B1048576
  make_hostile_sizes.py seed                     the small bomb the .xlsx fuzz harness starts
      from (three sheets of 150,000 equal cells, 14 KB), into its seeds

Each sheet member is deflated once and stored as often as there are sheets.
"""
import os
import struct
import sys
import zlib

NS = ('xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" '
      'xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships"')
REL = 'http://schemas.openxmlformats.org/officeDocument/2006/relationships/'
PKG_REL = 'http://schemas.openxmlformats.org/package/2006/relationships'


def deflate(data):
    c = zlib.compressobj(9, zlib.DEFLATED, -15)
    return c.compress(data) + c.flush()


def sheet_member(row, megabytes):
    """A sheet of rows repeated to about megabytes, deflated a piece at a time."""
    head = ('<worksheet %s><sheetData>' % NS).encode()
    tail = b'</sheetData></worksheet>'
    chunk = (row * 1000).encode()
    pieces = max(1, megabytes * 1000000 // len(chunk))
    c = zlib.compressobj(9, zlib.DEFLATED, -15)
    out = [c.compress(head)]
    crc, size = zlib.crc32(head), len(head)
    for _ in range(pieces):
        out.append(c.compress(chunk))
        crc, size = zlib.crc32(chunk, crc), size + len(chunk)
    out.append(c.compress(tail))
    out.append(c.flush())
    return b''.join(out), zlib.crc32(tail, crc), size + len(tail)


def write_package(path, sheets):
    """sheets: (raw deflate, crc, size) per sheet."""
    files = []

    def add(name, data=None, member=None):
        if member is None:
            member = (deflate(data), zlib.crc32(data), len(data))
        files.append((name.encode(),) + member)

    add('[Content_Types].xml', (
        '<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">'
        '<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>'
        '<Default Extension="xml" ContentType="application/xml"/>'
        '<Override PartName="/xl/workbook.xml" '
        'ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml"/>'
        '</Types>').encode())
    add('_rels/.rels', ('<Relationships xmlns="%s"><Relationship Id="rId1" Type="%sofficeDocument" '
                        'Target="xl/workbook.xml"/></Relationships>' % (PKG_REL, REL)).encode())
    n = len(sheets)
    add('xl/workbook.xml', ('<workbook %s><sheets>%s</sheets></workbook>' % (NS, ''.join(
        '<sheet name="S%d" sheetId="%d" r:id="rId%d"/>' % (i, i, i) for i in range(1, n + 1)))).encode())
    add('xl/_rels/workbook.xml.rels', ('<Relationships xmlns="%s">%s</Relationships>' % (PKG_REL, ''.join(
        '<Relationship Id="rId%d" Type="%sworksheet" Target="worksheets/sheet%d.xml"/>' % (i, REL, i)
        for i in range(1, n + 1)))).encode())
    for i, member in enumerate(sheets):
        add('xl/worksheets/sheet%d.xml' % (i + 1), member=member)
    with open(path, 'wb') as out:
        directory, offset = b'', 0
        for name, raw, crc, size in files:
            crc &= 0xFFFFFFFF
            local = struct.pack('<IHHHHHIIIHH', 0x04034B50, 20, 0, 8, 0, 0, crc, len(raw), size, len(name), 0)
            out.write(local + name)
            out.write(raw)
            directory += struct.pack('<IHHHHHHIIIHHHHHII', 0x02014B50, 20, 20, 0, 8, 0, 0, crc, len(raw), size,
                                     len(name), 0, 0, 0, 0, 0, offset) + name
            offset += len(local) + len(name) + len(raw)
        out.write(directory)
        out.write(struct.pack('<IHHHHIIH', 0x06054B50, 0, 0, len(files), len(files), len(directory), offset, 0))


def main(argv):
    if argv[1] == 'seed':
        here = os.path.dirname(os.path.abspath(__file__))
        out = os.path.join(here, '..', '..', 'fuzz', 'seeds', 'fuzz_formats_ooxml_read', 'equal_rows_bomb.bin')
        write_package(out, [sheet_member('<row>' + '<c><v>1</v></c>' * 100 + '</row>', 0)] * 3)
        return
    kind, out = argv[1], argv[-1]
    numbers = [int(a) for a in argv[2:-1]]
    if kind == 'array':
        data = ('<worksheet %s><sheetData><row r="1"><c r="B1"><f t="array" ref="B1:B1048576">'
                'ROW(A1:A1048576)</f><v>1</v></c></row></sheetData></worksheet>' % NS).encode()
        write_package(out, [(deflate(data), zlib.crc32(data), len(data))])
        return
    count = numbers[0] if numbers else 16
    megabytes = numbers[1] if len(numbers) > 1 else 249
    row = '<row>' + ('<c><v>1</v></c>' * 100 if kind == 'bomb' else '<c/>' * 16384) + '</row>'
    member = sheet_member(row, megabytes)
    write_package(out, [member] * count)


if __name__ == '__main__':
    main(sys.argv)
