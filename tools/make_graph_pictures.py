#!/usr/bin/env python3
"""Makes the graph screen's picture buttons in assets/: the green arrows of the time span, the
product / county chooser and the graph sets, and the 32 x 32 buttons for clearing the graph,
enlarging and shrinking it, and adding and removing a graph set.

Drawn with ImageMagick's `convert` (run directly, no shell), in the palette of the main menu:
gunmetal plates with bevelled edges, steel symbols, green arrows. Every shape comes from fixed
numbers, so the output is the same on every run. Each button has a raised look and a pressed look
(the plate sunk, the symbol one pixel down and right).

  graphleft.png, graphleftdown.png      18 x 25   green arrow pointing left (back), raised / pressed
  graphright.png, graphrightdown.png    18 x 25   green arrow pointing right (forward), raised / pressed
  clearall.png, clearalldown.png        32 x 32   an eraser sweeping a line away
  magnify.png                           32 x 32   a magnifier with a plus: enlarge the graph
  magnifydown.png                       32 x 32   the magnifier sunk, with a minus: shrink it again
  addgs.png, addgsdown.png              32 x 32   a stack of sheets with a green plus
  removegs.png, removegsdown.png        32 x 32   a stack of sheets with a red cross

Usage: python3 tools/make_graph_pictures.py [output folder, default assets/]
"""

import os
import subprocess
import sys

PLATE_TOP = "#3a4149"
PLATE_BOTTOM = "#202429"
PLATE_SUNK_TOP = "#1c2025"
PLATE_SUNK_BOTTOM = "#2c3238"
EDGE_LIGHT = "#66707b"
EDGE_DARK = "#0b0d10"
STEEL = "#c5cad0"
GREEN = "#5fd35f"
GREEN_DEEP = "#2f8a2f"
RED = "#e06060"


def run(args):
    subprocess.run(["convert"] + args, check=True)


def plate(width, height, pressed):
    """The arguments that draw a bevelled plate of the given size."""
    top, bottom = (PLATE_SUNK_TOP, PLATE_SUNK_BOTTOM) if pressed else (PLATE_TOP, PLATE_BOTTOM)
    light, dark = (EDGE_DARK, EDGE_LIGHT) if pressed else (EDGE_LIGHT, EDGE_DARK)
    return [
        "-size", f"{width}x{height}", f"gradient:{top}-{bottom}",
        "-fill", "none", "-stroke", light, "-strokewidth", "1",
        "-draw", f"line 0,0 {width - 1},0", "-draw", f"line 0,0 0,{height - 1}",
        "-stroke", dark,
        "-draw", f"line 0,{height - 1} {width - 1},{height - 1}", "-draw", f"line {width - 1},0 {width - 1},{height - 1}",
    ]


def shifted(points, d):
    return " ".join(f"{x + d},{y + d}" for x, y in points)


def arrow(path, right, pressed):
    d = 1 if pressed else 0
    if right:
        points = [(5, 5), (13, 12), (5, 19)]
    else:
        points = [(12, 5), (4, 12), (12, 19)]
    args = plate(18, 25, pressed) + [
        "-stroke", GREEN_DEEP, "-strokewidth", "1", "-fill", GREEN,
        "-draw", f"polygon {shifted(points, d)}",
    ]
    run(args + ["-strip", path])


def clear_all(path, pressed):
    d = 1 if pressed else 0
    args = plate(32, 32, pressed) + [
        "-stroke", STEEL, "-strokewidth", "2", "-fill", "none",
        "-draw", f"polyline {6 + d},{9 + d} {12 + d},{13 + d} {18 + d},{8 + d} {26 + d},{12 + d}",
        "-stroke", EDGE_DARK, "-strokewidth", "1", "-fill", "#d8a0a0",
        "-draw", f"polygon {shifted([(10, 24), (18, 16), (25, 22), (17, 29)], d)}",
        "-fill", STEEL,
        "-draw", f"polygon {shifted([(18, 16), (22, 12), (29, 18), (25, 22)], d)}",
    ]
    run(args + ["-strip", path])


def magnifier(path, plus, pressed):
    d = 1 if pressed else 0
    args = plate(32, 32, pressed) + [
        "-stroke", STEEL, "-strokewidth", "3", "-fill", "none",
        "-draw", f"circle {13 + d},{13 + d} {13 + d},{5 + d}",
        "-strokewidth", "4", "-draw", f"line {19 + d},{19 + d} {27 + d},{27 + d}",
        "-stroke", GREEN, "-strokewidth", "2",
        "-draw", f"line {9 + d},{13 + d} {17 + d},{13 + d}",
    ]
    if plus:
        args += ["-draw", f"line {13 + d},{9 + d} {13 + d},{17 + d}"]
    run(args + ["-strip", path])


def sheets(path, add, pressed):
    d = 1 if pressed else 0
    args = plate(32, 32, pressed) + ["-stroke", EDGE_DARK, "-strokewidth", "1", "-fill", STEEL]
    for k in (2, 1, 0):
        x, y = 6 + 3 * k + d, 4 + 3 * k + d
        args += ["-draw", f"rectangle {x},{y} {x + 14},{y + 18}"]
    if add:
        args += ["-stroke", GREEN, "-strokewidth", "3",
                 "-draw", f"line {22 + d},{16 + d} {22 + d},{28 + d}", "-draw", f"line {16 + d},{22 + d} {28 + d},{22 + d}"]
    else:
        args += ["-stroke", RED, "-strokewidth", "3",
                 "-draw", f"line {17 + d},{17 + d} {27 + d},{27 + d}", "-draw", f"line {27 + d},{17 + d} {17 + d},{27 + d}"]
    run(args + ["-strip", path])


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "assets")
    os.makedirs(out, exist_ok=True)

    def at(name):
        return os.path.join(out, name)

    for pressed, suffix in ((False, ""), (True, "down")):
        arrow(at(f"graphleft{suffix}.png"), False, pressed)
        arrow(at(f"graphright{suffix}.png"), True, pressed)
        clear_all(at(f"clearall{suffix}.png"), pressed)
        sheets(at(f"addgs{suffix}.png"), True, pressed)
        sheets(at(f"removegs{suffix}.png"), False, pressed)
    magnifier(at("magnify.png"), True, False)
    magnifier(at("magnifydown.png"), False, True)


if __name__ == "__main__":
    main()
