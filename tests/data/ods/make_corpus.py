#!/usr/bin/python3
# Writes the OpenDocument corpus of the reader's tests with python3-odf.
# Run once with Debian's /usr/bin/python3 from this folder; the files are
# committed, so the tests themselves need no Python.
import os

from odf import dc, number, office, style, table, text
from odf.opendocument import OpenDocumentSpreadsheet
from odf.style import (ParagraphProperties, Style, TableCellProperties, TableColumnProperties,
                       TableProperties, TableRowProperties, TextProperties)

HERE = os.path.dirname(os.path.abspath(__file__))


def cell(row, value=None, kind=None, shown=None, formula=None, **extra):
    args = dict(extra)
    if kind is not None:
        args["valuetype"] = kind
    if kind in ("float", "percentage", "currency"):
        args["value"] = value
    elif kind == "date":
        args["datevalue"] = value
    elif kind == "time":
        args["timevalue"] = value
    elif kind == "boolean":
        args["booleanvalue"] = value
    if formula is not None:
        args["formula"] = formula
    c = table.TableCell(**args)
    if shown is not None:
        for line in shown.split("\n"):
            c.addElement(text.P(text=line))
    row.addElement(c)
    return c


def values_book():
    doc = OpenDocumentSpreadsheet()
    t = table.Table(name="Values")
    t.addElement(table.TableColumn(numbercolumnsrepeated=16384))
    r = table.TableRow()
    t.addElement(r)
    cell(r, "1.5", "float", "1.5")
    cell(r, "0.25", "percentage", "25%")
    cell(r, "12.5", "currency", "12.50", currency="EUR")
    cell(r, "2024-05-01", "date", "05/01/24")
    cell(r, "PT12H30M15S", "time", "12:30:15")
    cell(r, "true", "boolean", "TRUE")
    cell(r, None, "string", "plain text")
    cell(r, None, "string", "two\nlines")
    r = table.TableRow()
    t.addElement(r)
    cell(r, "6", "float", "6", formula="of:=SUM([.A1:.A1];[.F3])")
    cell(r, "3", "float", "3", formula="of:=[Second.A1]*3")
    cell(r, "7", "float", "7", formula="of:=[$'Third one'.$B$2]+1")
    cell(r, None, "string", "ab", formula="of:=\"a\"&\"b\"")
    cell(r, "2024-05-01T13:45:00", "date", "05/01/24 13:45")
    cell(r, None, "string", "kept", stringvalue="kept")
    cell(r, "1", "float", "1", formula="of:=IF([.A1]>1;1;0)")
    cell(r, "0", "float", "0", formula="msoxl:=SUM(A1,B1)")
    # Row 3: repeated cells, a repeated run of empty cells, a float again.
    r = table.TableRow()
    t.addElement(r)
    cell(r, "4", "float", "4", numbercolumnsrepeated=3)
    cell(r, numbercolumnsrepeated=2)
    cell(r, "4.5", "float", "4.5")
    cell(r, numbercolumnsrepeated=16378)
    # Rows 4-6: one row repeated three times, its cells starting in column C.
    r = table.TableRow(numberrowsrepeated=3)
    t.addElement(r)
    cell(r, numbercolumnsrepeated=2)
    cell(r, None, "string", "rep")
    cell(r, "9", "float", "9")
    cell(r, numbercolumnsrepeated=16380)
    # Row 7: a merged cell of two columns and two rows, a hyperlink.
    r = table.TableRow()
    t.addElement(r)
    cell(r, None, "string", "merged", numbercolumnsspanned=2, numberrowsspanned=2)
    r.addElement(table.CoveredTableCell())
    link = table.TableCell(valuetype="string")
    p = text.P()
    p.addElement(text.A(href="#Second.B2", text="jump"))
    link.addElement(p)
    r.addElement(link)
    r = table.TableRow()
    t.addElement(r)
    r.addElement(table.CoveredTableCell(numbercolumnsrepeated=2))
    cell(r, None, "string", "  spaced")
    # The rest of the sheet, as producers write it.
    r = table.TableRow(numberrowsrepeated=1048568)
    t.addElement(r)
    cell(r, numbercolumnsrepeated=16384)
    doc.spreadsheet.addElement(t)

    t = table.Table(name="Second")
    r = table.TableRow()
    t.addElement(r)
    cell(r, "1", "float", "1")
    doc.spreadsheet.addElement(t)
    # A table whose name is too long makes no sheet.
    t = table.Table(name="x" * 40)
    r = table.TableRow()
    t.addElement(r)
    cell(r, "99", "float", "99")
    doc.spreadsheet.addElement(t)
    t = table.Table(name="Third one")
    r = table.TableRow()
    t.addElement(r)
    cell(r, None, "string", "x")
    r = table.TableRow()
    t.addElement(r)
    cell(r)
    cell(r, "6", "float", "6")
    doc.spreadsheet.addElement(t)
    doc.save(os.path.join(HERE, "values.ods"))


def number_style(doc, name, build):
    s = build(name)
    doc.styles.addElement(s)
    return s


def styles_book():
    doc = OpenDocumentSpreadsheet()
    # Number styles in styles.xml, each used by a cell style.
    n = number.NumberStyle(name="Nfixed")
    n.addElement(number.Number(decimalplaces="2", minintegerdigits="1"))
    doc.styles.addElement(n)
    n = number.NumberStyle(name="Ngroup")
    n.addElement(number.Number(decimalplaces="0", minintegerdigits="1", grouping="true"))
    doc.styles.addElement(n)
    n = number.PercentageStyle(name="Npct")
    n.addElement(number.Number(decimalplaces="1", minintegerdigits="1"))
    n.addElement(number.Text(text="%"))
    doc.styles.addElement(n)
    n = number.DateStyle(name="Ndate")
    n.addElement(number.Day(style="long"))
    n.addElement(number.Text(text="/"))
    n.addElement(number.Month(style="long"))
    n.addElement(number.Text(text="/"))
    n.addElement(number.Year(style="long"))
    doc.styles.addElement(n)
    n = number.TimeStyle(name="Ntime")
    n.addElement(number.Hours())
    n.addElement(number.Text(text=":"))
    n.addElement(number.Minutes(style="long"))
    doc.styles.addElement(n)
    n = number.NumberStyle(name="Nsci")
    n.addElement(number.ScientificNumber(decimalplaces="2", minintegerdigits="1", minexponentdigits="2"))
    doc.styles.addElement(n)
    n = number.CurrencyStyle(name="NcurP")
    n.addElement(number.CurrencySymbol(text="€"))
    n.addElement(number.Number(decimalplaces="2", minintegerdigits="1", grouping="true"))
    doc.styles.addElement(n)
    n = number.CurrencyStyle(name="Ncur")
    n.addElement(style.TextProperties(color="#ff0000"))
    n.addElement(number.Text(text="-"))
    n.addElement(number.CurrencySymbol(text="€"))
    n.addElement(number.Number(decimalplaces="2", minintegerdigits="1", grouping="true"))
    n.addElement(style.Map(condition="value()>=0", applystylename="NcurP"))
    doc.styles.addElement(n)

    def cell_style(name, data=None, cellprops=None, textprops=None, para=None, parent=None):
        s = Style(name=name, family="table-cell")
        if data:
            s.setAttribute("datastylename", data)
        if parent:
            s.setAttribute("parentstylename", parent)
        if cellprops:
            s.addElement(TableCellProperties(**cellprops))
        if para:
            s.addElement(ParagraphProperties(**para))
        if textprops:
            s.addElement(TextProperties(**textprops))
        doc.styles.addElement(s)

    cell_style("fixed", "Nfixed")
    cell_style("group", "Ngroup")
    cell_style("pct", "Npct")
    cell_style("date", "Ndate")
    cell_style("time", "Ntime")
    cell_style("sci", "Nsci")
    cell_style("cur", "Ncur")
    cell_style("bold", textprops={"fontweight": "bold", "fontsize": "12pt", "fontname": "Liberation Serif"})
    cell_style("boxed", cellprops={"border": "0.06pt solid #000000", "borderleft": "none"})
    cell_style("filled", cellprops={"backgroundcolor": "#ffff00"})
    cell_style("centred", para={"textalign": "center"}, cellprops={"verticalalign": "middle", "wrapoption": "wrap"})
    cell_style("child", parent="boxed", cellprops={"bordertop": "2.5pt solid #ff0000"})

    # Automatic styles of content.xml: a column width, a row height, a
    # conditional style and a hidden table.
    col = Style(name="cowide", family="table-column")
    col.addElement(TableColumnProperties(columnwidth="2.5cm"))
    doc.automaticstyles.addElement(col)
    row = Style(name="rotall", family="table-row")
    row.addElement(TableRowProperties(rowheight="0.5in", useoptimalrowheight="false"))
    doc.automaticstyles.addElement(row)
    hidden = Style(name="tahidden", family="table")
    hidden.addElement(TableProperties(display="false"))
    doc.automaticstyles.addElement(hidden)
    cond = Style(name="cond", family="table-cell")
    cond.addElement(style.Map(condition="cell-content()>=100", applystylename="filled",
                              basecelladdress="Styles.A3"))
    doc.automaticstyles.addElement(cond)

    t = table.Table(name="Styles")
    t.addElement(table.TableColumn(stylename="cowide"))
    t.addElement(table.TableColumn(numbercolumnsrepeated=16383))
    r = table.TableRow(stylename="rotall")
    t.addElement(r)
    cell(r, "1234.5", "float", "1234.50", stylename="fixed")
    cell(r, "1234.5", "float", "1,235", stylename="group")
    cell(r, "0.125", "percentage", "12.5%", stylename="pct")
    cell(r, "45413", "float", "01/05/2024", stylename="date")
    cell(r, "0.5625", "float", "13:30", stylename="time")
    cell(r, "12345", "float", "1.23E+04", stylename="sci")
    cell(r, "-3.5", "float", "-€3.50", stylename="cur")
    cell(r, "3.5", "float", "€3.50", stylename="cur")
    r = table.TableRow()
    t.addElement(r)
    cell(r, None, "string", "bold", stylename="bold")
    cell(r, None, "string", "boxed", stylename="boxed")
    cell(r, stylename="filled", numbercolumnsrepeated=3)
    cell(r, stylename="bold")
    cell(r, None, "string", "c", stylename="centred")
    cell(r, None, "string", "child", stylename="child")
    r = table.TableRow()
    t.addElement(r)
    cell(r, "150", "float", "150", stylename="cond")
    cell(r, "50", "float", "50", stylename="cond")
    doc.spreadsheet.addElement(t)
    t = table.Table(name="Hidden", stylename="tahidden")
    r = table.TableRow()
    t.addElement(r)
    cell(r, "1", "float", "1")
    doc.spreadsheet.addElement(t)
    doc.save(os.path.join(HERE, "styles.ods"))


def features_book():
    doc = OpenDocumentSpreadsheet()
    vals = table.ContentValidations()
    v = table.ContentValidation(name="list1", condition='of:cell-content-is-in-list("red";"green";"blue")',
                                allowemptycell="true")
    h = table.HelpMessage(title="Colour", display="true")
    h.addElement(text.P(text="Pick one"))
    v.addElement(h)
    e = table.ErrorMessage(title="No", display="true", messagetype="warning")
    e.addElement(text.P(text="Not a colour"))
    v.addElement(e)
    vals.addElement(v)
    vals.addElement(table.ContentValidation(
        name="whole", condition="oooc:cell-content-is-whole-number() and cell-content-is-between(1,10)"))
    vals.addElement(table.ContentValidation(
        name="of-whole", condition="of:cell-content-is-whole-number() and cell-content-is-between(1,10)"))
    doc.spreadsheet.addElement(vals)
    t = table.Table(name="Data")
    for i in range(10):
        r = table.TableRow()
        t.addElement(r)
        cell(r, str(i + 1), "float", str(i + 1), contentvalidationname="whole")
        cell(r, None, "string", "red", contentvalidationname="list1")
        cell(r, str(i), "float", str(i), contentvalidationname="of-whole")
    doc.spreadsheet.addElement(t)
    t = table.Table(name="Other")
    r = table.TableRow()
    t.addElement(r)
    c = cell(r, "5", "float", "5", formula="of:=Total*2")
    note = office.Annotation()
    note.addElement(dc.Creator(text="Ann"))
    note.addElement(text.P(text="first line"))
    note.addElement(text.P(text="second line"))
    c.insertBefore(note, c.childNodes[0])
    r = table.TableRow()
    t.addElement(r)
    r.addElement(table.TableCell(numbercolumnsrepeated=2))
    lone = table.TableCell()
    note = office.Annotation()
    note.addElement(text.P(text="on an empty cell"))
    lone.addElement(note)
    r.addElement(lone)
    doc.spreadsheet.addElement(t)
    names = table.NamedExpressions()
    names.addElement(table.NamedRange(name="Total", cellrangeaddress="$Data.$A$1", basecelladdress="$Data.$A$1"))
    names.addElement(table.NamedRange(name="My Range", cellrangeaddress="$Data.$A$1:.$B$5",
                                      basecelladdress="$Data.$A$1"))
    names.addElement(table.NamedRange(name="Print_Area", cellrangeaddress="$Data.$A$1:.$C$10",
                                      basecelladdress="$Data.$A$1"))
    names.addElement(table.NamedExpression(name="Twice", expression="of:=[$Data.$A$2]*2",
                                           basecelladdress="$Data.$A$1"))
    doc.spreadsheet.addElement(names)
    dbs = table.DatabaseRanges()
    dbs.addElement(table.DatabaseRange(name="db", targetrangeaddress="Data.A1:Data.C10",
                                       displayfilterbuttons="true"))
    doc.spreadsheet.addElement(dbs)
    doc.save(os.path.join(HERE, "features.ods"))


values_book()
styles_book()
features_book()
