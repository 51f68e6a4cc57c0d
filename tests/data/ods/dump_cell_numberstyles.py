#!/usr/bin/python3
# Prints, for every cell of an OpenDocument spreadsheet that holds a value,
# the number style its cell style names, as python3-odf reads the file:
# sheet, row, column, the style's element (with its language-country
# when it names one), then its children in order as
# element(attribute=value ...) or element:text (tab-separated).  Used by the
# writer's tests.
import sys

from odf import opendocument, table, teletype
from odf.namespaces import NUMBERNS, OFFICENS, STYLENS, TABLENS


def attr(element, ns, name):
    return element.attributes.get((ns, name))


def child_text(element):
    name = element.qname[1]
    if name in ("text", "currency-symbol"):
        return name + ":" + teletype.extractText(element)
    attrs = " ".join("%s=%s" % (k[1], v) for k, v in sorted(element.attributes.items()))
    return name + "(" + attrs + ")"


def main(path):
    doc = opendocument.load(path)
    number_styles = {}
    cell_styles = {}
    for root in (doc.styles, doc.automaticstyles):
        for s in root.childNodes:
            if s.qname[0] == NUMBERNS:
                number_styles[attr(s, STYLENS, "name")] = s
            elif s.qname[1] == "style" and attr(s, STYLENS, "family") == "table-cell":
                cell_styles[attr(s, STYLENS, "name")] = attr(s, STYLENS, "data-style-name")
    for sheet_index, t in enumerate(doc.spreadsheet.getElementsByType(table.Table)):
        row = 0
        for r in t.getElementsByType(table.TableRow):
            rows = int(attr(r, TABLENS, "number-rows-repeated") or 1)
            col = 0
            for c in r.childNodes:
                if c.qname[1] not in ("table-cell", "covered-table-cell"):
                    continue
                cols = int(attr(c, TABLENS, "number-columns-repeated") or 1)
                if attr(c, OFFICENS, "value-type") and rows == 1 and cols == 1:
                    data = cell_styles.get(attr(c, TABLENS, "style-name"))
                    style = number_styles.get(data)
                    fields = [str(sheet_index), str(row), str(col)]
                    if style is None:
                        fields.append("none")
                    else:
                        language = attr(style, NUMBERNS, "language")
                        country = attr(style, NUMBERNS, "country")
                        fields.append(style.qname[1] + (" %s-%s" % (language, country) if language else ""))
                        fields += [child_text(k) for k in style.childNodes if k.qname[0] == NUMBERNS]
                    print("\t".join(fields))
                col += cols
            row += rows


main(sys.argv[1])
