#!/usr/bin/python3
"""Which folders of Source/ include which, and whether a layer reaches above itself.

    include-graph.py SOURCE_DIR          prints the folder graph
    include-graph.py SOURCE_DIR --check  also fails on an include that goes up a layer
"""
import pathlib
import re
import sys
from collections import Counter

# Bottom up. A folder may include its own layer and the layers below it; the engine's
# folders form one layer.
LAYERS = [{"motion", "realtime"}, {"hrtf", "render", "state"}, {"presets", "tracking"}, {"shell"}, {"ui"}]
RANK = {folder: rank for rank, layer in enumerate(LAYERS) for folder in layer}
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.MULTILINE)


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
    found = edges(source_dir)
    graph = Counter()
    for (folder, target, _, _), count in found.items():
        graph[(folder, target)] += count
    for (folder, target), count in sorted(graph.items()):
        if folder != target:
            print(f"{folder:8} -> {target:8} {count}")

    if "--check" not in sys.argv:
        return 0
    upward = [(folder, target, file, name) for (folder, target, file, name) in found
              if folder in RANK and target in RANK and RANK[target] > RANK[folder]]
    unknown = sorted({folder for (folder, _, _, _) in found} - RANK.keys())
    for folder, target, file, name in upward:
        print(f"{folder}/{file} includes {name}: {target} is a layer above {folder}")
    for folder in unknown:
        print(f"Source/{folder} belongs to no layer")
    return 1 if upward or unknown else 0


sys.exit(main())
