#!/usr/bin/env python3
"""Writes formula/catalogue_names.cpp, the function name blocks of the 25
interface languages, from the function list (formula/functionlist.inc: id
space, number and English name of every function) and the lists in
formula/functionnames/: languages.txt (the languages in the order of
CurrentLanguage), hints.txt (the argument lists, English in every language)
and one file per language with its category names and the function names
that differ from the English ones.

Every block holds one row per function, sorted by name in the order of the
program's _wcsicmp (code unit by code unit, each lowered by towlower), which
the binary searches of formula/catalogue.cpp rely on.

Run it after changing the lists: python3 scripts/make_function_names.py.
With --check it writes nothing and fails when the committed file differs from
what the lists give.
"""
import os
import re
import sys

TOP = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
NAMES = os.path.join(TOP, "formula", "functionnames")
SPACES = [("builtin", "GM_BUILTIN", "FunctionNames", "kFunctionDescriptorCount"),
          ("addin", "GM_ADDIN", "AddinFunctionNames", "kAddinFunctionCount"),
          ("newer", "GM_NEWER", "NewerFunctionNames", "kNewerFunctionCount")]
CATEGORY_COUNT = 14


def fail(message):
    sys.exit("make_function_names: " + message)


def read_lines(name):
    with open(os.path.join(NAMES, name), encoding="utf-8") as f:
        return [line.rstrip("\n") for line in f if line.strip() and not line.startswith("#")]


def read_function_list():
    """(space, id, English name) of every row, per space in list order."""
    rows = {space: [] for space, _, _, _ in SPACES}
    pattern = re.compile(r'^(GM_BUILTIN|GM_ADDIN|GM_NEWER)(?:_UNBUILT)?\((0x[0-9A-F]+), "((?:[^"\\]|\\.)*)",')
    with open(os.path.join(TOP, "formula", "functionlist.inc"), encoding="utf-8") as f:
        for line in f:
            m = pattern.match(line)
            if m:
                space = next(s for s, macro, _, _ in SPACES if macro == m.group(1))
                rows[space].append((int(m.group(2), 16), m.group(3).replace('\\"', '"').replace("\\\\", "\\")))
    return rows


def fold(name):
    """The sort key of _wcsicmp: each code unit lowered on its own."""
    data = name.encode("utf-16-le")
    key = []
    for i in range(0, len(data), 2):
        unit = data[i] | data[i + 1] << 8
        lower = chr(unit).lower() if not 0xD800 <= unit < 0xE000 else chr(unit)
        key.append(ord(lower) if len(lower) == 1 else unit)
    return key


def literal(text):
    out = []
    for c in text:
        if c in '"\\':
            out.append("\\" + c)
        elif 0x20 <= ord(c) < 0x7F:
            out.append(c)
        elif ord(c) <= 0xFFFF:
            out.append("\\u%04X" % ord(c))
        else:
            out.append("\\U%08X" % ord(c))
    return 'u"' + "".join(out) + '"'


class Constants:
    """The named strings of the file, one constant per distinct text."""

    def __init__(self):
        self.lines = []
        self.names = {}
        self.hints = {}
        self.taken = set()

    def name(self, text):
        if text not in self.names:
            ident = "kName_" + text.replace(".", "_").replace("?", "_Q")
            if not re.fullmatch(r"kName_\w+", ident) or not ident.isascii() or ident in self.taken:
                ident = "kName%d" % len(self.names)
            self.taken.add(ident)
            self.names[text] = ident
            self.lines.append("constexpr char16_t %s[] = %s;" % (ident, literal(text)))
        return self.names[text]

    def hint(self, text):
        if text is None:
            return "nullptr"
        if text not in self.hints:
            ident = "kHint%d" % len(self.hints)
            self.hints[text] = ident
            self.lines.append("constexpr char16_t %s[] = %s;" % (ident, literal(text)))
        return self.hints[text]


def main():
    functions = read_function_list()
    languages = read_lines("languages.txt")
    hints = {}
    for line in read_lines("hints.txt"):
        space, english, hint = line.split("\t", 2)
        hints[(space, english)] = hint
    known = {(space, english) for space in functions for _, english in functions[space]}
    for key in hints:
        if key not in known:
            fail("hints.txt names %s %s, which the function list does not carry" % key)

    categories = []
    local = []
    for language in languages:
        names = {}
        cats = None
        for line in read_lines(language.lower().replace(" ", "_") + ".txt"):
            fields = line.split("\t")
            if fields[0] == "categories":
                cats = fields[1:]
            elif len(fields) == 3 and (fields[0], fields[1]) in known:
                names[(fields[0], fields[1])] = fields[2]
            else:
                fail("%s: %s" % (language, line))
        if cats is None or len(cats) != CATEGORY_COUNT:
            fail("%s: %d category names" % (language, CATEGORY_COUNT))
        categories.append(cats)
        local.append(names)

    constants = Constants()
    tables = []
    for space, _, array, count in SPACES:
        blocks = []
        for language, names in zip(languages, local):
            rows = [(names.get((space, english), english), number, hints.get((space, english)))
                    for number, english in functions[space]]
            rows.sort(key=lambda r: fold(r[0]))
            for a, b in zip(rows, rows[1:]):
                if fold(a[0]) == fold(b[0]):
                    fail("%s: two %s functions named %s" % (language, space, b[0]))
            entries = []
            for n, number, h in rows:
                hint = constants.hint(h)
                entries.append("{%s, 0x%04X, %s}" % (constants.name(n), number, hint))
            blocks.append((language, entries))
        tables.append((array, count, blocks))

    out = ["// The function names of the 25 interface languages, written by",
           "// scripts/make_function_names.py from formula/functionlist.inc and the lists",
           "// in formula/functionnames/; change those and run the script.  Each table",
           "// holds one block per language (English first, in the order of",
           "// CurrentLanguage); a block has one row for every descriptor and is sorted",
           "// by name in the order of _wcsicmp, which the binary searches in",
           "// catalogue.cpp rely on.  Names not translated for a language are the",
           "// English ones.  Hints are English in every block.",
           '#include "formula/catalogue.h"',
           "",
           "// clang-format off",
           "namespace {"]
    out += constants.lines
    out += ["}  // namespace", ""]
    for array, count, blocks in tables:
        out.append("const FunctionNameEntry %s[kFunctionLanguageCount * %s] = {" % (array, count))
        for language, entries in blocks:
            out.append("    // " + language)
            for i in range(0, len(entries), 3):
                out.append("    " + " ".join(e + "," for e in entries[i:i + 3]))
        out += ["};", ""]
    out.append("const char16_t* const FunctionCategoryNames[kFunctionLanguageCount * kFunctionCategoryCount] = {")
    for language, cats in zip(languages, categories):
        out.append("    // " + language)
        out.append("    " + " ".join(literal(c) + "," for c in cats))
    out.append("};")
    out.append("// clang-format on")
    text = "\n".join(out) + "\n"
    path = os.path.join(TOP, "formula", "catalogue_names.cpp")
    if "--check" in sys.argv[1:]:
        with open(path, encoding="utf-8") as f:
            if f.read() != text:
                fail("formula/catalogue_names.cpp is not what the lists give; run the script")
        return
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


if __name__ == "__main__":
    main()
