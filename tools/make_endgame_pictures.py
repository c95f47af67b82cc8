#!/usr/bin/env python3
"""Makes the end-of-game window's pictures in assets/: the selector arrows and the bars' trough.

Drawn with ImageMagick's `convert` (run directly, no shell) in the palette of the main menu:
gunmetal plates with bevelled edges, steel arrows. Every shape comes from fixed numbers, so the
output is the same on every run. The bars themselves are drawn by the window, one 1 x 17 column at a
time, inside the trough's 228 x 17 well (3 pixels in from every edge).

  endprevup.png, endprevdn.png   18 x 25    previous arrow (pointing left), raised and pressed
  endnextup.png, endnextdn.png   18 x 25    next arrow (pointing right), raised and pressed
  bartrough.png                  234 x 23   the sunken trough behind one percentage bar

Usage: python3 tools/make_endgame_pictures.py [output folder, default assets/]
"""

import os
import subprocess
import sys

EDGE_LIGHT = "#66707b"
EDGE_DARK = "#0b0d10"
PNG = ["-strip", "-depth", "8", "-define", "png:exclude-chunks=date,time"]


def run(args):
    subprocess.run(["convert"] + args, check=True)


def arrow(path, pointing_left, pressed):
    w, h = 18, 25
    light, dark = (EDGE_DARK, EDGE_LIGHT) if pressed else (EDGE_LIGHT, EDGE_DARK)
    top, bottom = ("#181b1f", "#2b3036") if pressed else ("#3a4149", "#202429")
    fill, edge = ("#ffd48a", "#fff0c8") if pressed else ("#c5cad0", "#e4e8ec")
    s = 1 if pressed else 0
    if pointing_left:
        tri = f"polygon {4 + s},{12 + s} {13 + s},{5 + s} {13 + s},{19 + s}"
    else:
        tri = f"polygon {13 + s},{12 + s} {4 + s},{5 + s} {4 + s},{19 + s}"
    run(["-size", f"{w}x{h}", f"gradient:{top}-{bottom}",
         "-fill", "none", "-stroke", light, "-draw", f"line 0,0 {w - 1},0", "-draw", f"line 0,0 0,{h - 1}",
         "-stroke", dark, "-draw", f"line 0,{h - 1} {w - 1},{h - 1}", "-draw", f"line {w - 1},1 {w - 1},{h - 1}",
         "-stroke", edge, "-fill", fill, "-draw", tri] + PNG + [path])


def trough(path):
    w, h = 234, 23
    # A plate with a sunken well: the well 228 x 17 at (3, 3), dark along its top and left edges.
    run(["-size", f"{w}x{h}", "gradient:#3a4149-#202429",
         "-fill", "none", "-stroke", EDGE_LIGHT, "-draw", f"line 0,0 {w - 1},0", "-draw", f"line 0,0 0,{h - 1}",
         "-stroke", EDGE_DARK, "-draw", f"line 0,{h - 1} {w - 1},{h - 1}", "-draw", f"line {w - 1},1 {w - 1},{h - 1}",
         "-stroke", "none", "-fill", "#07080a", "-draw", "rectangle 3,3 230,19",
         "-stroke", "#000000", "-draw", "line 2,2 231,2", "-draw", "line 2,2 2,20",
         "-stroke", "#4d5560", "-draw", "line 3,20 231,20", "-draw", "line 231,3 231,20"] + PNG + [path])


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "assets")
    os.makedirs(out, exist_ok=True)
    for name, left in (("prev", True), ("next", False)):
        arrow(os.path.join(out, f"end{name}up.png"), left, pressed=False)
        arrow(os.path.join(out, f"end{name}dn.png"), left, pressed=True)
    trough(os.path.join(out, "bartrough.png"))
    print("end-of-game pictures written to", os.path.normpath(out))


if __name__ == "__main__":
    main()
