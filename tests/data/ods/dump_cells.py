#!/usr/bin/python3
# Prints every cell of an OpenDocument spreadsheet that holds a value or a
# formula, one line each: sheet, row, column, value type, value, formula,
# shown text (tab-separated), as python3-odf reads the file.  Repeats are
# counted, never expanded for empty cells.  Used by the writer's tests.
import sys

from odf import opendocument, table, teletype
from odf.namespaces import OFFICENS, TABLENS


def attr(element, ns, name):
    return element.attributes.get((ns, name))


def main(path):
    doc = opendocument.load(path)
    for sheet_index, t in enumerate(doc.spreadsheet.getElementsByType(table.Table)):
        row = 0
        for r in t.getElementsByType(table.TableRow):
            rows = int(attr(r, TABLENS, "number-rows-repeated") or 1)
            col = 0
            has_content = False
            lines = []
            for c in r.childNodes:
                if c.qname[1] not in ("table-cell", "covered-table-cell"):
                    continue
                cols = int(attr(c, TABLENS, "number-columns-repeated") or 1)
                kind = attr(c, OFFICENS, "value-type") or ""
                formula = attr(c, TABLENS, "formula") or ""
                if kind or formula:
                    value = {"float": attr(c, OFFICENS, "value"), "percentage": attr(c, OFFICENS, "value"),
                             "currency": attr(c, OFFICENS, "value"), "date": attr(c, OFFICENS, "date-value"),
                             "time": attr(c, OFFICENS, "time-value"),
                             "boolean": attr(c, OFFICENS, "boolean-value"),
                             "string": attr(c, OFFICENS, "string-value")}.get(kind) or ""
                    shown = "\\n".join(teletype.extractText(p) for p in c.childNodes if p.qname[1] == "p")
                    if kind == "string" and not value:
                        value = shown
                    for k in range(cols):
                        lines.append((col + k, kind, value, formula, shown))
                col += cols
            for k in range(rows if lines else 0):
                for (cc, kind, value, formula, shown) in lines:
                    print("\t".join([str(sheet_index), str(row + k), str(cc), kind, value, formula, shown]))
            row += rows


main(sys.argv[1])
