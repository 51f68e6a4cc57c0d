#!/usr/bin/python3
# Writes the seed inputs of fuzz_package_cfb that describe deep compound
# files (see tests/fuzz/cfb_fuzz.h): the number of chained entries less one
# (three bytes), the shape byte, then a few patches.  Run once; the seeds
# are committed.
import os
import struct

here = os.path.join(os.path.dirname(os.path.abspath(__file__)), "seeds", "fuzz_package_cfb")
SIBLINGS, RED, LOOP, MACRO, SAME = 1, 2, 4, 8, 16


def seed(entries, shape, patches=()):
    out = struct.pack("<I", entries - 1)[:3] + bytes([shape])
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

os.makedirs(here, exist_ok=True)
for name, data in SEEDS.items():
    with open(os.path.join(here, name), "wb") as f:
        f.write(data)
