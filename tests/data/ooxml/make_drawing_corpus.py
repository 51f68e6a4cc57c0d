#!/usr/bin/python3
"""Writes the drawing corpus: workbooks with pictures of each kind, text
boxes, comments and buttons beside a chart (xlsxwriter), images and
comments (openpyxl), and a package written by hand with shapes, a
connector, a group, a form control of the 2010 drawing extensions, check
boxes in VML, one picture shown twice and two pictures whose parts are
missing or damaged.  Run once with /usr/bin/python3; the files are
committed, so the tests need no Python.
Usage: /usr/bin/python3 make_drawing_corpus.py [folder]"""
import os
import struct
import sys
import zipfile
import zlib

here = os.path.dirname(os.path.abspath(__file__))
out = sys.argv[1] if len(sys.argv) > 1 else here


def path(name):
    return os.path.join(out, name)


# --- small pictures of each kind ------------------------------------------
def png(w=4, h=3, rgb=(200, 30, 30)):
    raw = b"".join(b"\x00" + bytes(rgb) * w for _ in range(h))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 2, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(raw)) + chunk(b"IEND", b""))


def jpeg():
    return open(os.path.join(here, "..", "pdf", "small.jpg"), "rb").read()


def gif():
    # 1x1, one global colour, one image block.
    return (b"GIF89a\x01\x00\x01\x00\x80\x00\x00\x00\x80\xff\xff\xff\xff"
            b",\x00\x00\x00\x00\x01\x00\x01\x00\x00\x02\x02D\x01\x00;" + b"\x00" * 16)


def bmp(w=2, h=2):
    row = bytes([0, 0, 255]) * w
    row += b"\x00" * ((4 - len(row) % 4) % 4)
    pixels = row * h
    info = struct.pack("<IiiHHIIiiII", 40, w, h, 1, 24, 0, len(pixels), 2835, 2835, 0, 0)
    header = b"BM" + struct.pack("<IHHI", 14 + len(info) + len(pixels), 0, 0, 14 + len(info))
    return header + info + pixels


def wmf():
    # A placeable metafile: a rectangle 0..1000 at 1000 units an inch.
    records = struct.pack("<IH4h", 7, 0x041B, 100, 100, 0, 0)  # META_RECTANGLE
    records += struct.pack("<IH", 3, 0)  # META_EOF
    words = (18 + len(records)) // 2
    header = struct.pack("<HHHIHIH", 1, 9, 0x300, words, 0, 7, 0)
    place = struct.pack("<IH4hHI", 0x9AC6CDD7, 0, 0, 0, 1000, 1000, 1000, 0)
    checksum = 0
    for i in range(10):
        checksum ^= struct.unpack("<H", place[2 * i:2 * i + 2])[0]
    return place + struct.pack("<H", checksum) + header + records


def emf():
    header_size = 108
    eof = struct.pack("<IIIII", 14, 20, 0, 0, 20)
    total = header_size + len(eof)
    header = struct.pack("<II4i4iIIIIHHIII", 1, header_size, 0, 0, 99, 99, 0, 0, 2540, 2540,
                         0x464D4520, 0x10000, total, 2, 0, 0, 0, 0, 0)
    header += struct.pack("<ii", 1024, 768) + struct.pack("<ii", 320, 240)
    header += b"\x00" * (header_size - len(header))
    return header + eof


def write_pictures():
    folder = os.path.join(out, "drawing_pictures")
    os.makedirs(folder, exist_ok=True)
    files = {"red.png": png(), "photo.jpg": jpeg(), "dot.gif": gif(), "blue.bmp": bmp(), "box.wmf": wmf(),
             "box.emf": emf()}
    for name, data in files.items():
        open(os.path.join(folder, name), "wb").write(data)
    return folder, files


# --- xlsxwriter ------------------------------------------------------------
def make_xlsxwriter(folder, files):
    import xlsxwriter
    wb = xlsxwriter.Workbook(path("drawings_xlsxwriter.xlsx"))
    ws = wb.add_worksheet("Objects")
    ws.write_row(0, 0, ["Month", "Sales"])
    for i, v in enumerate([3, 5, 2, 8]):
        ws.write_row(i + 1, 0, ["M%d" % (i + 1), v])
    # One picture of each kind, one per row of pictures, from B8 down.
    for i, name in enumerate(sorted(files)):
        ws.insert_image(7 + 3 * i, 1, os.path.join(folder, name), {"x_offset": 5, "y_offset": 2})
    # The same picture a second time.
    ws.insert_image("F8", os.path.join(folder, "red.png"))
    ws.insert_textbox("H2", "Boxed text", {"width": 160, "height": 60,
                                          "fill": {"color": "#FFFF00"}, "line": {"color": "#0000FF"},
                                          "align": {"horizontal": "center", "vertical": "middle"}})
    ws.insert_textbox("H8", "First line\nSecond line", {"font": {"bold": True}})
    ws.write_comment("A1", "A note on the title", {"author": "Ann"})
    ws.write_comment("B3", "Second note", {"author": "Bob", "visible": True})
    ws.insert_button("K2", {"macro": "say_hello", "caption": "Press me", "width": 80, "height": 30})
    chart = wb.add_chart({"type": "column"})
    chart.add_series({"categories": "=Objects!$A$2:$A$5", "values": "=Objects!$B$2:$B$5"})
    ws.insert_chart("K8", chart)
    wb.close()


# --- openpyxl --------------------------------------------------------------
def make_openpyxl(files):
    import openpyxl
    from openpyxl.comments import Comment
    from openpyxl.drawing.image import Image
    from io import BytesIO

    class RawImage(Image):
        """An image from its bytes (openpyxl measures pictures with Pillow,
        which this generator does without)."""

        def __init__(self, data, fmt, width, height):
            self.ref = BytesIO(data)
            self.data = data
            self.format = fmt
            self.width, self.height = width, height

        def _data(self):
            return self.data

    wb = openpyxl.Workbook()
    ws = wb.active
    ws.title = "Pictures"
    ws["A1"] = "images and comments"
    a = RawImage(files["red.png"], "png", 40, 30)
    a.anchor = "B2"
    ws.add_image(a)
    b = RawImage(files["photo.jpg"], "jpeg", 64, 48)
    b.anchor = "E5"
    ws.add_image(b)
    ws["A3"].comment = Comment("openpyxl note", "Carl")
    ws["C7"].comment = Comment("Line one\nline two", "Dana")
    wb.create_sheet("Empty")["A1"] = 1
    wb.save(path("drawings_openpyxl.xlsx"))


# --- by hand ---------------------------------------------------------------
NS = ('xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" '
      'xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships"')
XDR = ('xmlns:xdr="http://schemas.openxmlformats.org/drawingml/2006/spreadsheetDrawing" '
       'xmlns:a="http://schemas.openxmlformats.org/drawingml/2006/main" '
       'xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships"')
REL = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/"


def rels(items):
    body = "".join('<Relationship Id="%s" Type="%s%s" Target="%s"/>' % i for i in items)
    return ('<?xml version="1.0" encoding="UTF-8"?><Relationships '
            'xmlns="http://schemas.openxmlformats.org/package/2006/relationships">' + body + "</Relationships>")


def anchor(c1, r1, c2, r2, body, edit=""):
    return ('<xdr:twoCellAnchor%s><xdr:from><xdr:col>%d</xdr:col><xdr:colOff>0</xdr:colOff><xdr:row>%d</xdr:row>'
            '<xdr:rowOff>0</xdr:rowOff></xdr:from><xdr:to><xdr:col>%d</xdr:col><xdr:colOff>0</xdr:colOff>'
            '<xdr:row>%d</xdr:row><xdr:rowOff>0</xdr:rowOff></xdr:to>%s<xdr:clientData/></xdr:twoCellAnchor>'
            % (edit, c1, r1, c2, r2, body))


def pic(i, rid):
    return ('<xdr:pic><xdr:nvPicPr><xdr:cNvPr id="%d" name="Picture %d"/><xdr:cNvPicPr/></xdr:nvPicPr>'
            '<xdr:blipFill><a:blip r:embed="%s"/><a:stretch><a:fillRect/></a:stretch></xdr:blipFill>'
            '<xdr:spPr><a:prstGeom prst="rect"><a:avLst/></a:prstGeom></xdr:spPr></xdr:pic>' % (i, i, rid))


def shape(i, name, prst, extra="", text=None, txbox=False, xfrm="", hidden=False):
    body = ""
    if text is not None:
        body = ('<xdr:txBody><a:bodyPr anchor="ctr"/><a:lstStyle/><a:p><a:pPr algn="r"/><a:r><a:t>%s</a:t></a:r>'
                '</a:p></xdr:txBody>' % text)
    return ('<xdr:sp macro="" textlink=""><xdr:nvSpPr><xdr:cNvPr id="%d" name="%s"%s/><xdr:cNvSpPr%s/></xdr:nvSpPr>'
            '<xdr:spPr>%s<a:prstGeom prst="%s"><a:avLst/></a:prstGeom>%s</xdr:spPr>%s</xdr:sp>'
            % (i, name, ' hidden="1"' if hidden else "", ' txBox="1"' if txbox else "", xfrm, prst, extra, body))


def make_hand():
    sheet = ('<?xml version="1.0" encoding="UTF-8"?><worksheet %s><sheetData><row r="1"><c r="A1"><v>1</v></c>'
             '</row></sheetData><drawing r:id="rId1"/><legacyDrawing r:id="rId2"/></worksheet>' % NS)
    solid = ('<a:solidFill><a:srgbClr val="00FF00"/></a:solidFill><a:ln w="19050"><a:solidFill><a:srgbClr val="FF0000"/>'
             '</a:solidFill><a:prstDash val="dash"/></a:ln>')
    group = ('<xdr:grpSp><xdr:nvGrpSpPr><xdr:cNvPr id="20" name="Group 20"/><xdr:cNvGrpSpPr/></xdr:nvGrpSpPr>'
             '<xdr:grpSpPr><a:xfrm><a:off x="0" y="0"/><a:ext cx="2000000" cy="1000000"/>'
             '<a:chOff x="0" y="0"/><a:chExt cx="1000000" cy="500000"/></a:xfrm></xdr:grpSpPr>' +
             shape(21, "Member A", "ellipse", xfrm='<a:xfrm><a:off x="0" y="0"/><a:ext cx="500000" cy="250000"/></a:xfrm>') +
             shape(22, "Member B", "triangle", xfrm='<a:xfrm><a:off x="500000" y="250000"/><a:ext cx="500000" cy="250000"/></a:xfrm>') +
             '</xdr:grpSp>')
    connector = ('<xdr:cxnSp macro=""><xdr:nvCxnSpPr><xdr:cNvPr id="30" name="Connector 30"/><xdr:cNvCxnSpPr>'
                 '<a:stCxn id="2" idx="3"/><a:endCxn id="60" idx="0"/></xdr:cNvCxnSpPr>'
                 '</xdr:nvCxnSpPr><xdr:spPr><a:xfrm flipV="1"/><a:prstGeom prst="bentConnector3"><a:avLst/></a:prstGeom>'
                 '<a:ln><a:solidFill><a:srgbClr val="0000FF"/></a:solidFill><a:tailEnd type="triangle"/></a:ln>'
                 '</xdr:spPr></xdr:cxnSp>')
    control = ('<mc:AlternateContent xmlns:mc="http://schemas.openxmlformats.org/markup-compatibility/2006">'
               '<mc:Choice xmlns:a14="http://schemas.microsoft.com/office/drawing/2010/main" Requires="a14">' +
               anchor(8, 1, 10, 2, shape(40, "Check Box 1", "rect", text="Choice shape")) +
               '</mc:Choice><mc:Fallback>' + anchor(8, 1, 10, 2, pic(41, "rId1")) + '</mc:Fallback></mc:AlternateContent>')
    # The drawing's copy of the VML spinner (shape id 1026).
    control += ('<mc:AlternateContent xmlns:mc="http://schemas.openxmlformats.org/markup-compatibility/2006">'
                '<mc:Choice xmlns:a14="http://schemas.microsoft.com/office/drawing/2010/main" Requires="a14">' +
                anchor(4, 14, 5, 16, shape(1026, "Spinner 2", "rect")) + '</mc:Choice></mc:AlternateContent>')
    drawing = ('<?xml version="1.0" encoding="UTF-8"?><xdr:wsDr %s>' % XDR +
               anchor(1, 1, 3, 4, shape(2, "Oval 2", "ellipse", solid, text="Inside", xfrm='<a:xfrm rot="5400000"/>')) +
               anchor(4, 1, 6, 4, shape(3, "Text 3", "ellipse", txbox=True, text="Boxed", hidden=True), ' editAs="oneCell"') +
               anchor(1, 5, 3, 9, group) +
               anchor(14, 1, 16, 4, '<xdr:sp macro="" textlink=""><xdr:nvSpPr><xdr:cNvPr id="60" name="Freeform 60"/>'
                      '<xdr:cNvSpPr/></xdr:nvSpPr><xdr:spPr><a:custGeom><a:avLst/><a:pathLst><a:path w="100" h="50">'
                      '<a:moveTo><a:pt x="0" y="0"/></a:moveTo><a:lnTo><a:pt x="100" y="0"/></a:lnTo>'
                      '<a:lnTo><a:pt x="100" y="50"/></a:lnTo><a:close/></a:path></a:pathLst></a:custGeom>'
                      '</xdr:spPr></xdr:sp>') +
               anchor(11, 1, 13, 4, '<xdr:sp macro="" textlink=""><xdr:nvSpPr><xdr:cNvPr id="50" name="Runs"/>'
                      '<xdr:cNvSpPr txBox="1"/></xdr:nvSpPr><xdr:spPr><a:prstGeom prst="rect"/></xdr:spPr>'
                      '<xdr:txBody><a:bodyPr/><a:p><a:r><a:rPr sz="1100"/><a:t>Hello</a:t></a:r></a:p><a:p><a:r>'
                      '<a:rPr b="1" sz="1050"><a:solidFill><a:srgbClr val="FF0000"/></a:solidFill>'
                      '<a:latin typeface="Arial"/></a:rPr><a:t>World</a:t></a:r></a:p></xdr:txBody></xdr:sp>') +
               anchor(4, 5, 6, 9, connector, ' editAs="absolute"') +
               anchor(1, 10, 2, 12, pic(5, "rId1")) +
               anchor(3, 10, 4, 12, pic(6, "rId1")) +
               anchor(5, 10, 6, 12, pic(7, "rId2")) +
               anchor(7, 10, 8, 12, pic(8, "rId3")) +
               anchor(9, 10, 10, 12, pic(9, "rId4")) +
               control + "</xdr:wsDr>")
    drawing_rels = rels([("rId1", REL, "image", "../media/image1.png"),
                         ("rId2", REL, "image", "../media/missing.png"),
                         ("rId3", REL, "image", "../media/broken.png"),
                         ("rId4", REL, "image", "../../../outside.png")])
    vml = ('<xml xmlns:v="urn:schemas-microsoft-com:vml" xmlns:o="urn:schemas-microsoft-com:office:office" '
           'xmlns:x="urn:schemas-microsoft-com:office:excel">'
           '<v:shape id="_x0000_s1025" type="#_x0000_t201"><v:textbox><div style="text-align:left">'
           '<font face="Tahoma" size="160" color="auto">Tick me</font></div></v:textbox>'
           '<x:ClientData ObjectType="Checkbox"><x:Anchor>1, 0, 14, 0, 3, 0, 15, 0</x:Anchor>'
           '<x:Checked>1</x:Checked><x:FmlaLink>$A$1</x:FmlaLink><x:NoThreeD/></x:ClientData></v:shape>'
           '<v:shape id="_x0000_s1026" type="#_x0000_t201"><x:ClientData ObjectType="Spin">'
           '<x:Anchor>4, 0, 14, 0, 5, 0, 16, 0</x:Anchor><x:Val>20</x:Val><x:Min>5</x:Min><x:Max>10</x:Max>'
           '</x:ClientData></v:shape>'
           '<v:shape id="_x0000_s1027" type="#_x0000_t201"><x:ClientData ObjectType="Drop">'
           '<x:Anchor>6, 0, 14, 0, 8, 0, 15, 0</x:Anchor><x:FmlaRange>$A$1:$A$4</x:FmlaRange></x:ClientData></v:shape>'
           '</xml>')
    types = ('<?xml version="1.0" encoding="UTF-8"?><Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">'
             '<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>'
             '<Default Extension="xml" ContentType="application/xml"/><Default Extension="png" ContentType="image/png"/>'
             '<Default Extension="vml" ContentType="application/vnd.openxmlformats-officedocument.vmlDrawing"/>'
             '<Override PartName="/xl/workbook.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml"/>'
             '<Override PartName="/xl/worksheets/sheet1.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml"/>'
             '<Override PartName="/xl/drawings/drawing1.xml" ContentType="application/vnd.openxmlformats-officedocument.drawing+xml"/>'
             '</Types>')
    workbook = ('<?xml version="1.0" encoding="UTF-8"?><workbook %s><sheets><sheet name="Hand" sheetId="1" r:id="rId1"/>'
                '</sheets></workbook>' % NS)
    with zipfile.ZipFile(path("drawings_hand.xlsx"), "w", zipfile.ZIP_DEFLATED) as z:
        z.writestr("[Content_Types].xml", types)
        z.writestr("_rels/.rels", rels([("rId1", REL, "officeDocument", "xl/workbook.xml")]))
        z.writestr("xl/workbook.xml", workbook)
        z.writestr("xl/_rels/workbook.xml.rels", rels([("rId1", REL, "worksheet", "worksheets/sheet1.xml")]))
        z.writestr("xl/worksheets/sheet1.xml", sheet)
        z.writestr("xl/worksheets/_rels/sheet1.xml.rels",
                   rels([("rId1", REL, "drawing", "../drawings/drawing1.xml"),
                         ("rId2", REL, "vmlDrawing", "../drawings/vmlDrawing1.vml")]))
        z.writestr("xl/drawings/drawing1.xml", drawing)
        z.writestr("xl/drawings/_rels/drawing1.xml.rels", drawing_rels)
        z.writestr("xl/drawings/vmlDrawing1.vml", vml)
        z.writestr("xl/media/image1.png", png(2, 2, (0, 0, 255)))
        z.writestr("xl/media/broken.png", b"\x89PNG but cut")


if __name__ == "__main__":
    folder, files = write_pictures()
    make_xlsxwriter(folder, files)
    make_openpyxl(files)
    make_hand()
