#!/usr/bin/python3
"""Writes fixed_shapes.xlsx: a workbook whose normal font is Arial 10
(python3-xlsxwriter's default font changed), with columns of their own
widths and, on them, text boxes, a picture and charts anchored in each way:
moving and sizing with the cells, moving only, not moving (twoCellAnchor
editAs absolute and oneCell), and one text box in a oneCellAnchor.  Run
once with /usr/bin/python3; the file is committed.
Usage: /usr/bin/python3 make_fixed_shapes.py [folder]"""
import io
import os
import re
import struct
import sys
import zipfile
import zlib

import xlsxwriter

here = os.path.dirname(os.path.abspath(__file__))
out = sys.argv[1] if len(sys.argv) > 1 else here


def png(w=40, h=30, rgb=(30, 90, 200)):
    raw = b"".join(b"\x00" + bytes(rgb) * w for _ in range(h))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 2, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(raw)) + chunk(b"IEND", b""))


buf = io.BytesIO()
wb = xlsxwriter.Workbook(buf, {"default_format_properties": {"font_name": "Arial", "font_size": 10}})
ws = wb.add_worksheet("Shapes")
ws.set_column("A:A", 3.5)
ws.set_column("B:B", 21.75)
ws.set_column("C:E", 6.25)
ws.set_column("F:F", 40)
ws.set_column("H:H", 13.4)
ws.set_row(3, 30)
for r in range(6):
    ws.write_number(r, 8, r + 1)
ws.insert_textbox("B2", "moves and sizes", {"object_position": 1, "x_offset": 13, "y_offset": 5, "width": 150, "height": 40})
ws.insert_textbox("C6", "moves only", {"object_position": 2, "x_offset": 7, "y_offset": 3, "width": 120, "height": 50})
ws.insert_textbox("F3", "fixed", {"object_position": 3, "x_offset": 31, "y_offset": 9, "width": 170, "height": 60})
ws.insert_textbox("D12", "one cell", {"object_position": 2, "x_offset": 5, "y_offset": 4, "width": 110, "height": 45})
ws.insert_image("B14", "blue.png", {"image_data": io.BytesIO(png()), "object_position": 3, "x_offset": 9, "y_offset": 2})
ws.insert_image("E18", "blue.png", {"image_data": io.BytesIO(png()), "object_position": 2, "x_offset": 3, "y_offset": 6})
for place, cell in ((3, "F20"), (2, "B28"), (1, "F36")):
    chart = wb.add_chart({"type": "column"})
    chart.add_series({"values": "=Shapes!$I$1:$I$6"})
    ws.insert_chart(cell, chart, {"object_position": place, "x_offset": 17, "y_offset": 7,
                                  "x_scale": 0.6, "y_scale": 0.5})
wb.close()

# The text box "one cell" goes in a oneCellAnchor: its from corner and its
# size.
src = zipfile.ZipFile(io.BytesIO(buf.getvalue()))
dst = zipfile.ZipFile(os.path.join(out, "fixed_shapes.xlsx"), "w", zipfile.ZIP_DEFLATED)
for item in src.infolist():
    data = src.read(item.filename)
    if item.filename == "xl/drawings/drawing1.xml":
        text = data.decode("utf-8")
        anchors = re.findall(r"<xdr:twoCellAnchor.*?</xdr:twoCellAnchor>", text, re.S)
        one = [a for a in anchors if ">one cell<" in a][0]
        ext = re.search(r'<a:ext cx="(\d+)" cy="(\d+)"/>', one)
        single = re.sub(r"<xdr:twoCellAnchor[^>]*>", "<xdr:oneCellAnchor>", one)
        single = re.sub(r"<xdr:to>.*?</xdr:to>", '<xdr:ext cx="%s" cy="%s"/>' % ext.groups(), single, flags=re.S)
        single = single.replace("</xdr:twoCellAnchor>", "</xdr:oneCellAnchor>")
        data = text.replace(one, single).encode("utf-8")
    dst.writestr(item, data)
dst.close()
