#!/usr/bin/python3
"""Writes function_names_source.xlsx (python3-openpyxl): one formula per row
in column A, of the functions whose OpenDocument names differ from the
program's own or whose arguments change on the way.  No cached values are
written.  Peer A and peer B each converted it by hand to .ods, once
(function_names_peer_a.ods, function_names_peer_b.ods); the tests read
those files, compare each formula's value with the one the peer stored,
and never run the peers.  Run with Debian's /usr/bin/python3 from this
folder."""
import os

import openpyxl

HERE = os.path.dirname(os.path.abspath(__file__))

FORMULAS = [
    "FDIST(15.2,6,4)",
    "FINV(0.01,6,4)",
    "_xlfn.F.DIST(15.2,6,4,TRUE)",
    "_xlfn.F.DIST(2,3,4,FALSE)",
    "_xlfn.F.INV(0.01,6,4)",
    "_xlfn.F.DIST.RT(2,3,4)",
    "_xlfn.F.INV.RT(0.3,3,4)",
    "FLOOR(-2.5,-2)",
    "FLOOR(2.5,2)",
    "CEILING(-2.5,-2)",
    "CEILING(2.5,2)",
    "CHIDIST(2,3)",
    "CHIINV(0.3,3)",
    "CHITEST({1,2,3},{2,2,2})",
    "NORMSDIST(0.5)",
    "NORMSINV(0.3)",
    "TDIST(1,4,2)",
    "_xlfn.CHISQ.DIST(2,3,FALSE)",
    "_xlfn.CHISQ.DIST(2,3,TRUE)",
    "_xlfn.CHISQ.INV(0.3,3)",
    "_xlfn.CHISQ.DIST.RT(2,3)",
    "_xlfn.BINOM.INV(10,0.3,0.4)",
    "_xlfn.T.INV(0.3,4)",
    "_xlfn.LOGNORM.DIST(2,0.5,1.2,TRUE)",
    "_xlfn.LOGNORM.DIST(2,0.5,1.2,FALSE)",
    "_xlfn.NEGBINOM.DIST(3,4,0.3,TRUE)",
    "_xlfn.NEGBINOM.DIST(3,4,0.3,FALSE)",
    "_xlfn.NORM.S.INV(0.3)",
    "_xlfn.STDEV.S(1,2,4)",
    "_xlfn.MODE.SNGL(1,2,2)",
    "_xlfn.COVARIANCE.S({1,2,4},{3,5,4})",
    "_xlfn.T.DIST.2T(1,4)",
    "_xlfn.BINOM.DIST.RANGE(10,0.3,2,4)",
    "_xlfn.SKEW.P(1,2,5,9)",
    "SUMPRODUCT({1,2},{3,4})",
    "TIME(1,2,3)",
    "WEEKNUM(45000,2)",
]

book = openpyxl.Workbook()
sheet = book.active
sheet.title = "Names"
for row, formula in enumerate(FORMULAS, start=1):
    sheet.cell(row=row, column=1, value="=" + formula)
book.save(os.path.join(HERE, "function_names_source.xlsx"))
