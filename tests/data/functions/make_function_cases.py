#!/usr/bin/python3
"""Writes function_cases.xlsx (python3-openpyxl) and function_cases.ods
(python3-odf): one workbook, in two formats, whose formulas exercise the
worksheet-function faults a peer's own test files found.  Sheet "Cases"
holds one formula per row in column A and, in column B, the value it must
give, worked out here exactly; column C names the case.  The cells the
formulas read are on sheet "Data", with the defined names database and
criteria.  No cached values are written, so a reader must calculate.
Run once with Debian's /usr/bin/python3 from this folder; the files are
committed, so the tests need no Python."""
import math
import os
from decimal import Decimal, getcontext
from fractions import Fraction

HERE = os.path.dirname(os.path.abspath(__file__))
getcontext().prec = 40

# Data!A1:A10: a large mean and a small spread.
OFFSETS = [0.1, 0.7, 1.3, 2.9, 0.4, 3.3, 1.1, 0.05, 2.2, 1.7]
SPREAD = [9e8 + o for o in OFFSETS]


def moments(xs):
    n = len(xs)
    mean = sum(Fraction(x) for x in xs) / n
    return n, [sum((Fraction(x) - mean) ** k for x in xs) for k in (2, 3, 4)]


def spread_statistics():
    n, (s2, s3, s4) = moments(SPREAD)
    var = s2 / (n - 1)
    kurt = Fraction(n * (n + 1)) * s4 / (var * var) / ((n - 1) * (n - 2) * (n - 3)) \
        - Fraction(3 * (n - 1) ** 2, (n - 2) * (n - 3))
    dev = (Decimal(var.numerator) / Decimal(var.denominator)).sqrt()
    skew = Decimal(n) / dev ** 3 * Decimal(s3.numerator) / Decimal(s3.denominator) / ((n - 1) * (n - 2))
    return float(kurt), float(skew), float(var), float(dev)


def irr():
    # -100 + 60/(1+r) + 60/(1+r)^2 = 0: 1+r is the positive root of
    # 100 u^2 - 60 u - 60.
    return (60 + math.sqrt(3600 + 24000)) / 200 - 1


KURT, SKEW, VAR, STDEV = spread_statistics()

# (case, formula in the program's own syntax, formula in OpenFormula, value)
CASES = [
    ("workday start holiday", "WORKDAY.INTL(42541,1,1,42541)", "WORKDAY.INTL(42541;1;1;42541)", 42542),
    ("workday plain start holiday", "WORKDAY(42541,1,42541)", "WORKDAY(42541;1;42541)", 42542),
    ("workday weekend cell", "WORKDAY.INTL(45297,1,Data!C1)", "WORKDAY.INTL(45297;1;[$Data.C1])", 45299),
    ("networkdays weekend cell", "NETWORKDAYS.INTL(45292,45298,Data!C1)",
     "NETWORKDAYS.INTL(45292;45298;[$Data.C1])", 6),
    ("networkdays holiday cell", "NETWORKDAYS.INTL(45292,45296,1,Data!C2)",
     "NETWORKDAYS.INTL(45292;45296;1;[$Data.C2])", 4),
    ("payment without present value", "PMT(0.1,10)", "PMT(0.1;10)", 0),
    ("payment", "PMT(0,10,-100)", "PMT(0;10;-100)", 10),
    ("complex from cell", "IMREAL(IMCOSH(Data!C3))", "IMREAL(IMCOSH([$Data.C3]))", math.cos(1) * math.cosh(1)),
    ("complex tangent from cell", "IMAGINARY(IMTAN(Data!C3))", "IMAGINARY(IMTAN([$Data.C3]))",
     math.sinh(2) / (math.cos(2) + math.cosh(2))),
    ("irr of a range", "ROUND(IRR(Data!D1:D3),8)", "ROUND(IRR([$Data.D1:.D3]);8)", round(irr(), 8)),
    ("blank after a reference", "SUM(Data!C1 )", "SUM([$Data.C1] )", 11),
    ("blank after a string", 'LEN("a" )', 'LEN("a" )', 1),
    ("blanks after arguments", "ROUND(2.345 ,2 )", "ROUND(2.345 ;2 )", 2.35),
    ("intersection kept", "SUM(Data!C1:C3 Data!C1:D1)", "SUM([$Data.C1:.C3]![$Data.C1:.D1])", 11),
    ("kurtosis large mean", "KURT(Data!A1:A10)", "KURT([$Data.A1:.A10])", KURT),
    ("skewness large mean", "SKEW(Data!A1:A10)", "SKEW([$Data.A1:.A10])", SKEW),
    ("variance large mean", "VAR(Data!A1:A10)", "VAR([$Data.A1:.A10])", VAR),
    ("deviation large mean", "STDEV(Data!A1:A10)", "STDEV([$Data.A1:.A10])", STDEV),
    ("f test", "FTEST(Data!E1:E3,Data!F1:F9)", "FTEST([$Data.E1:.E3];[$Data.F1:.F9])", 2 * 1.25 ** -4),
    ("name database", "SUM(database)", "SUM(database)", float(sum(Fraction(x) for x in SPREAD))),
    ("name criteria", "ROWS(criteria)+SUM(criteria)", "ROWS(criteria)+SUM(criteria)", 2 + 11 + 45293),
]


def fill_data(put):
    for i, x in enumerate(SPREAD):
        put(i, 0, x)
    put(0, 2, 11)
    put(1, 2, 45293)
    put(2, 2, "1+i")
    for i, x in enumerate([-100, 60, 60]):
        put(i, 3, x)
    for i, x in enumerate([1, 2, 3]):
        put(i, 4, x)
    for i, x in enumerate([0, 2, 0, 2, 0, 2, 0, 2, 1]):
        put(i, 5, x)


def make_xlsx():
    import openpyxl
    from openpyxl.workbook.defined_name import DefinedName
    wb = openpyxl.Workbook()
    cases = wb.active
    cases.title = "Cases"
    data = wb.create_sheet("Data")
    fill_data(lambda r, c, v: data.cell(row=r + 1, column=c + 1, value=v))
    for i, (name, formula, _, value) in enumerate(CASES):
        cases.cell(row=i + 1, column=1, value="=" + formula)
        cases.cell(row=i + 1, column=2, value=value)
        cases.cell(row=i + 1, column=3, value=name)
    for name, ref in (("database", "Data!$A$1:$A$10"), ("criteria", "Data!$C$1:$C$2")):
        try:
            wb.defined_names[name] = DefinedName(name, attr_text=ref)
        except (TypeError, AttributeError):
            wb.defined_names.append(DefinedName(name, attr_text=ref))
    wb.save(os.path.join(HERE, "function_cases.xlsx"))


def make_ods():
    from odf import table, text
    from odf.opendocument import OpenDocumentSpreadsheet

    def cell(row, value, formula=None):
        args = {}
        if formula is not None:
            args["formula"] = "of:=" + formula
        elif isinstance(value, str):
            args["valuetype"] = "string"
        else:
            args["valuetype"] = "float"
            args["value"] = repr(float(value))
        c = table.TableCell(**args)
        if formula is None and isinstance(value, str):
            c.addElement(text.P(text=value))
        row.addElement(c)

    doc = OpenDocumentSpreadsheet()
    cases = table.Table(name="Cases")
    for name, _, formula, value in CASES:
        r = table.TableRow()
        cases.addElement(r)
        cell(r, None, formula)
        cell(r, value)
        cell(r, name)
    doc.spreadsheet.addElement(cases)
    grid = {}
    fill_data(lambda r, c, v: grid.__setitem__((r, c), v))
    data = table.Table(name="Data")
    for r in range(max(k[0] for k in grid) + 1):
        row = table.TableRow()
        data.addElement(row)
        for c in range(6):
            if (r, c) in grid:
                cell(row, grid[(r, c)])
            else:
                row.addElement(table.TableCell())
    doc.spreadsheet.addElement(data)
    names = table.NamedExpressions()
    names.addElement(table.NamedRange(name="database", cellrangeaddress="$Data.$A$1:.$A$10",
                                      basecelladdress="$Data.$A$1"))
    names.addElement(table.NamedRange(name="criteria", cellrangeaddress="$Data.$C$1:.$C$2",
                                      basecelladdress="$Data.$A$1"))
    doc.spreadsheet.addElement(names)
    doc.save(os.path.join(HERE, "function_cases.ods"))


make_xlsx()
make_ods()
