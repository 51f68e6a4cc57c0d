#!/usr/bin/python3
# The workbook the tests of the real program under X open: one sheet whose
# cell C8 carries a comment, written by openpyxl.  Run from this folder.
import openpyxl
from openpyxl.comments import Comment

book = openpyxl.Workbook()
sheet = book.active
sheet.title = "Sheet1"
sheet["C8"] = "noted"
sheet["C8"].comment = Comment("Check this figure", "Tester")
book.save("frame_comment.xlsx")
