#!/usr/bin/python3
"""Prints what openpyxl finds in a workbook: each sheet's comments (cell,
author, text) and images (first anchor cell, kind, size in bytes).  Images
are read with a stand-in for Pillow, which openpyxl wants and this check
does without.  Usage: /usr/bin/python3 openpyxl_drawings.py book.xlsx"""
import sys
import openpyxl
import openpyxl.reader.drawings as drawings


class Picture:
    def __init__(self, stream):
        self.data = stream.read()
        magic = {b"\x89PNG": "png", b"\xff\xd8\xff": "jpeg", b"GIF8": "gif", b"BM": "bmp",
                 b"\xd7\xcd\xc6\x9a": "wmf", b"\x01\x00\x00\x00": "emf"}
        self.format = next((k for m, k in magic.items() if self.data.startswith(m)), "other")


drawings.PILImage = True
drawings.Image = Picture
wb = openpyxl.load_workbook(sys.argv[1])
for ws in wb.worksheets:
    print("sheet", ws.title)
    for row in ws.iter_rows():
        for cell in row:
            if cell.comment is not None:
                print(" comment", cell.coordinate, cell.comment.author, repr(cell.comment.text))
    found = []
    for image in ws._images:
        a = image.anchor._from
        found.append((a.col, a.row, image.format, len(image.data)))
    for f in sorted(found):
        print(" image %d,%d %s %d" % f)
