#!/usr/bin/python3
"""Writes the OOXML reading corpus: workbooks from two independent producers
(openpyxl, xlsxwriter) and packages written by hand that show legal
variants and damage.  Run once; the files are committed, so the tests need
no Python.  Usage: python3 make_corpus.py [folder] [--hand] [--large]"""
import io
import os
import sys
import zipfile

out = sys.argv[1] if len(sys.argv) > 1 and not sys.argv[1].startswith("--") else os.path.dirname(os.path.abspath(__file__))


def path(name):
    return os.path.join(out, name)


# --- openpyxl -------------------------------------------------------------
def make_openpyxl():
    import openpyxl
    from openpyxl.styles import Font, PatternFill, Border, Side, Alignment
    wb = openpyxl.Workbook()
    ws = wb.active
    ws.title = "Data"
    ws["A1"] = 1.5
    ws["B1"] = "hello"
    ws["C1"] = True
    ws["D1"] = -42
    ws["A2"] = "=A1*2"
    ws["B2"] = "=SUM(A1,D1)"
    ws["B1"].font = Font(bold=True, italic=True, size=14, name="Courier New")
    ws["D1"].number_format = "0.000"
    ws["C1"].fill = PatternFill("solid", fgColor="FFFF0000")
    ws["A2"].border = Border(top=Side(style="thin"), bottom=Side(style="double"))
    ws["A2"].alignment = Alignment(horizontal="center", vertical="top", wrap_text=True)
    ws.merge_cells("B3:C4")
    ws.column_dimensions["A"].width = 20
    ws.row_dimensions[5].height = 30
    ws["A5"] = "tall"
    ws.freeze_panes = "B2"
    hidden = wb.create_sheet("Hidden")
    hidden["A1"] = "secret"
    hidden.sheet_state = "hidden"
    wb.create_sheet("Third")["C3"] = 3
    from openpyxl.workbook.defined_name import DefinedName
    try:
        wb.defined_names["Total"] = DefinedName("Total", attr_text="Data!$A$1:$A$2")
    except (TypeError, AttributeError):
        wb.defined_names.append(DefinedName("Total", attr_text="Data!$A$1:$A$2"))
    wb.properties.title = "Corpus title"
    wb.properties.creator = "openpyxl writer"
    wb.active = 2
    wb.save(path("openpyxl_basic.xlsx"))


# --- xlsxwriter -----------------------------------------------------------
def make_xlsxwriter():
    import xlsxwriter
    wb = xlsxwriter.Workbook(path("xlsxwriter_basic.xlsx"))
    ws = wb.add_worksheet("Sheet1")
    bold = wb.add_format({"bold": True, "font_color": "red"})
    money = wb.add_format({"num_format": "#,##0.00"})
    ws.write_number(0, 0, 10)
    ws.write_number(1, 0, 20)
    ws.write_number(2, 0, 30.25, money)
    ws.write_string(0, 1, "text one", bold)
    ws.write_string(1, 1, "text one")
    ws.write_string(2, 1, "a&b <c>")
    ws.write_formula(3, 0, "=SUM(A1:A3)", None, 60.25)
    ws.write_formula(3, 1, '=IF(A1>5,"big","small")', None, "big")
    ws.write_array_formula(4, 0, 5, 0, "{=A1:A2*2}", None, 20)
    ws.write_boolean(6, 0, False)
    ws.write_rich_string(7, 0, "plain ", bold, "bold", " tail")
    ws.write_url(8, 0, "https://example.com/", string="link")
    ws.merge_range("C1:D2", "merged", None)
    ws.set_column(2, 3, 15)
    ws.set_row(9, None, None, {"hidden": True})
    ws.write_number(9, 0, 99)
    ws.freeze_panes(1, 1)
    ws.write_formula(10, 0, "=_xlfn.XLOOKUP(10,A1:A3,B1:B3)", None, "text one")
    ws2 = wb.add_worksheet("Second")
    ws2.write_formula(0, 0, "=Sheet1!A1+1", None, 11)
    ws2.hide()
    wb.define_name("MyRange", "=Sheet1!$A$1:$A$3")
    wb.define_name("Second!Local", "=Second!$A$1")
    wb.set_properties({"title": "Writer title", "author": "xlsxwriter author", "company": "Corpus Co"})
    wb.close()


def make_openpyxl_features():
    import openpyxl
    from openpyxl.comments import Comment
    from openpyxl.formatting.rule import CellIsRule, FormulaRule
    from openpyxl.styles import Font, PatternFill
    from openpyxl.worksheet.datavalidation import DataValidation
    from openpyxl.worksheet.hyperlink import Hyperlink
    wb = openpyxl.Workbook()
    ws = wb.active
    ws.title = "Rules"
    for r in range(1, 6):
        ws.cell(r, 1, r)
    ws.conditional_formatting.add("A1:A5", CellIsRule(operator="between", formula=["2", "4"],
                                                       font=Font(bold=True, color="FFFF0000"),
                                                       fill=PatternFill(bgColor="FFFFFF00", fill_type="solid")))
    ws.conditional_formatting.add("A1:A5", FormulaRule(formula=["$A1>3"], font=Font(italic=True)))
    lst = DataValidation(type="list", formula1='"a,b,c"', allow_blank=True, showInputMessage=True,
                         promptTitle="Pick", prompt="One of\nthree")
    lst.add("B1:B5")
    ws.add_data_validation(lst)
    whole = DataValidation(type="whole", operator="greaterThan", formula1="5", errorStyle="warning",
                           showErrorMessage=True, error="Too small", errorTitle="Oops")
    whole.add("C1:C3")
    ws.add_data_validation(whole)
    ws["D1"] = "site"
    ws["D1"].hyperlink = "https://example.com/a?b=1&c=2"
    ws["D2"] = "inside"
    ws["D2"].hyperlink = Hyperlink(ref="D2", location="Rules!A1")
    ws.sheet_properties.tabColor = "FF00B050"
    ws.auto_filter.ref = "A1:C5"
    ws.auto_filter.add_filter_column(0, ["2"])
    ws["E1"] = "noted"
    ws["E1"].comment = Comment("note text", "Ann")
    wb.save(path("openpyxl_features.xlsx"))


def make_xlsxwriter_features():
    import xlsxwriter
    wb = xlsxwriter.Workbook(path("xlsxwriter_features.xlsx"))
    ws = wb.add_worksheet("Data")
    other = wb.add_worksheet("Lists")
    for i, v in enumerate(["x", "y", "z"]):
        other.write_string(i, 0, v)
    ws.write_row(0, 0, ["Num", "Pick"])
    for r in range(1, 6):
        ws.write_number(r, 0, r * 10)
    red = wb.add_format({"font_color": "#FF0000", "bold": True, "bottom": 1})
    ws.conditional_format("A2:A6", {"type": "cell", "criteria": ">=", "value": 30, "format": red})
    ws.conditional_format("A2:A6", {"type": "formula", "criteria": "=MOD($A2,20)=0", "format": red})
    ws.conditional_format("A2:A6", {"type": "3_color_scale"})
    ws.data_validation("B2:B6", {"validate": "list", "source": "=Lists!$A$1:$A$3"})
    ws.data_validation("C2", {"validate": "decimal", "criteria": "between", "minimum": 0.5, "maximum": 9.5,
                              "input_title": "Range", "input_message": "0.5 to 9.5"})
    ws.write_url("D2", "internal:Lists!A1", string="to lists")
    ws.write_url("D3", "https://example.org/", string="web")
    ws.write_comment("C4", "hello there", {"author": "Bob"})
    ws.write_comment("C5", "second", {"author": "bob"})
    ws.autofilter("A1:B6")
    ws.filter_column(0, "x > 15 and x < 45")
    ws.set_tab_color("#FF9900")
    wb.close()


def make_xlsxwriter_large():
    """Not committed: the benchmark's 100,000 x 10 workbook."""
    import xlsxwriter
    wb = xlsxwriter.Workbook(path("large.xlsx"), {"constant_memory": False})
    ws = wb.add_worksheet()
    for r in range(100000):
        for c in range(5):
            ws.write_number(r, c, r * 10 + c + 0.5)
        for c in range(5, 10):
            ws.write_string(r, c, "s%d" % ((r * 7 + c) % 5000))
    wb.close()


# --- by hand ---------------------------------------------------------------
CT = ('<?xml version="1.0" encoding="UTF-8"?><Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">'
      '<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>'
      '<Default Extension="xml" ContentType="application/xml"/></Types>')
ROOT_RELS = ('<?xml version="1.0" encoding="UTF-8"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">'
             '<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="xl/workbook.xml"/>'
             '</Relationships>')
WS_TYPE = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet"
MS_TYPE = "http://schemas.microsoft.com/office/2006/relationships/xlMacrosheet"


def workbook_rels(targets, extra=""):
    rels = "".join('<Relationship Id="rId%d" Type="%s" Target="%s"/>' % (i + 1, t, tg)
                   for i, (t, tg) in enumerate(targets))
    return ('<?xml version="1.0" encoding="UTF-8"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">'
            + rels + extra + '</Relationships>')


def workbook_xml(names, extra=""):
    sheets = "".join('<sheet name="%s" sheetId="%d" r:id="rId%d"/>' % (n, i + 1, i + 1) for i, n in enumerate(names))
    return ('<?xml version="1.0" encoding="UTF-8"?><workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" '
            'xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships"><sheets>' + sheets + '</sheets>'
            + extra + '</workbook>')


def sheet_xml(body, prefix="", root="worksheet"):
    p = prefix + ":" if prefix else ""
    ns = ' xmlns%s="http://schemas.openxmlformats.org/spreadsheetml/2006/main"' % (":" + prefix if prefix else "")
    return '<?xml version="1.0" encoding="UTF-8"?><%s%s%s>%s</%s%s>' % (p, root, ns, body, p, root)


def write_zip(name, parts):
    with zipfile.ZipFile(path(name), "w", zipfile.ZIP_DEFLATED) as z:
        for n, data in parts:
            z.writestr(n, data)


def package(name, sheets, sst=None, styles=None, wb_extra="", names=None, types=None):
    names = names or ["Sheet%d" % (i + 1) for i in range(len(sheets))]
    types = types or [WS_TYPE] * len(sheets)
    parts = [("[Content_Types].xml", CT), ("_rels/.rels", ROOT_RELS),
             ("xl/workbook.xml", workbook_xml(names, wb_extra)),
             ("xl/_rels/workbook.xml.rels",
              workbook_rels([(t, ("macrosheets/sheet%d.xml" if t == MS_TYPE else "worksheets/sheet%d.xml") % (i + 1))
                             for i, t in enumerate(types)]))]
    for i, (s, t) in enumerate(zip(sheets, types)):
        folder = "macrosheets" if t == MS_TYPE else "worksheets"
        parts.append(("xl/%s/sheet%d.xml" % (folder, i + 1), s))
    if sst is not None:
        parts.append(("xl/sharedStrings.xml", sst))
    if styles is not None:
        parts.append(("xl/styles.xml", styles))
    write_zip(name, parts)


SST = ('<?xml version="1.0" encoding="UTF-8"?><sst xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" count="3" uniqueCount="3">'
       '<si><t>abc</t></si><si><r><t>ab</t></r><r><rPr><b/><sz val="12"/></rPr><t>cd</t></r></si><si><t/></si></sst>')

STYLES = ('<?xml version="1.0" encoding="UTF-8"?><styleSheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">'
          '<numFmts count="1"><numFmt numFmtId="164" formatCode="0.000"/></numFmts>'
          '<fonts count="2"><font><sz val="11"/><name val="Calibri"/></font><font><b/><sz val="11"/><name val="Calibri"/></font></fonts>'
          '<fills count="2"><fill><patternFill patternType="none"/></fill><fill><patternFill patternType="solid"><fgColor indexed="10"/></patternFill></fill></fills>'
          '<borders count="2"><border/><border><left style="thin"/></border></borders>'
          '<cellXfs count="3"><xf fontId="0" numFmtId="0"/><xf fontId="1" numFmtId="164" fillId="1" borderId="1" applyFont="0"/>'
          '<xf fontId="0" numFmtId="0"><alignment horizontal="right" wrapText="1"/><protection locked="0"/></xf></cellXfs>'
          '<dxfs count="1"><dxf><font><b/></font></dxf></dxfs></styleSheet>')


def make_hand_features():
    """Legal variants of the feature elements: both kinds of custom filter,
    several filter values, a top-10 filter, a column outside the range, rule
    kinds the program does not evaluate, a border in a differential format,
    a validation against a range, one without areas, an x14 validation, a
    hyperlink whose relationship is missing, and comments with runs."""
    styles = ('<?xml version="1.0" encoding="UTF-8"?><styleSheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">'
              '<fonts count="1"><font><sz val="11"/><name val="Calibri"/></font></fonts>'
              '<fills count="2"><fill><patternFill patternType="none"/></fill><fill><patternFill patternType="gray125"/></fill></fills>'
              '<borders count="1"><border/></borders><cellXfs count="1"><xf/></cellXfs>'
              '<dxfs count="2"><dxf><font><strike/><u val="double"/></font></dxf>'
              '<dxf><border><left style="thin"><color indexed="10"/></left><top style="thick"/></border>'
              '<fill><patternFill patternType="darkGrid"><fgColor indexed="12"/><bgColor indexed="13"/></patternFill></fill></dxf>'
              '</dxfs></styleSheet>')
    body = ('<sheetPr><tabColor theme="4" tint="-0.25"/></sheetPr>'
            '<sheetData><row r="1"><c r="A1"><v>1</v></c><c r="B1"><v>2</v></c></row></sheetData>'
            '<autoFilter ref="A1:D9">'
            '<filterColumn colId="0"><customFilters and="1"><customFilter operator="greaterThan" val="3"/>'
            '<customFilter operator="lessThanOrEqual" val="8"/><customFilter operator="equal" val="99"/></customFilters></filterColumn>'
            '<filterColumn colId="1"><filters><filter val=""/><filter val="pear"/><filter val="plum"/><filter val="fig"/></filters></filterColumn>'
            '<filterColumn colId="2"><top10 top="0" percent="1" val="5" filterVal="12.5"/></filterColumn>'
            '<filterColumn colId="3"><customFilters><customFilter operator="notEqual" val="x"/><customFilter val="y"/></customFilters></filterColumn>'
            '<filterColumn colId="7"><filters><filter val="outside"/></filters></filterColumn>'
            '</autoFilter>'
            '<conditionalFormatting sqref="B2:B4 D2"><cfRule type="endsWith" dxfId="0" priority="1" operator="endsWith" text="z">'
            '<formula>RIGHT(B2,1)="z"</formula></cfRule>'
            '<cfRule type="cellIs" dxfId="1" priority="2" operator="notBetween"><formula>$A$1</formula><formula>B2+1</formula><formula>7</formula></cfRule>'
            '<cfRule type="expression" dxfId="9" priority="3"><formula>B2&gt;0</formula></cfRule></conditionalFormatting>'
            '<dataValidations count="2"><dataValidation type="list" sqref="C3:C5"><formula1>$A$1:$A$4</formula1></dataValidation>'
            '<dataValidation type="textLength" operator="lessThan"><formula1>A1+1</formula1></dataValidation></dataValidations>'
            '<hyperlinks><hyperlink ref="A7" r:id="rId99"/><hyperlink ref="A8:B9" location="\'Other sheet\'!B2" display="there"/>'
            '<hyperlink ref="A10" r:id="rId1" tooltip="tip"/></hyperlinks>'
            '<headerFooter><oddFooter>only footer</oddFooter></headerFooter>'
            '<legacyDrawing r:id="rId3"/>'
            '<extLst><ext uri="{CCE6A557-97BC-4b89-ADB6-D9C93CAAB3DF}" xmlns:x14="http://schemas.microsoft.com/office/spreadsheetml/2009/9/main">'
            '<x14:dataValidations count="1" xmlns:xm="http://schemas.microsoft.com/office/excel/2006/main">'
            '<x14:dataValidation type="list" allowBlank="1" showInputMessage="1" showErrorMessage="1" operator="equal" promptTitle="no">'
            '<x14:formula1><xm:f>\'Other sheet\'!$A$1:$A$3</xm:f></x14:formula1><xm:sqref>E1:E4</xm:sqref>'
            '</x14:dataValidation></x14:dataValidations></ext>'
            '<ext uri="{05C60535-1F16-4fd2-B633-F4F36F0B64E0}" xmlns:x14="http://schemas.microsoft.com/office/spreadsheetml/2009/9/main">'
            '<x14:sparklineGroups xmlns:xm="http://schemas.microsoft.com/office/excel/2006/main"><x14:sparklineGroup>'
            '<x14:sparklines><x14:sparkline><xm:f>A1:B1</xm:f><xm:sqref>F1</xm:sqref></x14:sparkline></x14:sparklines>'
            '</x14:sparklineGroup></x14:sparklineGroups></ext></extLst>')
    sheet = sheet_xml(body).replace('spreadsheetml/2006/main"',
                                    'spreadsheetml/2006/main" xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships"', 1)
    comments = ('<?xml version="1.0" encoding="UTF-8"?><comments xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">'
                '<authors><author>First</author><author>Second</author></authors><commentList>'
                '<comment ref="B3" authorId="1"><text><r><rPr><b/></rPr><t>Second:</t></r><r><t xml:space="preserve"> the note</t></r>'
                '<rPh sb="0" eb="1"><t>phonetic</t></rPh></text></comment>'
                '<comment ref="C1" authorId="7"><text><t>bare</t></text></comment>'
                '<comment authorId="0"><text><r><t>at A1</t></r></text></comment>'
                '</commentList></comments>')
    rels = workbook_rels([("http://schemas.openxmlformats.org/officeDocument/2006/relationships/hyperlink",
                           "https://example.net/?q=1&amp;r=2"),
                          ("http://schemas.openxmlformats.org/officeDocument/2006/relationships/comments",
                           "../comments1.xml")])
    rels = rels.replace('Target="https://example.net/?q=1&amp;r=2"', 'Target="https://example.net/?q=1&amp;r=2" TargetMode="External"')
    parts = [("[Content_Types].xml", CT), ("_rels/.rels", ROOT_RELS),
             ("xl/workbook.xml", workbook_xml(["Features", "Other sheet"],
                                              '<definedNames><definedName name="_xlnm._FilterDatabase" localSheetId="0" hidden="1">'
                                              'Features!$A$1:$D$9</definedName></definedNames>')),
             ("xl/_rels/workbook.xml.rels", workbook_rels([(WS_TYPE, "worksheets/sheet1.xml"),
                                                           (WS_TYPE, "worksheets/sheet2.xml"),
                                                           ("http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles",
                                                            "styles.xml")])),
             ("xl/worksheets/sheet1.xml", sheet),
             ("xl/worksheets/_rels/sheet1.xml.rels", rels),
             ("xl/worksheets/sheet2.xml", sheet_xml('<sheetData><row r="1"><c r="A1"><v>5</v></c></row></sheetData>')),
             ("xl/comments1.xml", comments),
             ("xl/styles.xml", styles)]
    write_zip("features_hand.xlsx", parts)


def make_hand():
    # Namespace prefixes, attributes in another order, rows and cells without r,
    # an inline string, cells out of order, no theme, styles or shared strings.
    body = ('<x:sheetData>'
            '<x:row><x:c t="inlineStr"><x:is><x:t>inline</x:t></x:is></x:c><x:c><x:v>2</x:v></x:c></x:row>'
            '<x:row r="3"><x:c t="n" r="C3"><x:v>3</x:v></x:c><x:c r="A3"><x:v>1</x:v></x:c></x:row>'
            '<x:row r="2"><x:c r="B2" t="b"><x:v>1</x:v></x:c><x:c t="e" r="A2"><x:v>#DIV/0!</x:v></x:c></x:row>'
            '</x:sheetData>')
    package("prefixes.xlsx", [sheet_xml(body, "x")])

    shared = ('<sheetData><row r="1"><c r="A1"><v>1</v></c><c r="B1"><f t="shared" ref="B1:B3" si="0">A1*2</f><v>2</v></c></row>'
              '<row r="2"><c r="A2"><v>2</v></c><c r="B2"><f t="shared" si="0"/><v>4</v></c></row>'
              '<row r="3"><c r="A3"><v>3</v></c><c r="B3"><f t="shared" si="0"/><v>6</v></c></row>'
              '<row r="4"><c r="A4"><f t="array" ref="A4:A5">A1:A2*10</f><v>10</v></c></row>'
              '<row r="5"><c r="A5"><v>20</v></c></row></sheetData>')
    package("formulas.xlsx", [sheet_xml(shared)],
            wb_extra='<definedNames><definedName name="_xlnm.Print_Area" localSheetId="0">Sheet1!$A$1:$B$3</definedName>'
                     '<definedName name="Twice">Sheet1!$A$1</definedName><definedName name="Twice">Sheet1!$B$1</definedName>'
                     '</definedNames>')

    strings = ('<sheetData><row r="1"><c r="A1" t="s"><v>0</v></c><c r="B1" t="s" s="1"><v>1</v></c>'
               '<c r="C1" t="s"><v>2</v></c><c r="D1" s="2"><v>7</v></c></row></sheetData>'
               '<mergeCells count="1"><mergeCell ref="A3:B4"/></mergeCells>'
               '<cols><col min="2" max="3" width="12.5" customWidth="1"/></cols>')
    package("strings_styles.xlsx", [sheet_xml(strings)], sst=SST, styles=STYLES)

    page = ('<sheetData/><printOptions gridLines="1" horizontalCentered="true"/>'
            '<pageMargins left="0.5" right="0.6" top="1.1" bottom="1.2" header="0.3" footer="0.35"/>'
            '<pageSetup paperSize="9" orientation="landscape" fitToWidth="0" fitToHeight="2" cellComments="atEnd"'
            ' errors="dash" pageOrder="downThenOver" copies="3" scale="85" firstPageNumber="4" useFirstPageNumber="1"/>'
            '<headerFooter><oddFooter>&amp;P</oddFooter><oddHeader>&amp;CTitle</oddHeader></headerFooter>')
    package("pagesetup.xlsx", [sheet_xml(page)])

    # A sheet with printer settings: a device mode of size 156 (up to the form
    # name) and 4 driver bytes.
    import struct
    dm = bytearray(156)
    name = "Printer One".encode("utf-16-le")
    dm[0:len(name)] = name
    struct.pack_into("<HHHHI", dm, 64, 0x401, 1, 156, 4, 0x1234)
    struct.pack_into("<HH", dm, 76, 2, 9)
    form = "A4".encode("utf-16-le")
    dm[102:102 + len(form)] = form
    devmode = bytes(dm) + b"\x01\x02\x03\x04"
    sheet_rels = workbook_rels([("http://schemas.openxmlformats.org/officeDocument/2006/relationships/printerSettings",
                                 "../printerSettings/printerSettings1.bin")])
    write_zip("printer.xlsx", [("xl/workbook.xml", workbook_xml(["P"])),
                               ("xl/_rels/workbook.xml.rels", workbook_rels([(WS_TYPE, "worksheets/sheet1.xml")])),
                               ("xl/worksheets/sheet1.xml", sheet_xml("<sheetData/>")),
                               ("xl/worksheets/_rels/sheet1.xml.rels", sheet_rels),
                               ("xl/printerSettings/printerSettings1.bin", devmode)])

    # Targets of other forms: an absolute one (as openpyxl writes them), a
    # dialog sheet, a chart sheet, and an entry without a relationship.
    DS_TYPE = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/dialogsheet"
    CS_TYPE = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/chartsheet"
    wb = ('<?xml version="1.0" encoding="UTF-8"?><workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" '
          'xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships"><bookViews><workbookView activeTab="9"/></bookViews><sheets>'
          '<sheet name="Abs" sheetId="1" r:id="rId1"/><sheet name="Dialog" sheetId="2" r:id="rId2"/>'
          '<sheet name="Chart" sheetId="3" r:id="rId3" state="veryHidden"/><sheet name="Lost" sheetId="4" r:id="rId9"/>'
          '</sheets></workbook>')
    write_zip("targets.xlsx", [("xl/workbook.xml", wb),
                               ("xl/_rels/workbook.xml.rels", workbook_rels([(WS_TYPE, "/xl/worksheets/sheet1.xml"),
                                                                             (DS_TYPE, "dialogsheets/sheet1.xml"),
                                                                             (CS_TYPE, "chartsheets/sheet1.xml")])),
                               ("xl/worksheets/sheet1.xml", sheet_xml('<sheetData><row r="1"><c r="A1"><v>7</v></c></row></sheetData>')),
                               ("xl/dialogsheets/sheet1.xml", sheet_xml('<sheetData><row r="1"><c r="A1"><v>8</v></c></row></sheetData>'))])

    # Damage.
    good = io.BytesIO()
    package("_tmp.xlsx", [sheet_xml('<sheetData><row r="1"><c r="A1"><v>1</v></c></row></sheetData>')])
    data = open(path("_tmp.xlsx"), "rb").read()
    os.remove(path("_tmp.xlsx"))
    open(path("bad_truncated.xlsx"), "wb").write(data[: len(data) // 2])
    write_zip("bad_noworkbook.xlsx", [("[Content_Types].xml", CT), ("_rels/.rels", ROOT_RELS)])
    package("bad_notxml.xlsx", ["\x00\x01PK garbage <<<< not xml at all \xff"])
    package("bad_sstindex.xlsx", [sheet_xml('<sheetData><row r="1"><c r="A1" t="s"><v>99</v></c><c r="B1" t="s"><v>-1</v></c>'
                                           '<c r="C1" t="s"><v>0</v></c></row></sheetData>')], sst=SST)
    package("bad_styleindex.xlsx", [sheet_xml('<sheetData><row r="1" s="77" customFormat="1"><c r="A1" s="999"><v>5</v></c></row></sheetData>'
                                             '<cols><col min="1" max="1" style="500"/></cols>')], styles=STYLES)
    package("bad_formula.xlsx", [sheet_xml('<sheetData><row r="1"><c r="A1"><f>SUM(A2</f><v>0</v></c>'
                                          '<c r="B1"><f>1+</f></c></row></sheetData>')])
    package("bad_refs.xlsx", [sheet_xml('<sheetData><row r="1"><c r="XFE1"><v>1</v></c><c r="A0"><v>2</v></c>'
                                       '<c r="A1048577"><v>3</v></c><c r="A1"><v>4</v></c></row></sheetData>'
                                       '<mergeCells><mergeCell ref="ZZZZ9:A1"/></mergeCells>')])
    make_hand_features()
    # Content the reader passes over: a colour scale (the drawing it names
    # is missing from the package).
    package("not_kept.xlsx", [sheet_xml('<sheetData><row r="1"><c r="A1"><v>1</v></c></row></sheetData>'
                                        '<conditionalFormatting sqref="A1:A3"><cfRule type="colorScale" priority="1">'
                                        '<colorScale><cfvo type="min"/><cfvo type="max"/><color rgb="FFF8696B"/>'
                                        '<color rgb="FF63BE7B"/></colorScale></cfRule></conditionalFormatting>'
                                        '<drawing r:id="rId9"/>')])
    macro = sheet_xml('<sheetData><row r="1"><c r="A1" t="str"><v>macro</v></c></row></sheetData>', root="xm:macrosheet")
    package("macro_in_xlsx.xlsx", [sheet_xml("<sheetData/>"), macro], types=[WS_TYPE, MS_TYPE])


if __name__ == "__main__":
    if "--hand" not in sys.argv:
        make_openpyxl()
        make_xlsxwriter()
        make_openpyxl_features()
        make_xlsxwriter_features()
    make_hand()
    if "--large" in sys.argv:
        make_xlsxwriter_large()
