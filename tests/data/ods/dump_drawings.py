#!/usr/bin/python3
# Prints the drawing objects of an OpenDocument spreadsheet as python3-odf
# reads it, one line each: the table, the element, and what identifies it
# (the geometry's type or path start, the control's form kind, the chart's
# class and series count, the picture's size).  Used by the writer's tests.
import sys

from odf import opendocument
from odf.namespaces import CHARTNS, DRAWNS, FORMNS, TABLENS, XLINKNS

OBJECTS = {"custom-shape", "line", "connector", "frame", "control"}


def walk(node):
    yield node
    for child in getattr(node, "childNodes", []):
        yield from walk(child)


def attr(node, ns, name):
    return node.attributes.get((ns, name)) if hasattr(node, "attributes") else None


def main(path):
    doc = opendocument.load(path)
    objects = {}
    for sub in getattr(doc, "childobjects", []):
        objects[sub.folder.strip("/").lstrip("./")] = sub
    controls = {}
    for node in walk(doc.spreadsheet):
        if getattr(node, "qname", (None, None))[0] == FORMNS and node.qname[1] in ("checkbox", "value-range"):
            controls[attr(node, FORMNS, "id")] = node.qname[1]
    for table in doc.spreadsheet.childNodes:
        if getattr(table, "qname", (None, None))[1] != "table":
            continue
        name = attr(table, TABLENS, "name")
        for node in walk(table):
            qname = getattr(node, "qname", (None, None))
            if qname[0] != DRAWNS or qname[1] not in OBJECTS:
                continue
            what = qname[1]
            if what == "custom-shape":
                for g in node.childNodes:
                    if g.qname[1] == "enhanced-geometry":
                        what += " " + (attr(g, DRAWNS, "enhanced-path") or "")[:12].strip()
            elif what == "control":
                what += " " + controls.get(attr(node, DRAWNS, "control"), "?")
            elif what == "connector":
                what += " " + (attr(node, DRAWNS, "type") or "") + " " + (attr(node, DRAWNS, "start-shape") or "-") + \
                    " " + (attr(node, DRAWNS, "end-shape") or "-")
            elif what == "frame":
                for child in node.childNodes:
                    kind = child.qname[1]
                    if kind == "object":
                        sub = objects.get((attr(child, XLINKNS, "href") or "").lstrip("./"))
                        charts = [] if sub is None else [n for n in walk(sub.body) if getattr(n, "qname", None) ==
                                                         (CHARTNS, "chart")]
                        series = [n for n in walk(sub.body) if getattr(n, "qname", None) == (CHARTNS, "series")] \
                            if sub is not None else []
                        what += " chart %s %d" % (attr(charts[0], CHARTNS, "class") if charts else "?", len(series))
                    elif kind == "image":
                        data = doc.Pictures.get(attr(child, XLINKNS, "href"))
                        what += " image %d" % (len(data[1]) if data else -1)
                    elif kind == "text-box":
                        what += " text-box"
            print("%s\t%s" % (name, what))


if __name__ == "__main__":
    main(sys.argv[1])
