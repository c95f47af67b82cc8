#!/usr/bin/env python3
"""Makes the main window's own pictures in assets/: the splash window's artwork, the home screen's
progress-chart frame and the program's icon.

Drawn with ImageMagick's `convert` (run directly, no shell) and the Liberation Sans Bold font of
fonts-liberation2, in the palette of the main menu: gunmetal plates, steel lettering, crude-oil
amber. Every shape comes from fixed numbers (the scattered drops from a seeded generator), so the
output is the same on every run.

  splashart.ppm      200 x 372   an oil field at sunset: a derrick blowing a gusher, a pumpjack,
                                 distant derricks on the horizon (the splash window's left picture)
  splashbanner.ppm   523 x 78    a riveted plate with the refinery skyline and the game's four trades
                                 (the splash window's bottom banner)
  progressframe.ppm  165 x 252   the plate framing the home screen's progress chart, captioned
  gusherton.png      256 x 256   the program's icon: a derrick and its gusher against a sunset
  gusherton.bmp      256 x 256   the same icon as a 32-bit bitmap with transparency (the windows' icon)

The three pictures seen while the program starts are opaque and kept as binary PPM (P6), which the
program reads by copying, with no decoder to run; the icon, with its rounded transparent corners,
is PNG for the desktop and an uncompressed bitmap for the program's windows.

Usage: python3 tools/make_shell_pictures.py [output folder, default assets/]
"""

import os
import random
import subprocess
import sys
import tempfile

FONT = "/usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf"

OIL = "#0c0907"
OIL_SHINE = "#3b2614"
SILHOUETTE = "#120e0c"
PLATE_TOP = "#3a4149"
PLATE_BOTTOM = "#202429"
EDGE_LIGHT = "#66707b"
EDGE_DARK = "#0b0d10"
RIVET = "#14171b"
RIVET_SHINE = "#7c8691"
STEEL = "#c5cad0"
AMBER = "#ffae33"
AMBER_DEEP = "#b9812b"


# Every picture is written with 8 bits a channel (the gradients would otherwise give 16, which the
# program decodes several times slower at start-up) and without metadata or time stamps.
FINISH = ["-strip", "-depth", "8", "-define", "png:exclude-chunks=date,time"]
# The opaque pictures read at start-up: binary PPM, 8 bits a channel.
FINISH_RAW = ["-alpha", "off", "-strip", "-depth", "8"]


def run(args):
    subprocess.run(["convert"] + args, check=True)


def derrick(cx, base, top, base_half, top_half, levels, width, floor=8):
    """Draw commands for a lattice derrick: two legs, cross braces, the crown block and the floor."""
    cmds = [f"stroke {SILHOUETTE}", f"stroke-width {width}", "fill none"]
    cmds.append(f"line {cx - base_half},{base} {cx - top_half},{top}")
    cmds.append(f"line {cx + base_half},{base} {cx + top_half},{top}")
    ys = [base + (top - base) * k / levels for k in range(levels + 1)]

    def half(y):
        return base_half + (top_half - base_half) * (y - base) / (top - base)

    thin = max(1, width * 0.6)
    cmds.append(f"stroke-width {thin:.2f}")
    for k in range(levels):
        y0, y1 = ys[k], ys[k + 1]
        h0, h1 = half(y0), half(y1)
        cmds.append(f"line {cx - h0:.1f},{y0:.1f} {cx + h0:.1f},{y0:.1f}")
        cmds.append(f"line {cx - h0:.1f},{y0:.1f} {cx + h1:.1f},{y1:.1f}")
        cmds.append(f"line {cx + h0:.1f},{y0:.1f} {cx - h1:.1f},{y1:.1f}")
    cmds.append("stroke none")
    cmds.append(f"fill {SILHOUETTE}")
    cmds.append(f"rectangle {cx - top_half - 2},{top - 4} {cx + top_half + 2},{top + 1}")
    if floor > 0:
        cmds.append(f"rectangle {cx - base_half - floor},{base} {cx + base_half + floor},{base + 4}")
    return cmds


def gusher(cx, top, height, spread, seed, scale=1.0):
    """Draw commands for a column of crude shooting up from (cx, top) and raining down both sides."""
    rng = random.Random(seed)
    cmds = ["stroke none", f"fill {OIL}"]
    # The jet: a narrow column widening as it rises.
    cmds.append(
        f"polygon {cx - 2 * scale:.1f},{top} {cx - 5 * scale:.1f},{top - height * 0.55:.1f} "
        f"{cx - 9 * scale:.1f},{top - height:.1f} {cx + 9 * scale:.1f},{top - height:.1f} "
        f"{cx + 5 * scale:.1f},{top - height * 0.55:.1f} {cx + 2 * scale:.1f},{top}"
    )
    # The plume at the head of the jet.
    for _ in range(60):
        t = rng.random()
        x = cx + (rng.random() - 0.5) * spread * (0.4 + t)
        y = top - height - rng.random() * 18 * scale + t * 10 * scale
        r = (3 + rng.random() * 7) * scale
        cmds.append(f"circle {x:.1f},{y:.1f} {x + r:.1f},{y:.1f}")
    # Drops falling away on both sides along arcs.
    for side in (-1, 1):
        for k in range(34):
            t = k / 33
            x = cx + side * (spread * 0.35 + t * spread * 0.9) + (rng.random() - 0.5) * 6 * scale
            y = top - height + (t * t) * height * 1.1 + (rng.random() - 0.5) * 8 * scale
            r = (1.0 + rng.random() * 2.4) * scale
            cmds.append(f"circle {x:.1f},{y:.1f} {x + r:.1f},{y:.1f}")
    # A little brown shine on the jet.
    cmds.append(f"fill {OIL_SHINE}")
    for _ in range(10):
        x = cx + (rng.random() - 0.5) * 4 * scale
        y = top - rng.random() * height * 0.9
        r = (0.8 + rng.random()) * scale
        cmds.append(f"circle {x:.1f},{y:.1f} {x + r:.1f},{y:.1f}")
    return cmds


def pumpjack(x, ground, s):
    """Draw commands for a pumpjack silhouette standing on the ground at x (left edge), scale s."""
    c = SILHOUETTE
    return [
        "stroke none",
        f"fill {c}",
        # Base skid and the Samson post.
        f"rectangle {x},{ground - 4 * s} {x + 60 * s},{ground}",
        f"polygon {x + 26 * s},{ground - 4 * s} {x + 33 * s},{ground - 34 * s} {x + 36 * s},{ground - 34 * s} "
        f"{x + 44 * s},{ground - 4 * s} {x + 40 * s},{ground - 4 * s} {x + 34.5 * s},{ground - 28 * s} "
        f"{x + 30 * s},{ground - 4 * s}",
        # Walking beam, tilted, with the horse head at the left.
        f"polygon {x + 4 * s},{ground - 40 * s} {x + 58 * s},{ground - 31 * s} {x + 58 * s},{ground - 28 * s} "
        f"{x + 4 * s},{ground - 37 * s}",
        f"polygon {x + 1 * s},{ground - 44 * s} {x + 9 * s},{ground - 41 * s} {x + 8 * s},{ground - 30 * s} "
        f"{x + 2 * s},{ground - 31 * s}",
        # Polished rod down to the wellhead.
        f"rectangle {x + 3 * s},{ground - 31 * s} {x + 4.2 * s},{ground - 4 * s}",
        # Crank and counterweight at the right.
        f"circle {x + 52 * s},{ground - 14 * s} {x + 59 * s},{ground - 14 * s}",
        f"polygon {x + 51 * s},{ground - 30 * s} {x + 54 * s},{ground - 30 * s} {x + 54 * s},{ground - 14 * s} "
        f"{x + 51 * s},{ground - 14 * s}",
        f"rectangle {x + 46 * s},{ground - 12 * s} {x + 58 * s},{ground - 4 * s}",
    ]


def make_splash_art(out):
    w, h = 200, 372
    horizon = 262
    with tempfile.TemporaryDirectory() as tmp:
        sky = os.path.join(tmp, "sky.png")
        upper = horizon * 11 // 20
        run(["-size", f"{w}x{upper}", "gradient:#1a1233-#9c2b44", "-size", f"{w}x{horizon - upper}",
             "gradient:#9c2b44-#f7a02c", "-append", sky])
        glow = os.path.join(tmp, "glow.png")
        run(["-size", f"{w}x{h}", "xc:none", "-fill", "#ffd16680", "-draw", f"circle 128,{horizon} 128,{horizon - 70}",
             "-blur", "0x18", glow])
        cmds = []
        # The sun on the horizon and a few streaks of cloud.
        cmds += ["stroke none", "fill #ffe39a", f"circle 128,{horizon - 6} 128,{horizon - 36}"]
        cmds += ["fill #6b243a90", "roundrectangle 10,92 120,98 3,3", "roundrectangle 70,118 196,123 3,3",
                 "roundrectangle 24,150 92,154 2,2", "fill #f3a04a70", "roundrectangle 120,196 190,199 2,2",
                 "roundrectangle 20,214 84,217 2,2"]
        # Ground: the far plain, then the near field.
        cmds += [f"fill #2a1a16", f"rectangle 0,{horizon} {w},{h}"]
        cmds += [f"fill {SILHOUETTE}", f"polygon 0,{horizon + 40} 60,{horizon + 30} 130,{horizon + 36} 200,{horizon + 26} "
                 f"200,{h} 0,{h}"]
        # Distant derricks on the horizon.
        for cx, top in ((18, horizon - 34), (160, horizon - 28), (186, horizon - 22), (104, horizon - 20)):
            cmds += derrick(cx, horizon + 2, top, 6, 1.5, 3, 1, floor=0)
        # The pumpjack at work against the sun.
        cmds += pumpjack(112, horizon + 3, 1.05)
        # The derrick and its gusher.
        cmds += derrick(62, 336, 100, 32, 6, 8, 3)
        cmds += gusher(62, 96, 50, 70, seed=7)
        # Oil pooling round the derrick's floor.
        cmds += [f"fill {OIL}", "ellipse 62,342 50,8 0,360"]
        art = os.path.join(tmp, "art.png")
        run(["-size", f"{w}x{h}", "xc:#120e0c", sky, "-gravity", "north", "-composite", glow, "-composite",
             "-draw", " ".join(cmds), art])
        # A thin steel frame.
        run([art, "-fill", "none", "-stroke", "#3a4149", "-strokewidth", "1", "-draw", f"rectangle 0,0 {w - 1},{h - 1}",
             *FINISH_RAW, os.path.join(out, "splashart.ppm")])


def rivets(w, h, inset=6):
    cmds = []
    for x, y in ((inset, inset), (w - inset - 1, inset), (inset, h - inset - 1), (w - inset - 1, h - inset - 1)):
        cmds += [f"fill {RIVET}", f"circle {x},{y} {x + 2},{y}", f"fill {RIVET_SHINE}", f"point {x - 1},{y - 1}"]
    return cmds


def bevel(w, h):
    return ["fill none", f"stroke {EDGE_LIGHT}", f"line 0,0 {w - 1},0", f"line 0,0 0,{h - 1}", f"stroke {EDGE_DARK}",
            f"line 0,{h - 1} {w - 1},{h - 1}", f"line {w - 1},0 {w - 1},{h - 1}", "stroke none"]


def make_banner(out):
    w, h = 523, 78
    cmds = []
    # The refinery skyline at the foot of the plate: tanks, columns, a flare stack, derricks.
    base = h - 3
    skyline = "#15181c"
    cmds += ["stroke none", f"fill {skyline}"]
    for x, tw, th in ((14, 30, 14), (48, 22, 10), (452, 30, 14), (486, 18, 9)):
        cmds.append(f"roundrectangle {x},{base - th} {x + tw},{base} 3,3")
    for x, cw, ch in ((76, 7, 24), (87, 5, 18), (422, 6, 20), (432, 8, 26)):
        cmds.append(f"rectangle {x},{base - ch} {x + cw},{base}")
    cmds.append(f"rectangle 444,{base - 30} 447,{base}")
    cmds += [f"fill {AMBER}", f"ellipse 445.5,{base - 34} 2.5,4 0,360"]
    cmds += [f"fill {skyline}"]
    cmds.append(f"rectangle 0,{base - 3} {w},{base}")
    for cx in (104, 512):
        cmds += derrick(cx, base - 2, base - 30, 7, 2, 3, 1.5, floor=0)
    cmds = [c.replace(SILHOUETTE, skyline) for c in cmds]
    cmds += ["stroke none", f"fill {AMBER_DEEP}", f"rectangle 10,9 {w - 11},10"]
    cmds += rivets(w, h) + bevel(w, h)
    text = "SURVEY   \u2022   DRILL   \u2022   REFINE   \u2022   SELL"
    run(["-size", f"{w}x{h}", f"gradient:{PLATE_TOP}-{PLATE_BOTTOM}", "-draw", " ".join(cmds), "-font", FONT,
         "-pointsize", "15", "-fill", "#0b0d10", "-gravity", "center", "-annotate", "+1-6", text, "-fill", STEEL,
         "-annotate", "+0-7", text, *FINISH_RAW, os.path.join(out, "splashbanner.ppm")])


def make_progress_frame(out):
    w, h = 165, 252
    cmds = rivets(w, h, 5) + bevel(w, h)
    # The inset the chart sits in.
    cmds += [f"fill #0e1426", f"rectangle 2,28 {w - 3},{h - 5}", "fill none", f"stroke {EDGE_DARK}",
             f"line 1,27 {w - 2},27", f"line 1,27 1,{h - 4}", "stroke none"]
    cmds += [f"fill {AMBER_DEEP}", "rectangle 14,22 150,22"]
    run(["-size", f"{w}x{h}", f"gradient:{PLATE_TOP}-{PLATE_BOTTOM}", "-draw", " ".join(cmds), "-font", FONT,
         "-pointsize", "11", "-fill", AMBER, "-gravity", "north", "-annotate", "+0+6", "ROAD TO $1 BILLION", *FINISH_RAW,
         os.path.join(out, "progressframe.ppm")])


def make_icon(out):
    s = 256
    with tempfile.TemporaryDirectory() as tmp:
        sky = os.path.join(tmp, "sky.png")
        run(["-size", f"{s}x{s}", "gradient:#3a1b3f-#f2912b", sky])
        mask = os.path.join(tmp, "mask.png")
        run(["-size", f"{s}x{s}", "xc:black", "-fill", "white", "-draw", f"roundrectangle 8,8 {s - 9},{s - 9} 44,44", mask])
        cmds = ["stroke none", "fill #ffe39a", "circle 178,196 178,166"]
        cmds += [f"fill {SILHOUETTE}", f"rectangle 0,200 {s},{s}"]
        cmds += derrick(118, 214, 104, 44, 8, 5, 7)
        cmds += gusher(118, 98, 40, 96, seed=11, scale=1.7)
        cmds += [f"fill {OIL}", "ellipse 118,222 70,12 0,360"]
        art = os.path.join(tmp, "art.png")
        run([sky, "-draw", " ".join(cmds), art])
        run([art, mask, "-alpha", "off", "-compose", "CopyOpacity", "-composite", "-fill", "none", "-stroke",
             "#2a1a16", "-strokewidth", "3", "-draw", f"roundrectangle 8,8 {s - 9},{s - 9} 44,44", *FINISH,
             os.path.join(out, "gusherton.png")])
    # The same icon as an uncompressed 32-bit bitmap with its transparency (BMP version 5), which the
    # program sets as its windows' icon without a decoder to run; the PNG is the desktop's icon.
    run([os.path.join(out, "gusherton.png"), "-strip", os.path.join(out, "gusherton.bmp")])


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets")
    os.makedirs(out, exist_ok=True)
    make_splash_art(out)
    make_banner(out)
    make_progress_frame(out)
    make_icon(out)


if __name__ == "__main__":
    main()
