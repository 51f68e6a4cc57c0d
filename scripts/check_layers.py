#!/usr/bin/env python3
"""Checks that no source file includes a header of a higher layer.

The layers are given lowest first, as folder names ("formats/ooxml" is one
layer).  A file belongs to the layer of the longest folder that contains it;
a test file under tests/<folder>/ belongs to that folder's layer.  A file may
include headers of its own layer and of the layers below it; an include of a
header above it is reported with the file and line, and the exit code is 1.
Headers outside every layer (system headers, generated files) are not judged.

Usage: check_layers.py ROOT LAYER [LAYER ...]
"""
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')


def layer_of(path, layers):
    """Index of the layer that holds the root-relative path, or None."""
    if path.startswith("tests/"):
        path = path[len("tests/"):]
    best = None
    for i, folder in enumerate(layers):
        if path.startswith(folder + "/") and (best is None or len(folder) > len(layers[best])):
            best = i
    return best


def main(argv):
    if len(argv) < 3:
        print(__doc__.strip().splitlines()[-1], file=sys.stderr)
        return 2
    root = os.path.abspath(argv[1])
    layers = argv[2:]
    scanned = 0
    faults = []
    tops = set(layer.split("/")[0] for layer in layers)
    for top in sorted(tops | {"tests"}):
        base = os.path.join(root, top)
        for dirpath, _, files in os.walk(base):
            for name in sorted(files):
                if not name.endswith((".cpp", ".h")):
                    continue
                full = os.path.join(dirpath, name)
                rel = os.path.relpath(full, root).replace(os.sep, "/")
                own = layer_of(rel, layers)
                if own is None:
                    continue
                scanned += 1
                with open(full, encoding="utf-8", errors="replace") as f:
                    for number, line in enumerate(f, 1):
                        m = INCLUDE.match(line)
                        if not m:
                            continue
                        target = m.group(1)
                        local = os.path.normpath(os.path.join(os.path.dirname(rel), target)).replace(os.sep, "/")
                        if os.path.exists(os.path.join(root, local)):
                            target = local
                        other = layer_of(target, layers)
                        if other is not None and other > own:
                            faults.append(f"{rel}:{number}: {layers[own]} includes {m.group(1)} of the higher layer {layers[other]}")
    for fault in faults:
        print(fault)
    print(f"{scanned} files checked against {len(layers)} layers, {len(faults)} upward includes")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
