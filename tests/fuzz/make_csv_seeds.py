#!/usr/bin/python3
# Writes the seed inputs of fuzz_formats_other_csv: the mode byte (see the
# harness), then the file.  The large ones set bit 32 of the mode and give a
# repeat count and "A\0B\0C\0D\0E" (see FuzzExpandRepeats), so that a few
# bytes stand for a file of a million lines, a line at the last column or a
# field of a megabyte.  Run once; the seeds are committed.
import os

here = os.path.join(os.path.dirname(os.path.abspath(__file__)), "seeds", "fuzz_formats_other_csv")

CSV, COMMA, SEMI, TAB, BAR = 4, 0, 1, 2, 3
CP1252, CP932, CP1251, CP1253 = 0, 8, 16, 24
EXPAND = 32


def plain(mode, text):
    return bytes([mode]) + (text if isinstance(text, bytes) else text.encode())


def repeats(mode, k, a, b, c, d, e):
    # k = n * 8 + 1
    n = (k - 1) // 8
    assert n * 8 + 1 == k and n < 65536
    parts = [p if isinstance(p, bytes) else p.encode() for p in (a, b, c, d, e)]
    return bytes([mode | EXPAND, n >> 8, n & 255]) + b"\0".join(parts)


SEEDS = {
    "ragged.bin": plain(CSV | COMMA, "a,b,c\n1,2\n3\n,,,,x\n\n\nlast"),
    "quotes.bin": plain(
        CSV | COMMA,
        'a,"b,c",d\r\n"say ""hi""","two\nlines","ab"cd\nx,,z\run"quoted,"",last\n"\u201dcurly\u201d"\n',
    ),
    "unterminated.bin": plain(CSV | COMMA, 'a,"b\nc,d\n'),
    "semicolons.bin": plain(CSV | SEMI, "a;b;c\n1;2,5;3\n\"x;y\";z\n"),
    "tabs.bin": plain(TAB, "a\tb,c\t\"d\te\"\n1\t2\t3\n"),
    "forced_bar.bin": plain(CSV | BAR, "a|b|c\n1|2|3|\n"),
    "typed.bin": plain(
        CSV | COMMA,
        "1/2/2024,10%,007,TRUE,#N/A,1,2,=SUM(F1:G1),3.5,'x\njan 2024,false,$5,#VALUE!,=1+,"
        '"=HYPERLINK(""http://a"",""b"")",1E+308,-1E-308,12:30 PM,=A1&B1\n',
    ),
    "cr_only.bin": plain(CSV | COMMA, "a,b\rc,d\r\re\r"),
    # Encodings: the marks, invalid sequences, lead bytes of a double-byte
    # page, one cut at the end.
    "utf8_mark.bin": plain(CSV | COMMA, b"\xef\xbb\xbfZ\xc3\xbcrich,\xe5\x8c\x97\xe4\xba\xac,\xf0\x9f\x98\x80\n"),
    "utf8_invalid.bin": plain(CSV | COMMA, b"\xef\xbb\xbfa\xff,b\xc3\n\xe2\x82,\xed\xa0\x80x\n"),
    "utf16le.bin": plain(CSV | COMMA, b"\xff\xfe" + "a,b\r\n\u5317,\U0001F600\n".encode("utf-16-le")),
    "utf16be.bin": plain(CSV | COMMA, b"\xfe\xff" + "a,b\r\nc,d\n".encode("utf-16-be") + b"\xd8"),
    "ansi_1252.bin": plain(CSV | COMMA | CP1252, b"caf\xe9,\x80,\x81\x9d\n"),
    "shift_jis.bin": plain(CSV | COMMA | CP932, b"\x93\xfa\x96\x7b,\x82\xa0\n\x81,\x82"),
    "cyrillic.bin": plain(TAB | CP1251, b"\xcf\xf0\xe8\xe2\xe5\xf2\t\xec\xe8\xf0\n"),
    "greek.bin": plain(CSV | SEMI | CP1253, b"\xe1\xe2\xe3;\xff\n"),
    # The grid's edges: 1,048,576 lines ending with a line break (14 + 2 x
    # 524,281), one line more, and a line of 16,384 fields ending with the
    # separator.
    "last_row.bin": repeats(CSV | COMMA, 524281, "x\n" * 14, "1\n", "", "2\n", ""),
    "last_row_crlf.bin": repeats(CSV | COMMA, 524281, "x\r\n" * 14, "1\r\n", "", "2\r\n", ""),
    "past_last_row.bin": repeats(CSV | COMMA, 524281, "x\n" * 14, "1\n", "", "2\n", "y\n"),
    "last_column.bin": repeats(CSV | COMMA, 8185, "x," * 14, "1,", "", "2,", "\n"),
    "past_last_column.bin": repeats(CSV | COMMA, 8185, "x," * 14, "1,", "", "2,", "z\n"),
    # Long fields: a megabyte unquoted, and quoted with doubled quotes and
    # line breaks.
    "long_field.bin": repeats(CSV | COMMA, 524281, "", "x", "", "y", ""),
    "long_quoted.bin": repeats(CSV | COMMA, 262137, '"', '""', "\n", "ab\n", '",tail'),
}

os.makedirs(here, exist_ok=True)
for name, data in SEEDS.items():
    with open(os.path.join(here, name), "wb") as f:
        f.write(data)
