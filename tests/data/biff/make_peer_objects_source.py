#!/usr/bin/python3
"""Makes peer_objects_source.xlsx with python3-xlsxwriter: five rows of
cells, a column chart of them, a small PNG picture, a text box and a
comment.

The committed peer_biff8_objects_*.xls files were made from it once, by
hand, with two other programs' BIFF8 converters; no test makes them again.
tests/formats/biff/peer_files_test.cpp checks them.
"""
import struct
import zlib

import xlsxwriter


def png(w, h):
    raw = b"".join(b"\x00" + bytes([255, 0, 0]) * w for _ in range(h))

    def chunk(t, d):
        return struct.pack(">I", len(d)) + t + d + struct.pack(">I", zlib.crc32(t + d) & 0xFFFFFFFF)

    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 2, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(raw)) + chunk(b"IEND", b""))


open("red.png", "wb").write(png(8, 8))
wb = xlsxwriter.Workbook("peer_objects_source.xlsx")
ws = wb.add_worksheet("Data")
for i in range(5):
    ws.write(i, 0, "r%d" % (i + 1))
    ws.write(i, 1, (i + 1) * 10)
chart = wb.add_chart({"type": "column"})
chart.add_series({"categories": "=Data!$A$1:$A$5", "values": "=Data!$B$1:$B$5", "name": "Bars"})
ws.insert_chart("D2", chart)
ws.insert_image("D20", "red.png")
ws.insert_textbox("K2", "A text box", {"width": 200, "height": 60})
ws.write_comment("A1", "first row")
wb.close()
