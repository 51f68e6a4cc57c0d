#!/usr/bin/python3
# Writes drawings.ods, the drawing-object corpus of the reader's tests, with
# python3-odf: shapes, a text box, a picture, a line, a connector joining two
# shapes, a freeform, a group, form controls and a chart object.  Run once
# with Debian's /usr/bin/python3 from this folder; the file is committed.
import os
import struct
import zlib

from odf import chart, draw, form, office, style, table, text
from odf.opendocument import OpenDocumentChart, OpenDocumentSpreadsheet

HERE = os.path.dirname(os.path.abspath(__file__))


def png(width, height, rgb):
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)
    rows = b"".join(b"\x00" + bytes(rgb) * width for _ in range(height))
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(rows)) + chunk(b"IEND", b""))


def graphic(doc, name, **props):
    s = style.Style(name=name, family="graphic")
    s.addElement(style.GraphicProperties(**props))
    doc.automaticstyles.addElement(s)
    return s


def chart_object():
    c = OpenDocumentChart()
    s = style.Style(name="chs", family="chart")
    s.addElement(style.ChartProperties(vertical="true"))
    c.automaticstyles.addElement(s)
    log = style.Style(name="chy", family="chart")
    log.addElement(style.ChartProperties(logarithmic="true", minimum="10"))
    c.automaticstyles.addElement(log)
    ch = chart.Chart(attributes={"class": "chart:bar"}, stylename="chs")
    title = chart.Title()
    title.addElement(text.P(text="Sales"))
    ch.addElement(title)
    ch.addElement(chart.Legend(legendposition="top-start"))
    plot = chart.PlotArea()
    x = chart.Axis(dimension="x", name="primary-x")
    x.addElement(chart.Categories(cellrangeaddress="Data.A2:Data.A4"))
    plot.addElement(x)
    plot.addElement(chart.Axis(dimension="y", name="primary-y", stylename="chy"))
    plot.addElement(chart.Series(labelcelladdress="Data.B1", valuescellrangeaddress="Data.B2:Data.B4"))
    plot.addElement(chart.Series(labelcelladdress="Data.C1", valuescellrangeaddress="Data.C2:Data.C4"))
    ch.addElement(plot)
    c.chart.addElement(ch)
    return c


def main():
    doc = OpenDocumentSpreadsheet()
    gr1 = graphic(doc, "gr1", stroke="solid", strokecolor="#ff0000", fill="solid", fillcolor="#00ff00",
            strokewidth="0.1cm")
    gr2 = graphic(doc, "gr2", stroke="none", fill="none", backgroundcolor="#0000ff")
    gr3 = graphic(doc, "gr3", stroke="solid", markerend="Arrow", textareahorizontalalign="center",
            textareaverticalalign="middle")
    picture = doc.addPicture("Pictures/dot.png", "image/png", png(4, 3, (255, 0, 0)))

    forms = office.Forms()
    f = form.Form(name="Standard")
    f.addElement(form.Checkbox(id="control1", label="Tick me", linkedcell="Shapes.B2", currentstate="checked",
                               controlimplementation="ooo:com.sun.star.form.component.CheckBox"))
    f.addElement(form.ValueRange(id="control2", minvalue="5", maxvalue="50", orientation="vertical",
                                 value="7", pagestepsize="3", linkedcell="Shapes.C2",
                                 controlimplementation="ooo:com.sun.star.form.component.ScrollBar"))
    f.addElement(form.ValueRange(id="control3",
                                 controlimplementation="ooo:com.sun.star.form.component.SpinButton"))
    forms.addElement(f)

    t = table.Table(name="Shapes")
    t.addElement(forms)
    t.addElement(table.TableColumn(numbercolumnsrepeated=20))

    # Row 1: shapes, a text box and a picture.
    r = table.TableRow()
    t.addElement(r)
    c = table.TableCell()
    box = draw.CustomShape(id="s1", stylename=gr1, x="0.5cm", y="0.1cm", width="2cm", height="1cm")
    box.addElement(text.P(text="Box"))
    box.addElement(draw.EnhancedGeometry(type="rectangle", mirrorhorizontal="true"))
    c.addElement(box)
    r.addElement(c)
    c = table.TableCell()
    oval = draw.CustomShape(id="s2", stylename=gr2, x="0cm", y="0cm", width="1cm", height="1cm")
    oval.addElement(draw.EnhancedGeometry(type="ellipse"))
    c.addElement(oval)
    r.addElement(c)
    c = table.TableCell()
    frame = draw.Frame(x="0.2cm", y="0.2cm", width="3cm", height="1.5cm")
    tb = draw.TextBox()
    tb.addElement(text.P(text="First"))
    tb.addElement(text.P(text="Second"))
    frame.addElement(tb)
    c.addElement(frame)
    r.addElement(c)
    c = table.TableCell()
    frame = draw.Frame(x="0cm", y="0cm", width="1cm", height="0.75cm")
    frame.addElement(draw.Image(href=picture))
    c.addElement(frame)
    r.addElement(c)
    c = table.TableCell()
    broken = draw.Frame(x="0cm", y="0cm", width="1cm", height="1cm")
    broken.addElement(draw.Image(href="../outside.png"))
    c.addElement(broken)
    r.addElement(c)

    # Row 2: a line, a connector, a freeform, a rectangle path, a group and
    # the controls.
    r = table.TableRow()
    t.addElement(r)
    c = table.TableCell()
    c.addElement(draw.Line(x1="2cm", y1="3cm", x2="1cm", y2="1cm", stylename=gr3))
    r.addElement(c)
    c = table.TableCell()
    c.addElement(draw.Connector(type="curve", startshape="s1", endshape="s2", startgluepoint="3",
                                endgluepoint="2", viewbox="0 0 1000 1000", x1="0cm", y1="0cm", x2="1cm", y2="1cm", stylename=gr3))
    r.addElement(c)
    c = table.TableCell()
    free = draw.CustomShape(x="0cm", y="0cm", width="1cm", height="1cm")
    free.addElement(draw.EnhancedGeometry(type="non-primitive", viewbox="0 0 20 20",
                                          enhancedpath="M 10 10 L 20 10 20 20 Z N"))
    c.addElement(free)
    r.addElement(c)
    c = table.TableCell()
    rect = draw.CustomShape(x="0cm", y="0cm", width="1cm", height="1cm")
    rect.addElement(draw.EnhancedGeometry(type="non-primitive",
                                          enhancedpath="M 0 0 L 21600 0 21600 21600 0 21600 Z N"))
    c.addElement(rect)
    r.addElement(c)
    c = table.TableCell()
    g = draw.G()
    inner = draw.CustomShape(x="0cm", y="0cm", width="1cm", height="1cm")
    inner.addElement(draw.EnhancedGeometry(type="rectangle"))
    g.addElement(inner)
    c.addElement(g)
    r.addElement(c)
    for control in ("control1", "control2", "control3", "missing"):
        c = table.TableCell()
        c.addElement(draw.Control(control=control, x="0cm", y="0cm", width="2cm", height="0.5cm"))
        r.addElement(c)
    doc.spreadsheet.addElement(t)

    # The chart's data and the chart on a second table.
    d = table.Table(name="Data")
    for values in (("", "North", "South"), ("Q1", 1, 4), ("Q2", 2, 5), ("Q3", 3, 6)):
        r = table.TableRow()
        for v in values:
            if isinstance(v, str):
                c = table.TableCell(valuetype="string")
                c.addElement(text.P(text=v))
            else:
                c = table.TableCell(valuetype="float", value=v)
            r.addElement(c)
        d.addElement(r)
    r = table.TableRow()
    c = table.TableCell()
    frame = draw.Frame(x="0.1cm", y="0.1cm", width="8cm", height="5cm")
    href = doc.addObject(chart_object())
    frame.addElement(draw.Object(href=href))
    c.addElement(frame)
    r.addElement(c)
    d.addElement(r)
    doc.spreadsheet.addElement(d)
    doc.save(os.path.join(HERE, "drawings.ods"))


if __name__ == "__main__":
    main()
