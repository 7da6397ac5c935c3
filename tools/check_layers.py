#!/usr/bin/env python3
"""Lists the include edges between the folders of src/ and fails on one that runs upward or
closes a cycle.

The game is built in layers, each of which may include only itself and those below it:

    rules/    the rules and data: content model, definitions, the player's files (headless)
    media/    the game's window, canvas, sound and input devices
    views/    what shows one thing: cards, hats, paints, texts, tooltips, widgets
    screens/  screens, overlays and rooms
    app/      the wiring that makes the services and hands them on

main.cpp (at the top of src/) may include anything. Inside a layer, folders may include one
another as long as no two folders do so in a circle.

    python3 tools/check_layers.py          # checks, prints the problems
    python3 tools/check_layers.py --edges  # also lists every folder edge with its count
"""
import os
import re
import sys
from collections import defaultdict

LAYERS = ["rules", "media", "views", "screens", "app"]
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)


def folder_of(path):
    """The folder of a file below src/, as "rules/content"; "" for the top of src/."""
    return os.path.dirname(path)


def layer_of(folder):
    top = folder.split("/")[0] if folder else ""
    return LAYERS.index(top) if top in LAYERS else None


def read_edges(src):
    edges = defaultdict(int)  # (from folder, to folder) -> number of includes
    examples = {}
    for root, _, names in os.walk(src):
        for name in names:
            if not name.endswith((".h", ".cpp")):
                continue
            path = os.path.join(root, name)
            rel = os.path.relpath(path, src)
            with open(path, encoding="utf-8") as f:
                text = f.read()
            for target in INCLUDE.findall(text):
                if not os.path.exists(os.path.join(src, target)):
                    continue  # the engine, a generated header or the system's
                edge = (folder_of(rel), folder_of(target))
                if edge[0] == edge[1]:
                    continue
                edges[edge] += 1
                examples.setdefault(edge, f"{rel} -> {target}")
    return edges, examples


def find_cycles(edges):
    graph = defaultdict(set)
    for a, b in edges:
        graph[a].add(b)
    # Tarjan's strongly connected components: every component of two folders or more is a cycle.
    index, low, on_stack, stack, result = {}, {}, set(), [], []
    counter = [0]

    def visit(v):
        index[v] = low[v] = counter[0]
        counter[0] += 1
        stack.append(v)
        on_stack.add(v)
        for w in sorted(graph[v]):
            if w not in index:
                visit(w)
                low[v] = min(low[v], low[w])
            elif w in on_stack:
                low[v] = min(low[v], index[w])
        if low[v] == index[v]:
            component = []
            while True:
                w = stack.pop()
                on_stack.discard(w)
                component.append(w)
                if w == v:
                    break
            if len(component) > 1:
                result.append(sorted(component))

    for v in sorted(set(graph) | {b for _, b in edges}):
        if v not in index:
            visit(v)
    return result


def main():
    src = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "src")
    edges, examples = read_edges(os.path.normpath(src))
    problems = []
    for (a, b), count in sorted(edges.items()):
        if a == "":
            continue  # main.cpp
        la, lb = layer_of(a), layer_of(b)
        if la is None:
            problems.append(f"{a}/ is in no layer ({', '.join(LAYERS)}): {examples[(a, b)]}")
        elif lb is None or lb > la:
            problems.append(f"upward: {a} -> {b} ({count}x, e.g. {examples[(a, b)]})")
    # Upward edges are reported above; a cycle among the others lies inside one layer.
    level = [e for e in edges if e[0] != "" and layer_of(e[0]) is not None
             and layer_of(e[1]) is not None and layer_of(e[1]) <= layer_of(e[0])]
    for cycle in find_cycles(level):
        ties = [examples[(a, b)] for (a, b) in sorted(level) if a in cycle and b in cycle]
        problems.append(f"cycle: {' <-> '.join(cycle)} ({'; '.join(ties)})")

    if "--edges" in sys.argv:
        for (a, b), count in sorted(edges.items()):
            print(f"{a or 'src'} -> {b}  {count}")
    for problem in problems:
        print(problem)
    if problems:
        print(f"check_layers: {len(problems)} problem(s)")
        return 1
    print(f"check_layers: {len(edges)} folder edges, none upward, no cycle")
    return 0


if __name__ == "__main__":
    sys.exit(main())
