#!/usr/bin/python3
"""Makes long_freeforms.fods, a flat OpenDocument spreadsheet with a number in
A1, an open red polyline and a closed green polygon of 2,100 points each.

The committed peer_biff8_long_freeforms.xls was made from it once, by hand,
with another program's BIFF8 converter, which writes each shape's record
over an MSODRAWING and two CONTINUE records; no test makes it again.
tests/formats/biff/peer_files_test.cpp checks it.
"""
import math

COUNT = 2100


def points(n):
    out = []
    for k in range(n):
        x = int(k * 10000 / (n - 1))
        y = int(2000 + 1500 * math.sin(k * 0.05) + (300 if k % 2 else 0))
        out.append("%d,%d" % (x, y))
    return " ".join(out)


DOC = '''<?xml version="1.0" encoding="UTF-8"?>
<office:document xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0"
 xmlns:style="urn:oasis:names:tc:opendocument:xmlns:style:1.0"
 xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0"
 xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0"
 xmlns:draw="urn:oasis:names:tc:opendocument:xmlns:drawing:1.0"
 xmlns:svg="urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0"
 office:version="1.2" office:mimetype="application/vnd.oasis.opendocument.spreadsheet">
<office:automatic-styles>
<style:style style:name="gr1" style:family="graphic"><style:graphic-properties draw:stroke="solid"
 svg:stroke-color="#ff0000" draw:fill="none"/></style:style>
<style:style style:name="gr2" style:family="graphic"><style:graphic-properties draw:stroke="solid"
 svg:stroke-color="#0000ff" draw:fill="solid" draw:fill-color="#00ff00"/></style:style>
</office:automatic-styles>
<office:body><office:spreadsheet><table:table table:name="Sheet1">
<table:shapes>
<draw:polyline draw:style-name="gr1" svg:x="1cm" svg:y="1cm" svg:width="10cm" svg:height="4cm"
 svg:viewBox="0 0 10000 4000" draw:points="%s"/>
<draw:polygon draw:style-name="gr2" svg:x="1cm" svg:y="6cm" svg:width="10cm" svg:height="4cm"
 svg:viewBox="0 0 10000 4000" draw:points="%s"/>
</table:shapes>
<table:table-row><table:table-cell office:value-type="float" office:value="1"><text:p>1</text:p>
</table:table-cell></table:table-row>
</table:table></office:spreadsheet></office:body></office:document>
''' % (points(COUNT), points(COUNT))

open("long_freeforms.fods", "w").write(DOC)
