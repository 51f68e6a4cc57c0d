#!/usr/bin/python3
# Writes the seed inputs of fuzz_shell_openoom: the type byte, the failing
# allocation's number less one (two bytes, low first), then a small file of
# tests/data of that type.  Each file gets failures from its first
# allocations to past its last, spaced ever further apart.  Run once; the
# seeds are committed.
import os

top = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
here = os.path.join(top, "tests", "fuzz", "seeds", "fuzz_shell_openoom")
XLSX, XLS, ODS, CSV, PXL = 0, 1, 2, 3, 4
FILES = [
    (XLSX, "ooxml/openpyxl_basic.xlsx"),
    (XLS, "biff/xlwt_basic.xls"),
    (XLS, "biff/old_biff4.xls"),
    (ODS, "ods/values.ods"),
    (CSV, "csv/ragged_rows.csv"),
    (PXL, "pocket/hand_v1.pxl"),
]
POINTS = [1, 2, 5, 20, 100, 500, 2000, 8000, 30000, 65536]

os.makedirs(here, exist_ok=True)
for kind, rel in FILES:
    with open(os.path.join(top, "tests", "data", rel), "rb") as f:
        body = f.read()
    stem = os.path.splitext(os.path.basename(rel))[0]
    for n in POINTS:
        with open(os.path.join(here, "%s_%d.bin" % (stem, n)), "wb") as f:
            f.write(bytes([kind, (n - 1) & 255, (n - 1) >> 8]) + body)
