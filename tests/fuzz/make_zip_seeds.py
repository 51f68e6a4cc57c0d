#!/usr/bin/python3
# Writes the seed inputs of fuzz_package_zip: a member of the 64-bit form
# (its sizes 0xFFFFFFFF, the real ones in its extra field), members whose
# names differ only in case, and a directory of many names, so that
# mutations start from the size checks and the name index.  Run once; the
# seeds are committed.
import io
import os
import zipfile

here = os.path.join(os.path.dirname(os.path.abspath(__file__)), "seeds", "fuzz_package_zip")
os.makedirs(here, exist_ok=True)


def archive(members, zip64=False):
    out = io.BytesIO()
    with zipfile.ZipFile(out, "w", zipfile.ZIP_DEFLATED) as z:
        for name, data in members:
            with z.open(zipfile.ZipInfo(name), "w", force_zip64=zip64) as f:
                f.write(data)
    return out.getvalue()


SEEDS = {
    "zip64_member": archive([("xl/worksheets/sheet1.xml", b" " * 4000)], zip64=True),
    "names_in_case": archive([("Same.xml", b"first"), ("SAME.xml", b"second"), ("same.XML", b"third")]),
    "many_names": archive([("xl/worksheets/sheet%d.xml" % ((i * 37) % 200), b"%d" % i) for i in range(200)]),
}
for name, data in SEEDS.items():
    with open(os.path.join(here, name + ".bin"), "wb") as f:
        f.write(data)
