#!/usr/bin/python3
# Writes locale_formats.xlsx with python3-xlsxwriter: number formats that
# carry locale tags ([$-409], [$-F800]) beside one with a currency and a
# locale ([$€-407]).  Run once with Debian's /usr/bin/python3 from this
# folder; the file is committed.
import datetime
import os

import xlsxwriter

HERE = os.path.dirname(os.path.abspath(__file__))


def main():
    wb = xlsxwriter.Workbook(os.path.join(HERE, "locale_formats.xlsx"))
    ws = wb.add_worksheet("Tags")
    cases = [
        ("[$-409]#,##0.00", 1234.5),
        ("[$-409]0.0%", 0.125),
        ("[$-409]mmm d, yyyy", datetime.date(2024, 5, 1)),
        ("[$\u20ac-407]#,##0.00", 3.5),
        ("[$-F800]dddd, mmmm dd, yyyy", datetime.date(2024, 5, 1)),
        ("[$-409]0.00E+00", 12345.0),
    ]
    for col, (code, value) in enumerate(cases):
        fmt = wb.add_format({"num_format": code})
        if isinstance(value, datetime.date):
            ws.write_datetime(0, col, datetime.datetime.combine(value, datetime.time()), fmt)
        else:
            ws.write_number(0, col, value, fmt)
    wb.close()


main()
