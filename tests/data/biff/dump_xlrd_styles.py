#!/usr/bin/python3
"""Prints the style of every cell that python3-xlrd reads from an .xls file,
one line per cell (blank cells with a format included), in the form the
peer-file tests build from the program's model:

    style <sheet> <row> <col> | font <name> <height> <weight> <italic>
        <underline> <struck out> <colour> | fill <pattern> <colour>
        | border <left> <right> <top> <bottom> | align <horizontal>

(on one line).  Colours are palette indexes, 32767 automatic.
"""
import sys
import xlrd

book = xlrd.open_workbook(sys.argv[1], formatting_info=True)
for si in range(book.nsheets):
    sh = book.sheet_by_index(si)
    for r in range(sh.nrows):
        for c in range(sh.ncols):
            if sh.cell(r, c).ctype == xlrd.XL_CELL_EMPTY:
                continue
            xf = book.xf_list[sh.cell_xf_index(r, c)]
            f = book.font_list[xf.font_index]
            b = xf.border
            print("style %d %d %d | font %s %d %d %d %d %d %d | fill %d %d | border %d %d %d %d | align %d" % (
                si, r, c, f.name, f.height, f.weight, f.italic, f.underline_type, f.struck_out, f.colour_index,
                xf.background.fill_pattern, xf.background.pattern_colour_index,
                b.left_line_style, b.right_line_style, b.top_line_style, b.bottom_line_style,
                xf.alignment.hor_align))
