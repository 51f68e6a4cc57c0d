#!/usr/bin/python3
# Writes the seed inputs of fuzz_grid_textlayout: the width byte, the flags
# byte (see the harness), then the text, in the harness's byte table or as
# UTF-16 units.  The long ones set bit 128 and give a repeat count and
# "A\0B\0C\0D\0E" (see FuzzExpandRepeats): a comment of 300,000 characters
# in words, one word of 300,000, a paragraph of lines broken 100,000 times.
# Run once; the seeds are committed.
import os

here = os.path.join(os.path.dirname(os.path.abspath(__file__)), "seeds", "fuzz_grid_textlayout")
UNITS, EXPAND, JUSTIFY = 0x40, 0x80, 0x08
TAHOMA, ARIAL, CJK, TIMES = 0x00, 0x10, 0x20, 0x30
CR, LF, IDEOGRAPHIC_SPACE = b"\x03", b"\x04", b"\x05"  # in the byte table


def seed(width, flags, text):
    return bytes([width, flags]) + text


def units(s):
    return s.encode("utf-16-le")


def repeats(width, flags, k, parts):
    n = (k - 1) // 8
    assert n * 8 + 1 == k and n < 65536
    return bytes([width, flags | EXPAND, n >> 8, n & 255]) + b"\0".join(parts)


SEEDS = {
    "words.bin": seed(40, TAHOMA | 1, b"a comment of a few words that wrap" + CR + LF + b"next line"),
    "justified.bin": seed(30, ARIAL | JUSTIFY | 5, b"words shared out across the line" + CR + b"last"),
    "narrow.bin": seed(0, TAHOMA | 2, b"Wide" + IDEOGRAPHIC_SPACE + b"Words"),
    "scripts.bin": seed(
        50, CJK | UNITS | 3, units("\u4e2d\u6587\u3000\u0e01\u0e31\u0e49 \u0627\u0644\u0639\u0631\u0628\u064a\u0629 "
                                   "\u05e9\u05dc\u05d5\u05dd e\u0301 \U0001F600\U0001F601 \u200b\u00ad\ufeff")
    ),
    "lone_surrogates.bin": seed(20, TIMES | UNITS, units("ab") + b"\x00\xd8" + units("cd") + b"\x00\xdc\x3d\xd8"),
    "table.bin": seed(60, TIMES, bytes(range(0x20, 0x100))),
    # 300,001 characters of words, the slow comment of before.
    "long_comment.bin": repeats(80, TAHOMA | 1, 75001, [b"", b"abc ", b"", b"", b"end"]),
    "long_word.bin": repeats(30, ARIAL, 262137, [b"", b"m", b"", b"", b""]),
    "many_breaks.bin": repeats(100, CJK, 50001, [b"", b"x" + CR + LF, b"", CR, b"y"]),
    "blanks_only.bin": repeats(30, TAHOMA | JUSTIFY, 100001, [b"", b" ", b"", IDEOGRAPHIC_SPACE, b""]),
    "long_pairs.bin": repeats(30, CJK | UNITS, 100001, [b"", units("\U0001F600"), b"", units(" \u4e2d"), b""]),
}

os.makedirs(here, exist_ok=True)
for name, data in SEEDS.items():
    with open(os.path.join(here, name), "wb") as f:
        f.write(data)
