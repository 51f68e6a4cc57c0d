#!/usr/bin/python3
"""Writes print_setup.xlsx and print_landscape.xlsx, made by xlsxwriter so
that the printing tests read page setup written by another program.
print_setup.xlsx: a sheet with a header and footer of codes, a repeated title
row, one-inch margins and a print scale of 50 per cent.  Run from this
folder: /usr/bin/python3 make_print_corpus.py"""
import xlsxwriter

book = xlsxwriter.Workbook("print_setup.xlsx")
sheet = book.add_worksheet("Report")
dark = book.add_format({"bg_color": "#000000", "pattern": 1})
for column in range(12):
    sheet.write(0, column, "Head", dark)
for row in range(1, 150):
    for column in range(12):
        sheet.write_number(row, column, row * 100 + column)
sheet.set_header("&LGridmoor&RPage &P of &N", {"margin": 0.5})
sheet.set_footer("&C&A", {"margin": 0.5})
sheet.repeat_rows(0)
sheet.set_column(0, 11, 9)
sheet.set_margins(left=1.0, right=1.0, top=1.0, bottom=1.0)
sheet.set_print_scale(50)
sheet.set_paper(1)
book.close()

# print_landscape.xlsx: A5 paper turned to landscape, 40 rows of twelve
# columns and a centred header, for the printer's page shape.
book = xlsxwriter.Workbook("print_landscape.xlsx")
sheet = book.add_worksheet("Wide")
for row in range(40):
    for column in range(12):
        sheet.write_number(row, column, (row + 1) * 100 + column)
sheet.set_header("&CWide &P")
sheet.set_landscape()
sheet.set_paper(11)
book.close()
