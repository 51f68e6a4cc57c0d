#!/usr/bin/python3
"""Writes rich_workbook.xlsx, one workbook of every kind of content a save
must keep or name: cells, an array formula, a name, a reference to another
workbook, validations (one on an empty cell), a conditional format, a
comment, a picture, a chart, a chart sheet, a shape, a button, the page
setup with a header and a footer.  Run once; the file is committed.
Usage: /usr/bin/python3 make_rich_workbook.py [folder]"""
import os
import struct
import sys
import zlib

import xlsxwriter

out = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.abspath(__file__))


def tiny_png(path):
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)
    rows = b"".join(b"\x00" + b"\xff\x00\x00" * 4 for _ in range(4))
    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", 4, 4, 8, 2, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(rows)) + chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(png)


picture = os.path.join(out, "rich_picture.png")
tiny_png(picture)
wb = xlsxwriter.Workbook(os.path.join(out, "rich_workbook.xlsx"))
ws = wb.add_worksheet("Data")
for r, v in enumerate([1, 2, 3]):
    ws.write_number(r, 0, v)
ws.write_array_formula("B1:B3", "{=A1:A3*10}", None, 10)
ws.write_formula("C1", "=[other.xlsx]Sheet1!A1*2", None, 8)
wb.define_name("Total", "=Data!$A$1:$A$3")
ws.data_validation("D1", {"validate": "list", "source": ["a", "b", "c"]})
ws.data_validation("D5", {"validate": "integer", "criteria": "between", "minimum": 1, "maximum": 9})
ws.conditional_format("A1:A3", {"type": "cell", "criteria": ">", "value": 1, "format": wb.add_format({"bold": True})})
ws.write_comment("A1", "first value")
ws.insert_image("F2", picture)
chart = wb.add_chart({"type": "column"})
chart.add_series({"values": "=Data!$A$1:$A$3"})
ws.insert_chart("F8", chart)
ws.insert_textbox("J2", "a shape")
ws.insert_button("J8", {"caption": "Press"})
ws.set_landscape()
ws.set_paper(9)
ws.set_header("&CRich header")
ws.set_footer("&CPage &P")
sheet = wb.add_chartsheet("Plot")
plot = wb.add_chart({"type": "line"})
plot.add_series({"values": "=Data!$A$1:$A$3"})
sheet.set_chart(plot)
wb.close()
os.remove(picture)
