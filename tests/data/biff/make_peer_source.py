#!/usr/bin/python3
"""Makes peer_source.xlsx with python3-openpyxl: cells of every kind, fonts,
number formats, a fill, borders, formulas (one through a defined name), a
merge and a comment on two sheets.

The committed peer_*.xls files were made from it once, by hand, with two
other programs' converters (their BIFF8 and BIFF7 writers); they are not
made again by any test.  tests/formats/biff/peer_files_test.cpp checks them.
"""
import datetime, openpyxl
from openpyxl.styles import Font, PatternFill, Border, Side, Alignment
from openpyxl.comments import Comment
from openpyxl.workbook.defined_name import DefinedName
wb = openpyxl.Workbook()
ws = wb.active
ws.title = "Data"
ws["A1"] = "plain"
ws["B1"] = 42
ws["C1"] = 2.5
ws["D1"] = "Grüße"
ws["A2"] = "bold"; ws["A2"].font = Font(name="Arial", bold=True, size=10)
ws["B2"] = "italic"; ws["B2"].font = Font(name="Arial", italic=True, size=10)
ws["C2"] = "red"; ws["C2"].font = Font(name="Arial", color="FFFF0000", size=10)
ws["D2"] = "big"; ws["D2"].font = Font(name="Arial", size=14)
ws["E2"] = "times"; ws["E2"].font = Font(name="Times New Roman", size=12, underline="single")
ws["A3"] = 0.25; ws["A3"].number_format = "0.00%"
ws["B3"] = datetime.date(2024, 3, 15); ws["B3"].number_format = "yyyy-mm-dd"
ws["C3"] = 1234.5; ws["C3"].number_format = "#,##0.00"
ws["D3"] = "filled"; ws["D3"].fill = PatternFill("solid", fgColor="FFFFFF00")
ws["E3"] = "boxed"; ws["E3"].border = Border(left=Side("thin"), right=Side("thin"), top=Side("thin"), bottom=Side("double"))
ws["A4"] = "=SUM(B1:C1)"
ws["B4"] = "=Total*2"
ws["C4"] = '=IF(B1>10,"big","small")'
ws["D4"] = "=Other!A1+1"
ws["A5"] = True
ws["B5"] = "centred"; ws["B5"].alignment = Alignment(horizontal="center")
ws.merge_cells("B5:C5")
ws["A6"] = "note"; ws["A6"].comment = Comment("A comment", "Author")
ws["A7"] = "plain again"
wb.defined_names.append(DefinedName("Total", attr_text="Data!$B$1"))
ws2 = wb.create_sheet("Other")
ws2["A1"] = 7
ws2["B1"] = "second sheet"
wb.save("peer_source.xlsx")
