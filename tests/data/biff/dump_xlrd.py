#!/usr/bin/python3
"""Prints what Debian's python3-xlrd reads from an .xls file, one line per
fact, in the form the BIFF8 round-trip test builds from the program's model:

    sheet <index> <name>
    cell <sheet> <row> <col> <kind> <value> | <number format>
    merge <sheet> <first row> <last row> <first col> <last col>
    note <sheet> <row> <col> <author> | <text, line breaks as \\n>

Kinds: n number (repr with 15 significant digits), s text, b boolean,
e error code.  Empty cells are left out.
"""
import sys
import xlrd

book = xlrd.open_workbook(sys.argv[1], formatting_info=True)
for si in range(book.nsheets):
    sh = book.sheet_by_index(si)
    print("sheet %d %s" % (si, sh.name))
    for r in range(sh.nrows):
        for c in range(sh.ncols):
            cell = sh.cell(r, c)
            if cell.ctype in (xlrd.XL_CELL_EMPTY, xlrd.XL_CELL_BLANK):
                continue
            if cell.ctype in (xlrd.XL_CELL_NUMBER, xlrd.XL_CELL_DATE):
                kind, value = "n", "%.15g" % cell.value
            elif cell.ctype == xlrd.XL_CELL_TEXT:
                kind, value = "s", cell.value
            elif cell.ctype == xlrd.XL_CELL_BOOLEAN:
                kind, value = "b", str(int(cell.value))
            else:
                kind, value = "e", "%d" % cell.value
            xf = book.xf_list[sh.cell_xf_index(r, c)]
            fmt = book.format_map[xf.format_key].format_str
            print("cell %d %d %d %s %s | %s" % (si, r, c, kind, value, fmt))
    for (r1, r2, c1, c2) in sorted(sh.merged_cells):
        print("merge %d %d %d %d %d" % (si, r1, r2 - 1, c1, c2 - 1))
    for (r, c) in sorted(sh.cell_note_map):
        note = sh.cell_note_map[(r, c)]
        print("note %d %d %d %s | %s" % (si, r, c, note.author, note.text.replace("\n", "\\n")))
