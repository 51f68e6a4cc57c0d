#!/usr/bin/env python3
"""Checks readability rules over the project's own sources.

- No source file is longer than 1,500 lines.
- No function, function-pointer type or lambda outside platform/ takes more
  than six positional parameters (platform/ keeps the device's signatures).
- With --rings, also: the files of one folder whose includes form a ring (a
  file pair x.h + x.cpp is one unit), named unit by unit.

The parameter count reads declarations and definitions as text (comments,
literals and preprocessor lines blanked), so calls are not counted.  Each
fault is printed with its file; the exit code is 1 when there is one.
Files under tests/readability/ (the check's own faulty samples) are passed
over.
Usage: check_readability.py ROOT [--rings]
"""
import collections
import os
import re
import sys

MAX_LINES = 1500
MAX_PARAMETERS = 6
FOLDERS = ("platform", "foundation", "numeric", "package", "model", "formula", "functions", "drawing",
           "editing", "formats", "macro", "grid", "charts", "dialogs", "shell", "resources", "tests", "bench")
NOT_NAMES = {"if", "for", "while", "switch", "return", "sizeof", "decltype", "static_assert", "alignof",
             "catch", "defined", "alignas", "noexcept", "new", "delete", "throw", "case", "else", "do",
             "co_return", "operator", "requires", "typeid", "static_cast", "reinterpret_cast",
             "const_cast", "dynamic_cast"}
AFTER_DECLARATION = re.compile(r"\s*(;|\{|const\b|noexcept\b|override\b|->|=\s*(default|delete|0)\b|:[^:])")


def sources(root):
    found = []
    for top in FOLDERS:
        for folder, dirs, files in os.walk(os.path.join(root, top)):
            relative = os.path.relpath(folder, root).replace(os.sep, "/")
            if relative == "tests/readability":
                dirs[:] = []
                continue
            dirs.sort()
            for name in sorted(files):
                if name.endswith((".h", ".cpp", ".inc")):
                    found.append(relative + "/" + name)
    return found


def strip(text):
    """The text with comments, literals and preprocessor lines blanked, lines kept."""
    pattern = re.compile(r'//[^\n]*|/\*.*?\*/|u?R"([^(]*)\(.*?\)\1"|(?:u8|u|U|L)?"(?:\\.|[^"\\\n])*"|'
                         r"(?:u8|u|U|L)?'(?:\\.|[^'\\\n])*'|^[ \t]*#[^\n]*(?:\\\n[^\n]*)*", re.S | re.M)
    return pattern.sub(lambda m: re.sub(r"[^\n]", " ", m.group(0)), text)


def close_of(text, start):
    """Index just past the parenthesis that closes the one before start, and the count of parameters."""
    depth = 0
    angle = 0
    count = 0
    seen = False
    i = start
    while i < len(text):
        c = text[i]
        if c in "([{":
            depth += 1
        elif c in ")]}":
            if depth == 0:
                return i + 1, (count + 1 if seen else 0)
            depth -= 1
        elif c == "<" and depth == 0 and re.search(r"[A-Za-z0-9_]\s*$", text[max(0, i - 40):i]):
            angle += 1
        elif c == ">" and angle and depth == 0:
            angle -= 1
        elif c == "," and depth == 0 and angle == 0:
            count += 1
        if not c.isspace() and not (c == "v" and text.startswith("void)", i)):
            seen = True
        i += 1
    return len(text), 0


def long_signatures(text):
    found = []
    # Functions declared or defined.
    for m in re.finditer(r"([A-Za-z_][A-Za-z0-9_:~]*)\s*\(", text):
        name = m.group(1)
        end, count = close_of(text, m.end())
        if count <= MAX_PARAMETERS or name.split("::")[-1] in NOT_NAMES:
            continue
        before = text[max(0, m.start() - 80):m.start()]
        if not re.search(r"[A-Za-z0-9_>*&]\s*[*&]*\s*$", before):
            continue
        if re.search(r"(\breturn|=|\bnew|\(|,|\belse|\bcase|\bthrow|::|\.|->|&&|\|\||!|\?)\s*$", before):
            continue
        if not AFTER_DECLARATION.match(text, end):
            continue
        found.append((text.count("\n", 0, m.start()) + 1, name, count))
    # Function-pointer types and lambdas.
    for m in re.finditer(r"\(\s*\*\s*([A-Za-z_0-9]*)\s*\)\s*\(|\]\s*\(", text):
        end, count = close_of(text, m.end())
        if count <= MAX_PARAMETERS:
            continue
        if m.group(0).startswith("("):
            name = (m.group(1) or "") + " (function pointer)"
        else:
            name = "(lambda)"
        found.append((text.count("\n", 0, m.start()) + 1, name, count))
    return found


def include_rings(root, files):
    units = collections.defaultdict(set)
    for f in files:
        folder = os.path.dirname(f)
        unit = os.path.splitext(f)[0]
        with open(os.path.join(root, f), encoding="utf-8", errors="replace") as h:
            for m in re.finditer(r'^\s*#\s*include\s+"([^"]+)"', h.read(), re.M):
                target = m.group(1)
                local = os.path.normpath(os.path.join(folder, target))
                target = local if os.path.exists(os.path.join(root, local)) else target
                if os.path.dirname(target) == folder and os.path.splitext(target)[0] != unit:
                    units[unit].add(os.path.splitext(target)[0])
    index, low, stack, on, rings = {}, {}, [], set(), []
    sys.setrecursionlimit(100000)

    def visit(v):
        index[v] = low[v] = len(index)
        stack.append(v)
        on.add(v)
        for w in sorted(units[v]):
            if w not in index:
                visit(w)
                low[v] = min(low[v], low[w])
            elif w in on:
                low[v] = min(low[v], index[w])
        if low[v] == index[v]:
            ring = []
            while True:
                w = stack.pop()
                on.discard(w)
                ring.append(w)
                if w == v:
                    break
            if len(ring) > 1:
                rings.append(sorted(ring))

    for v in sorted(units):
        if v not in index:
            visit(v)
    return rings


def main(argv):
    if len(argv) not in (2, 3) or (len(argv) == 3 and argv[2] != "--rings"):
        print(__doc__.strip().splitlines()[-1], file=sys.stderr)
        return 2
    root = os.path.abspath(argv[1])
    files = sources(root)
    faults = []
    for f in files:
        with open(os.path.join(root, f), encoding="utf-8", errors="replace") as h:
            text = h.read()
        lines = text.count("\n")
        if lines > MAX_LINES:
            faults.append(f"{f}: {lines} lines (at most {MAX_LINES})")
        if f.startswith("platform/"):
            continue
        for line, name, count in long_signatures(strip(text)):
            faults.append(f"{f}:{line}: {name} takes {count} parameters (at most {MAX_PARAMETERS})")
    if len(argv) == 3:
        for ring in include_rings(root, files):
            faults.append("include ring: " + " ~ ".join(ring))
    for fault in faults:
        print(fault)
    print(f"{len(files)} files read, {len(faults)} faults")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
