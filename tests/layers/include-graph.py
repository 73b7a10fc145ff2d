#!/usr/bin/python3
"""Which folders of Source/ include which, and whether a layer reaches above itself.

    include-graph.py SOURCE_DIR          prints the folder graph
    include-graph.py SOURCE_DIR --check  also fails on an include that goes up a layer

The layers are the ones SOURCE_DIR/sources.cmake lists in ORVANE_LAYERS, bottom up.
"""
import pathlib
import re
import sys
from collections import Counter

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.MULTILINE)
LAYER_LIST = re.compile(r'^set\(ORVANE_LAYERS\s+(.*?)\)', re.MULTILINE | re.DOTALL)


def layer_ranks(source_dir):
    """Each folder's layer, 0 at the bottom: a layer is "library:folder,folder library:folder"."""
    listed = LAYER_LIST.search((source_dir / "sources.cmake").read_text(encoding="utf-8"))
    layers = re.findall(r'"([^"]+)"', listed.group(1))
    return {folder: rank for rank, layer in enumerate(layers)
            for library in layer.split() for folder in library.split(":")[1].split(",")}


def edges(source_dir):
    found = Counter()
    for path in sorted(source_dir.rglob("*")):
        if path.suffix not in (".h", ".cpp") or path.parent.parent != source_dir:
            continue
        folder = path.parent.name
        for name in INCLUDE.findall(path.read_text(encoding="utf-8")):
            target = name.split("/")[0] if "/" in name else folder
            found[(folder, target, path.name, name)] += 1
    return found


def main():
    source_dir = pathlib.Path(sys.argv[1]).resolve()
    rank = layer_ranks(source_dir)
    found = edges(source_dir)
    graph = Counter()
    for (folder, target, _, _), count in found.items():
        graph[(folder, target)] += count
    for (folder, target), count in sorted(graph.items()):
        if folder != target:
            print(f"{folder:10} -> {target:10} {count}")

    if "--check" not in sys.argv:
        return 0
    upward = [(folder, target, file, name) for (folder, target, file, name) in found
              if folder in rank and target in rank and rank[target] > rank[folder]]
    unknown = sorted({folder for (folder, _, _, _) in found} - rank.keys())
    for folder, target, file, name in upward:
        print(f"{folder}/{file} includes {name}: {target} is a layer above {folder}")
    for folder in unknown:
        print(f"Source/{folder} belongs to no layer")
    return 1 if upward or unknown else 0


sys.exit(main())
