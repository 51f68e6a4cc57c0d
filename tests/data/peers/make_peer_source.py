#!/usr/bin/python3
"""Writes peer_source.xlsx, the workbook from which two peer programs made
the files of this folder (see README.md): numbers that need all 17 digits,
texts, a date, names that call newer functions, formulas over them, merges,
comments, validations, conditional formats, a link, a header and a footer,
frozen panes, a chart and three sheets.  Run once; the files are committed.
Usage: /usr/bin/python3 make_peer_source.py [folder]"""
import os
import sys

import xlsxwriter

out = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.abspath(__file__))
wb = xlsxwriter.Workbook(os.path.join(out, "peer_source.xlsx"))
plain = wb.add_worksheet("Plain")
calc = wb.add_worksheet("Calc")
notes = wb.add_worksheet("Notes")
bold = wb.add_format({"bold": True})
date = wb.add_format({"num_format": "yyyy-mm-dd"})

plain.write_number("A1", 0.05)
plain.write_number("A2", 45322, date)
plain.write_string("A3", "hello")
plain.write_boolean("A4", True)
plain.write_number("A5", 1.4142135623730951)
plain.write_number("A6", -12.5)
plain.write_number("A7", 0.30000000000000004)
plain.write_url("C1", "https://example.com/peer", string="site")
plain.write_comment("A1", "the rate")
plain.data_validation("B1", {"validate": "list", "source": ["a", "b", "c"]})
plain.data_validation("B2", {"validate": "integer", "criteria": "between", "minimum": 1, "maximum": 9})
plain.conditional_format("A1:A7", {"type": "cell", "criteria": ">", "value": 1, "format": bold})
plain.set_header("&CPeer header")
plain.set_footer("&RPage &P")
chart = wb.add_chart({"type": "column"})
chart.add_series({"name": "Values", "values": "=Plain!$A$5:$A$7"})
plain.insert_chart("E4", chart)

wb.define_name("Rate", "=Plain!$A$1")
wb.define_name("Joined", '=_xlfn.CONCAT("a","b")')
wb.define_name("Later", "=EDATE(Plain!$A$2,1)")
wb.define_name("Tj", '=_xlfn.TEXTJOIN("-",TRUE,"x","y")')

calc.write_formula("A1", "=Rate*2", None, 0.1)
calc.write_formula("A2", "=Later", date, 45351)
calc.write_formula("A3", "=Joined", None, "ab")
calc.write_formula("A4", "=SUM(Plain!A5:A7)", None, 1.4142135623730951 - 12.5 + 0.30000000000000004)
calc.write_formula("A5", '=IF(Plain!A4,"yes","no")', None, "yes")
calc.write_formula("A6", '=Plain!A3&" world"', None, "hello world")
calc.write_formula("A7", "=Tj", None, "x-y")
calc.write_formula("A8", "=Plain!A5*1E9", None, 1.4142135623730951 * 1e9)
calc.merge_range("C1:D1", "merged", bold)
calc.write_string("C3", "below the merge")
calc.freeze_panes(1, 1)

notes.write_string("A1", "Gr\u00fc\u00dfe")
notes.write_string("A2", "\u041f\u0440\u0438\u0432\u0435\u0442")
notes.write_number("B1", 1 / 7)
notes.write_number("B2", 1234567.8901234567)
notes.merge_range("A4:B5", "tall merge")
wb.close()
