#!/usr/bin/python3
"""Writes the chart corpus: workbooks with embedded charts and chart sheets
from two independent producers (xlsxwriter, openpyxl).  Run once with
/usr/bin/python3; the files are committed, so the tests need no Python.
Usage: /usr/bin/python3 make_chart_corpus.py [folder]"""
import os
import sys

out = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.abspath(__file__))


def path(name):
    return os.path.join(out, name)


def data_rows(ws_write):
    ws_write(0, ["Month", "North", "South", "West"])
    rows = [["Jan", 10, 4, 1], ["Feb", 20, 8, 10], ["Mar", 15, 16, 100], ["Apr", 30, 12, 1000]]
    for i, r in enumerate(rows):
        ws_write(i + 1, r)


# --- xlsxwriter: every chart type it writes, embedded, and a chart sheet ----
def make_xlsxwriter():
    import xlsxwriter
    wb = xlsxwriter.Workbook(path("charts_xlsxwriter.xlsx"))
    ws = wb.add_worksheet("Data")
    data_rows(lambda r, v: ws.write_row(r, 0, v))

    def series(chart, col, **extra):
        letter = "BCD"[col - 1]
        s = {"name": "=Data!$%s$1" % letter, "categories": "=Data!$A$2:$A$5",
             "values": "=Data!$%s$2:$%s$5" % (letter, letter)}
        s.update(extra)
        chart.add_series(s)

    # 1. Column, stacked, with titles, legend at the top and value labels.
    c = wb.add_chart({"type": "column", "subtype": "stacked"})
    series(c, 1, data_labels={"value": True, "position": "inside_end"}, fill={"color": "#FF0000"})
    series(c, 2)
    c.set_title({"name": "Sales", "name_font": {"bold": True, "size": 14}})
    c.set_x_axis({"name": "Month"})
    c.set_y_axis({"name": "Units", "min": 0, "max": 50, "major_unit": 10,
                  "major_gridlines": {"visible": True, "line": {"color": "#00FF00", "width": 2}}})
    c.set_legend({"position": "top"})
    ws.insert_chart("F2", c)

    # 2. Bar, percent stacked, legend right.
    c = wb.add_chart({"type": "bar", "subtype": "percent_stacked"})
    series(c, 1)
    series(c, 2)
    c.set_legend({"position": "right"})
    ws.insert_chart("F20", c)

    # 3. Line with markers and a dashed line.
    c = wb.add_chart({"type": "line"})
    series(c, 1, marker={"type": "diamond", "size": 7}, line={"dash_type": "dash", "width": 2.25})
    series(c, 3, marker={"type": "none"})
    c.set_y_axis({"log_base": 10, "min": 1, "max": 1000})
    c.set_legend({"position": "left"})
    ws.insert_chart("N2", c)

    # 4. Pie with category and percent labels.
    c = wb.add_chart({"type": "pie"})
    series(c, 1, data_labels={"category": True, "percentage": True})
    c.set_title({"name": "Share"})
    ws.insert_chart("N20", c)

    # 5. Scatter: X from column B, Y from column C, a fixed X scale.
    c = wb.add_chart({"type": "scatter", "subtype": "straight_with_markers"})
    c.add_series({"name": "South by North", "categories": "=Data!$B$2:$B$5", "values": "=Data!$C$2:$C$5"})
    c.set_x_axis({"min": 5, "max": 35, "name": "North"})
    c.set_legend({"none": True})
    ws.insert_chart("V2", c)

    # 6. Area, standard.
    c = wb.add_chart({"type": "area"})
    series(c, 1)
    series(c, 2)
    c.set_legend({"position": "bottom"})
    ws.insert_chart("V20", c)

    # 7. Doughnut.
    c = wb.add_chart({"type": "doughnut"})
    series(c, 2)
    ws.insert_chart("AD2", c)

    # 8. Radar with markers.
    c = wb.add_chart({"type": "radar", "subtype": "with_markers"})
    series(c, 1)
    series(c, 2)
    ws.insert_chart("AD20", c)

    # 9. A chart sheet holding a line chart.
    cs = wb.add_chartsheet("Trend")
    c = wb.add_chart({"type": "line"})
    series(c, 2)
    c.set_title({"name": "South trend"})
    cs.set_chart(c)
    wb.close()


# --- openpyxl: a bubble chart, a combined bar and line chart, a chart sheet --
def make_openpyxl():
    import openpyxl
    from openpyxl.chart import BarChart, BubbleChart, LineChart, Reference, Series
    wb = openpyxl.Workbook()
    ws = wb.active
    ws.title = "Data"
    ws.append(["Month", "North", "South", "West"])
    for r in [["Jan", 10, 4, 1], ["Feb", 20, 8, 10], ["Mar", 15, 16, 100], ["Apr", 30, 12, 1000]]:
        ws.append(r)

    bubble = BubbleChart()
    bubble.title = "Bubbles"
    xs = Reference(ws, min_col=2, min_row=2, max_row=5)
    ys = Reference(ws, min_col=3, min_row=2, max_row=5)
    sizes = Reference(ws, min_col=4, min_row=2, max_row=5)
    s = Series(values=ys, xvalues=xs, zvalues=sizes, title="Size by West")
    bubble.series.append(s)
    ws.add_chart(bubble, "F2")

    bar = BarChart()
    bar.add_data(Reference(ws, min_col=2, min_row=1, max_row=5), titles_from_data=True)
    bar.set_categories(Reference(ws, min_col=1, min_row=2, max_row=5))
    line = LineChart()
    line.add_data(Reference(ws, min_col=3, min_row=1, max_row=5), titles_from_data=True)
    bar += line
    ws.add_chart(bar, "F20")

    cs = wb.create_chartsheet("Bars")
    col = BarChart()
    col.title = "North"
    col.add_data(Reference(ws, min_col=2, min_row=1, max_row=5), titles_from_data=True)
    col.set_categories(Reference(ws, min_col=1, min_row=2, max_row=5))
    cs.add_chart(col)
    wb.save(path("charts_openpyxl.xlsx"))


if __name__ == "__main__":
    make_xlsxwriter()
    make_openpyxl()
