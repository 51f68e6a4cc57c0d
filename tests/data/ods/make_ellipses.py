#!/usr/bin/python3
# Writes ellipses.ods with python3-odf: ellipses and circles (draw:ellipse,
# draw:circle) in cells and in table:shapes, whole and as parts (draw:kind
# arc, section and cut with their angles).  Run once with Debian's
# /usr/bin/python3 from this folder; the file is committed.
import os

from odf import draw, style, table, text
from odf.opendocument import OpenDocumentSpreadsheet

HERE = os.path.dirname(os.path.abspath(__file__))


def main():
    doc = OpenDocumentSpreadsheet()
    fill = style.Style(name="gr1", family="graphic")
    fill.addElement(style.GraphicProperties(fill="solid", fillcolor="#ff0000", stroke="solid", strokecolor="#0000ff"))
    doc.automaticstyles.addElement(fill)
    t = table.Table(name="Ovals")
    shapes = table.Shapes()
    on_sheet = draw.Ellipse(name="OnSheet", stylename=fill, x="0cm", y="2cm", width="3cm", height="1cm")
    on_sheet.addElement(text.P(text="sheet"))
    shapes.addElement(on_sheet)
    t.addElement(shapes)
    row = table.TableRow()
    cell = table.TableCell()
    whole = draw.Ellipse(name="Whole", stylename=fill, x="0.5cm", y="0.1cm", width="2cm", height="1cm")
    whole.addElement(text.P(text="one"))
    whole.addElement(text.P(text="two"))
    cell.addElement(whole)
    row.addElement(cell)
    cell = table.TableCell()
    cell.addElement(draw.Circle(name="Round", x="0cm", y="0cm", width="2cm", height="2cm"))
    row.addElement(cell)
    t.addElement(row)
    row = table.TableRow()
    # A quarter section, a half cut and an arc over the top.
    for name, kind, start, end in (("Pie", "section", "0", "90"), ("Cut", "cut", "180", "360"),
                                   ("Arc", "arc", "45", "135")):
        cell = table.TableCell()
        cell.addElement(draw.Ellipse(name=name, stylename=fill, x="0cm", y="0cm", width="4cm", height="2cm",
                                     kind=kind, startangle=start, endangle=end))
        row.addElement(cell)
    t.addElement(row)
    doc.spreadsheet.addElement(t)
    doc.save(os.path.join(HERE, "ellipses.ods"))


main()
