#!/usr/bin/env python3
"""Makes the game's pictures in assets/: the main menu and its ten buttons, and the message arrows.

Drawn with ImageMagick's `convert` (run directly, no shell) and the Liberation Sans Bold font of
fonts-liberation2. One palette for all: dark gunmetal plates with bevelled edges and rivets, light
steel lettering, and crude-oil amber for what is lit.

Main menu (200 x 440, button i on rows 44*i .. 44*i+43, a one-pixel groove under buttons 0 to 8):
  mainmenu.png            the whole menu in its normal look
  menubutton<i>.png       button i, normal look       (200 x 43; button 9: 200 x 44)
  menubutton<i>lit.png    button i, lit (raised) look, under the pointer
  menubutton<i>down.png   button i, pressed look
Message arrows (24 x 24; 1 = previous message, pointing left; 2 = next, pointing right):
  <n>arup.gif / <n>ardn.gif       raised / pressed, unlit (no message that way)
  <n>aruphi.gif / <n>ardnhi.gif   raised / pressed, lit

Usage: python3 tools/make_pictures.py [output folder, default assets/]
"""

import os
import subprocess
import sys
import tempfile

FONT = "/usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf"

CAPTIONS = [
    "Import / Export",
    "Refine Products",
    "Sell Products",
    "Land Plots / Oil Wells",
    "Buy / Sell Refineries",
    "Buy / Sell Storage Units",
    "Visit Bank",
    "Graphs",
    "Advance Turn",
    "Sell Out",
]

WIDTH = 200
ROW = 44

# The palette.
GROOVE = "#08090b"
EDGE_LIGHT = "#66707b"
EDGE_DARK = "#0b0d10"
RIVET = "#14171b"
RIVET_SHINE = "#7c8691"
LOOKS = {
    #          plate top   plate bottom  lettering   accent      glow line
    "normal": ("#3a4149", "#202429", "#c5cad0", "#6e5220", None),
    "lit": ("#48515b", "#2a3037", "#ffc15e", "#ffae33", "#b9812b"),
    "down": ("#181b1f", "#2b3036", "#e8a441", "#ffae33", "#7d5a22"),
}


def run(args):
    subprocess.run(["convert"] + args, check=True)


def button(path, caption, look, height):
    top, bottom, ink, accent, glow = LOOKS[look]
    pressed = look == "down"
    w, h = WIDTH - 1, height - 1
    light, dark = (EDGE_DARK, EDGE_LIGHT) if pressed else (EDGE_LIGHT, EDGE_DARK)
    shift = 1 if pressed else 0
    draw = [
        "-size", f"{WIDTH}x{height}", f"gradient:{top}-{bottom}",
        # the bevel: light from the top left, or from the bottom right when pressed in
        "-fill", "none", "-stroke", light, "-draw", f"line 0,0 {w},0", "-draw", f"line 0,0 0,{h}",
        "-stroke", dark, "-draw", f"line 0,{h} {w},{h}", "-draw", f"line {w},1 {w},{h}",
    ]
    if glow:
        draw += ["-stroke", glow, "-draw", f"rectangle 2,2 {w - 2},{h - 2}"]
    # four rivets
    for x, y in ((6, 6), (w - 6, 6), (6, h - 6), (w - 6, h - 6)):
        draw += ["-stroke", "none", "-fill", RIVET, "-draw", f"circle {x},{y} {x + 2},{y}",
                 "-fill", RIVET_SHINE, "-draw", f"point {x - 1 + shift},{y - 1 + shift}"]
    # the amber gauge bar and the caption, with a shadow under the letters
    mid = height // 2
    draw += ["-fill", accent, "-draw", f"rectangle {13 + shift},{mid - 9 + shift} {15 + shift},{mid + 8 + shift}",
             "-font", FONT, "-pointsize", "14", "-gravity", "West",
             "-fill", "#000000", "-annotate", f"+{25 + shift}+{1 + shift}", caption,
             "-fill", ink, "-annotate", f"+{24 + shift}+{shift}", caption,
             "-gravity", "NorthWest", "-strip", "-depth", "8", "-define", "png:exclude-chunks=date,time", path]
    run(draw)


def arrow(path, pointing_left, lit, pressed):
    size = 24
    light, dark = (EDGE_DARK, EDGE_LIGHT) if pressed else (EDGE_LIGHT, EDGE_DARK)
    top, bottom = ("#181b1f", "#2b3036") if pressed else ("#3a4149", "#202429")
    fill, edge = ("#ffae33", "#ffd48a") if lit else ("#59616a", "#737c86")
    s = 1 if pressed else 0
    if pointing_left:
        tri = f"polygon {6 + s},{12 + s} {16 + s},{5 + s} {16 + s},{19 + s}"
    else:
        tri = f"polygon {17 + s},{12 + s} {7 + s},{5 + s} {7 + s},{19 + s}"
    run(["-size", f"{size}x{size}", f"gradient:{top}-{bottom}",
         "-fill", "none", "-stroke", light, "-draw", f"line 0,0 {size - 1},0", "-draw", f"line 0,0 0,{size - 1}",
         "-stroke", dark, "-draw", f"line 0,{size - 1} {size - 1},{size - 1}",
         "-draw", f"line {size - 1},1 {size - 1},{size - 1}",
         "-stroke", edge, "-fill", fill, "-draw", tri,
         "-strip", "+dither", "-colors", "32", path])


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "assets")
    os.makedirs(out, exist_ok=True)

    for i, caption in enumerate(CAPTIONS):
        height = ROW if i == 9 else ROW - 1
        button(os.path.join(out, f"menubutton{i}.png"), caption, "normal", height)
        button(os.path.join(out, f"menubutton{i}lit.png"), caption, "lit", height)
        button(os.path.join(out, f"menubutton{i}down.png"), caption, "down", height)

    # The whole menu: the normal buttons stacked, each but the last over a groove.
    with tempfile.TemporaryDirectory() as tmp:
        groove = os.path.join(tmp, "groove.png")
        run(["-size", f"{WIDTH}x1", f"xc:{GROOVE}", groove])
        parts = []
        for i in range(10):
            parts.append(os.path.join(out, f"menubutton{i}.png"))
            if i < 9:
                parts.append(groove)
        run(parts + ["-append", "-strip", "-depth", "8", "-define", "png:exclude-chunks=date,time",
                     os.path.join(out, "mainmenu.png")])

    for n, left in ((1, True), (2, False)):
        for lit, suffix in ((False, ""), (True, "hi")):
            arrow(os.path.join(out, f"{n}arup{suffix}.gif"), left, lit, pressed=False)
            arrow(os.path.join(out, f"{n}ardn{suffix}.gif"), left, lit, pressed=True)

    print("pictures written to", os.path.normpath(out))


if __name__ == "__main__":
    main()
