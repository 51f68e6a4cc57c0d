#!/usr/bin/python3
# Writes the seed inputs of fuzz_package_cfb and fuzz_formats_ooxml_vbaproject
# that describe deep compound files (see tests/fuzz/cfb_fuzz.h): the number
# of chained entries less one (three bytes, the top bit set from 4,096),
# the shape byte, then a few patches.  Run once; the seeds are committed.
import os
import struct

seeds = os.path.join(os.path.dirname(os.path.abspath(__file__)), "seeds")
SIBLINGS, RED, LOOP, MACRO, SAME = 1, 2, 4, 8, 16


def seed(entries, shape, patches=()):
    n = entries - 1
    out = struct.pack("<I", n | 0x800000 if n >= 4096 else n)[:3] + bytes([shape])
    for offset, xor in patches:
        out += struct.pack("<I", offset)[:3] + bytes([xor])
    return out


SEEDS = {
    "nested_35001.bin": seed(35001, 0),
    "siblings_35001.bin": seed(35001, SIBLINGS),
    "nested_loop.bin": seed(35001, LOOP | RED),
    "siblings_loop.bin": seed(35001, SIBLINGS | LOOP),
    "macro_names.bin": seed(35001, MACRO),
    "workbooks_nested.bin": seed(20000, SAME),
    "workbooks_siblings.bin": seed(20000, SAME | SIBLINGS | RED),
    "nested_200000.bin": seed(200000, 0),
    "small_damaged.bin": seed(3, 0, [(4096 + 4 * 2, 0xFF), (2 * 4096 + 128 + 76, 0x01)]),
}

# The macro project harness: deep ones, and small ones it saves again.
PROJECTS = {
    "macro_names.bin": SEEDS["macro_names.bin"],
    "nested_35001.bin": SEEDS["nested_35001.bin"],
    "siblings_loop.bin": SEEDS["siblings_loop.bin"],
    "small_nested.bin": seed(40, MACRO),
    "small_siblings.bin": seed(40, MACRO | SIBLINGS | RED),
    "small_damaged.bin": seed(12, MACRO, [(2 * 4096 + 3 * 128 + 66, 0x03), (2 * 4096 + 5 * 128 + 120, 0x80)]),
}

for harness, table in (("fuzz_package_cfb", SEEDS), ("fuzz_formats_ooxml_vbaproject", PROJECTS)):
    here = os.path.join(seeds, harness)
    os.makedirs(here, exist_ok=True)
    for name, data in table.items():
        with open(os.path.join(here, name), "wb") as f:
            f.write(data)
