#!/usr/bin/python3
"""Makes the .xls corpus of the BIFF8 tests once, with Debian's python3-xlwt.

Run with /usr/bin/python3 from this folder; the files are committed, so the
tests need no Python.  What each file holds is checked by
tests/formats/biff/read_corpus_test.cpp.
"""
import datetime
import sys
import xlwt


def basic():
    wb = xlwt.Workbook(encoding="utf-8")
    ws = wb.add_sheet("Numbers")
    ws2 = wb.add_sheet("Second")
    ws3 = wb.add_sheet("Third sheet")
    ws.write(0, 0, 1)
    ws.write(0, 1, 2.5)
    ws.write(0, 2, -7)
    ws.write(0, 3, 123456789)
    ws.write(0, 4, 0.07)
    ws.write(0, 5, 1e300)
    ws.write(1, 0, "text")
    ws.write(1, 1, "Grüße")
    ws.write(1, 2, "\u0416\u0417 wide")
    ws.write(1, 3, "text")
    ws.write(2, 0, True)
    ws.write(2, 1, False)
    ws.write(3, 0, xlwt.Formula("SUM(A1:D1)"))
    ws.write(3, 1, xlwt.Formula('IF(A1>0,"pos","neg")'))
    ws.write(3, 2, xlwt.Formula("A1*2+B1/4-C1"))
    ws.write(3, 3, xlwt.Formula("Second!A1+1"))
    ws.write(3, 4, xlwt.Formula('CONCATENATE("a";"b")'))
    ws.write(3, 5, xlwt.Formula("$A$1+A$1+$A1"))
    ws.write(4, 0, xlwt.Formula("AVERAGE(A1:C1)"))
    ws.write(4, 1, xlwt.Formula("ROUND(B1,0)"))
    ws.write(4, 2, xlwt.Formula("1/0"))
    ws.write(4, 3, xlwt.Formula("NOW()"))
    ws2.write(0, 0, 41)
    ws2.write(5, 3, "far")
    ws3.write(0, 0, "x")
    wb.save("xlwt_basic.xls")


def styles():
    wb = xlwt.Workbook(encoding="utf-8")
    ws = wb.add_sheet("Styles")
    bold = xlwt.easyxf("font: bold on, height 240, name Times New Roman")
    money = xlwt.easyxf(num_format_str="#,##0.00")
    date = xlwt.easyxf(num_format_str="YYYY-MM-DD")
    percent = xlwt.easyxf(num_format_str="0.00%")
    custom = xlwt.easyxf(num_format_str='"Total: "0.0')
    border = xlwt.easyxf("borders: left thin, right medium, top dashed, bottom double")
    fill = xlwt.easyxf("pattern: pattern solid, fore_colour yellow; align: horiz center, vert top, wrap on")
    italic = xlwt.easyxf("font: italic on, colour red, underline single")
    ws.write(0, 0, "bold", bold)
    ws.write(1, 0, 1234.5, money)
    ws.write(2, 0, datetime.date(2024, 3, 15), date)
    ws.write(3, 0, 0.125, percent)
    ws.write(4, 0, 7, custom)
    ws.write(5, 0, "border", border)
    ws.write(6, 0, "fill", fill)
    ws.write(7, 0, "italic", italic)
    ws.write(8, 0, "", fill)
    ws.write_merge(10, 11, 0, 2, "merged", bold)
    ws.write_merge(13, 13, 1, 3, "row merge")
    ws.col(0).width = 5000
    ws.col(3).hidden = True
    ws.row(2).height_mismatch = True
    ws.row(2).height = 600
    ws.set_panes_frozen(True)
    ws.set_horz_split_pos(1)
    ws.set_vert_split_pos(1)
    seg = (("plain ", xlwt.Font()), ("bold", bold.font))
    ws.write_rich_text(15, 0, seg)
    wb.save("xlwt_styles.xls")


def many_strings():
    wb = xlwt.Workbook(encoding="utf-8")
    ws = wb.add_sheet("Strings")
    # Enough distinct strings to need CONTINUE records in the SST.
    for r in range(3000):
        ws.write(r, 0, "string number %05d with some padding" % r)
        ws.write(r, 1, r * 1.5)
    ws.write(0, 2, "\u4e2d\u6587" * 3000)
    wb.save("xlwt_strings.xls")


def fonts():
    # Eight cells, each with a font of its own, so that the file's fonts run
    # past the missing font 4; a plain cell before and after them.
    wb = xlwt.Workbook(encoding="utf-8")
    ws = wb.add_sheet("Fonts")
    styles = [
        "font: bold on",
        "font: italic on",
        "font: colour red",
        "font: height 280",
        "font: name Courier New",
        "font: underline single",
        "font: struck_out on",
        "font: bold on, italic on, colour blue, height 320, name Times New Roman",
    ]
    ws.write(0, 0, "plain")
    for i, style in enumerate(styles):
        ws.write(i + 1, 0, style, xlwt.easyxf(style))
    ws.write(len(styles) + 1, 0, "plain again")
    wb.save("xlwt_fonts.xls")


MAKERS = {"basic": basic, "styles": styles, "strings": many_strings, "fonts": fonts}

# With names given, only those files are made: python3 make_corpus.py fonts
for name in sys.argv[1:] or MAKERS:
    MAKERS[name]()
