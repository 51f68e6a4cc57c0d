#!/usr/bin/python3
# Writes the seed inputs of fuzz_formats_ods_read: whole content.xml texts
# (mode byte 0x81: the high bit replaces the part, the low bits modulo 3
# pick content.xml) whose formulas, rules, names and controls name sheets
# before and after their own, so that mutations start from reads that the
# one pass must hand to the two; and ellipses of every kind.  Run once; the
# seeds are committed.
import os

here = os.path.join(os.path.dirname(os.path.abspath(__file__)), "seeds", "fuzz_formats_ods_read")


def table(name, rows):
    return '<table:table table:name="%s">%s</table:table>' % (name, rows)


def row(cells):
    return "<table:table-row>%s</table:table-row>" % cells


def formula(f):
    return '<table:table-cell table:formula="%s" office:value-type="float" office:value="3"/>' % f


NUMBER = '<table:table-cell office:value-type="float" office:value="7"/>'
LATER = table("Later", row(NUMBER + NUMBER))
AUTOMATIC = (
    '<style:style style:name="ce1" style:family="table-cell"><style:map '
    'style:condition="cell-content()=[$Later.A1]" style:apply-style-name="Default" '
    'style:base-cell-address="First.A1"/></style:style>'
)


def document(body, automatic=""):
    return (
        "<office:document-content><office:automatic-styles>%s</office:automatic-styles><office:body>"
        "<office:spreadsheet>%s</office:spreadsheet></office:body></office:document-content>" % (automatic, body)
    )


SEEDS = {
    "forward_formula": document(table("First", row(formula("of:=[$Later.A1]*2") + NUMBER)) + LATER),
    "backward_formula": document(table("First", row(NUMBER)) + table("B2", row(formula("of:=[$First.A1]+['B2'.A1]")))),
    "validation": document(
        '<table:content-validations><table:content-validation table:name="v1" '
        'table:condition="of:cell-content-is-in-list([$Later.A1:.B1])"/></table:content-validations>'
        + table("First", row('<table:table-cell table:content-validation-name="v1"/>'))
        + LATER
    ),
    "condition": document(
        table("First", row('<table:table-cell table:style-name="ce1" office:value-type="float" office:value="1"/>'))
        + LATER,
        AUTOMATIC,
    ),
    "names": document(
        '<table:named-expressions><table:named-expression table:name="Rel" table:base-cell-address="$First.$A$1" '
        'table:expression="of:=[.A1]*2"/></table:named-expressions>'
        + table(
            "First",
            row(NUMBER)
            + '<table:named-expressions><table:named-range table:name="Fwd" table:base-cell-address="$First.$A$1" '
            'table:cell-range-address="$Later.$A$1:.$B$1"/></table:named-expressions>',
        )
        + LATER
        + '<table:database-ranges><table:database-range table:name="d" table:target-range-address="Later.A1:Later.B1" '
        'table:display-filter-buttons="true"/></table:database-ranges>'
    ),
    "control": document(
        '<table:table table:name="First"><office:forms><form:form><form:checkbox form:id="c1" '
        'form:linked-cell="Later.A1"/></form:form></office:forms>'
        + row('<table:table-cell><draw:control draw:control="c1" svg:width="1cm" svg:height="1cm"/></table:table-cell>')
        + "</table:table>"
        + LATER
    ),
    # Repeats of the largest count: past the last column after the first,
    # past the last row, and tables that each repeat a value over the sheet.
    "repeat_overflow": document(
        table(
            "First",
            row(NUMBER + '<table:table-cell office:value-type="float" office:value="2" '
                'table:number-columns-repeated="2147483647"/>' + NUMBER)
            + '<table:table-row table:number-rows-repeated="2147483647">' + NUMBER + "</table:table-row>"
            + row(NUMBER),
        )
    ),
    "repeat_bomb": document(
        "".join(
            table(
                "T%d" % i,
                '<table:table-row table:number-rows-repeated="1048576"><table:table-cell office:value-type="float" '
                'office:value="1" table:number-columns-repeated="16384"/></table:table-row>',
            )
            for i in range(4)
        )
    ),
    "ellipses": document(
        '<table:table table:name="S"><table:shapes><draw:ellipse svg:x="0cm" svg:y="1cm" svg:width="2cm" '
        'svg:height="1cm" draw:kind="cut" draw:start-angle="1.5rad" draw:end-angle="-90"/></table:shapes>'
        + row(
            '<table:table-cell><draw:ellipse svg:x="1mm" svg:y="0in" svg:width="3cm" svg:height="2cm" '
            'draw:kind="section" draw:start-angle="350" draw:end-angle="10"><text:p>pie</text:p></draw:ellipse>'
            '<draw:circle svg:cx="1cm" svg:cy="1cm" svg:r="0.5cm" draw:kind="arc" draw:start-angle="400grad" '
            'draw:end-angle="90deg"/><draw:ellipse svg:width="0cm" svg:height="1cm" draw:kind="arc"/>'
            "</table:table-cell>"
        )
        + "</table:table>"
    ),
    "stray_table": "<office:document-content><office:body><office:spreadsheet>"
    + table("First", row(NUMBER))
    + "</office:spreadsheet><!-- "
    + table("InComment", "")
    + " -->"
    + table("Stray", row(NUMBER))
    + "</office:body></office:document-content>",
}

os.makedirs(here, exist_ok=True)
for name, text in SEEDS.items():
    with open(os.path.join(here, name + ".bin"), "wb") as f:
        f.write(b"\x81" + text.encode("utf-8") + b"\x40")
