#!/usr/bin/python3
# Writes rects_unions.ods with python3-odf: plain and rounded rectangles
# (draw:rect) in cells and in table:shapes, and formulas with the reference
# union ~.  Run once with Debian's /usr/bin/python3 from this folder; the
# file is committed.
import os

from odf import draw, style, table, text
from odf.opendocument import OpenDocumentSpreadsheet

HERE = os.path.dirname(os.path.abspath(__file__))


def main():
    doc = OpenDocumentSpreadsheet()
    fill = style.Style(name="gr1", family="graphic")
    fill.addElement(style.GraphicProperties(fill="solid", fillcolor="#ff0000", stroke="solid", strokecolor="#0000ff"))
    doc.automaticstyles.addElement(fill)
    t = table.Table(name="Rects")
    shapes = table.Shapes()
    sheet_rect = draw.Rect(name="OnSheet", stylename=fill, x="0cm", y="2cm", width="3cm", height="1cm")
    sheet_rect.addElement(text.P(text="sheet"))
    shapes.addElement(sheet_rect)
    t.addElement(shapes)
    row = table.TableRow()
    for v in (1, 2, 4):
        c = table.TableCell(valuetype="float", value=v)
        c.addElement(text.P(text=str(v)))
        row.addElement(c)
    for formula, value in (("of:=SUM([.A1]~[.C1])", 5), ("of:=AREAS(([.A1:.B1]~[.C1]))", 2),
                           ("of:=COUNT([.A1]~[.B1];[.C1])", 3)):
        c = table.TableCell(valuetype="float", value=value, formula=formula)
        c.addElement(text.P(text=str(value)))
        row.addElement(c)
    t.addElement(row)
    row = table.TableRow()
    cell = table.TableCell()
    plain = draw.Rect(name="Plain", stylename=fill, x="0.5cm", y="0.1cm", width="2cm", height="1cm")
    plain.addElement(text.P(text="one"))
    plain.addElement(text.P(text="two"))
    cell.addElement(plain)
    row.addElement(cell)
    cell = table.TableCell()
    cell.addElement(draw.Rect(name="Rounded", x="0cm", y="0cm", width="2cm", height="2cm", cornerradius="0.3cm"))
    row.addElement(cell)
    t.addElement(row)
    doc.spreadsheet.addElement(t)
    doc.save(os.path.join(HERE, "rects_unions.ods"))


main()
