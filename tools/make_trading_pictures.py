#!/usr/bin/env python3
"""Makes the frames of the trading screens' trend charts in assets/: one riveted gunmetal plate per
chart, in the palette of the main window's pictures (tools/make_shell_pictures.py), with a dark inset
the chart lies in and its caption in small amber letters along the top rim; and the bank's two loan
arrows, green on a bevelled plate, each raised and pressed (the plate sunk, the arrow a pixel down and
right).

Drawn with ImageMagick's `convert` (run directly, no shell) and the Liberation Sans Bold font of
fonts-liberation2; the same on every run.

  trendframe1.png  628 x 126   Sell Products: the market prices of the five products (MSChart1)
  trendframe2.png  628 x 126   Refine Products: the refining costs of the five products (MSChart2)
  trendframe3.png  628 x 126   Import / Export: the import and export prices of crude (MSChart3)
  trendframe4.png  628 x 126   Buy / Sell Refineries: a refinery's cost and price (MSChart4)
  trendframe5.png  628 x 126   Buy / Sell Storage Units: a storage unit's cost and price (MSChart5)
  trendframe7.png  628 x 126   Visit Bank: the prime interest rate (MSChart7)
  loanleft.png, loanleftdown.png      18 x 25   the bank's previous-loan arrow, raised / pressed
  loanright.png, loanrightdown.png    18 x 25   the bank's next-loan arrow, raised / pressed

Usage: python3 tools/make_trading_pictures.py [output folder, default assets/]
"""

import os
import subprocess
import sys

FONT = "/usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf"
PLATE_TOP = "#3a4149"
PLATE_BOTTOM = "#202429"
EDGE_LIGHT = "#66707b"
EDGE_DARK = "#0b0d10"
RIVET = "#14171b"
RIVET_SHINE = "#7c8691"
INSET = "#0e1426"
AMBER = "#ffae33"

W, H = 628, 126
# The chart lies at 5, 2 of the frame, 617 x 122.
CHART = (5, 2, 5 + 617 - 1, 2 + 122 - 1)

FRAMES = {
    1: "PRODUCT PRICES",
    2: "REFINING COSTS",
    3: "CRUDE PRICES",
    4: "REFINERY PRICES",
    5: "STORAGE UNIT PRICES",
    7: "PRIME RATE",
}


def frame(out, number, caption):
    x0, y0, x1, y1 = CHART
    cmds = ["stroke none", f"fill {INSET}", f"rectangle {x0 - 1},{y0 - 1} {x1 + 1},{y1 + 1}"]
    for x, y in ((2, 2), (W - 3, 2), (2, H - 3), (W - 3, H - 3)):
        cmds += [f"fill {RIVET}", f"circle {x},{y} {x + 1},{y}", f"fill {RIVET_SHINE}", f"point {x},{y - 1}"]
    cmds += ["fill none", f"stroke {EDGE_LIGHT}", f"line 0,0 {W - 1},0", f"line 0,0 0,{H - 1}", f"stroke {EDGE_DARK}",
             f"line 0,{H - 1} {W - 1},{H - 1}", f"line {W - 1},0 {W - 1},{H - 1}"]
    subprocess.run(["convert", "-size", f"{W}x{H}", f"gradient:{PLATE_TOP}-{PLATE_BOTTOM}", "-draw", " ".join(cmds),
                    "-font", FONT, "-pointsize", "8", "-fill", AMBER, "-gravity", "northeast", "-annotate", "+10+4",
                    caption, "-strip", os.path.join(out, f"trendframe{number}.png")], check=True)


PLATE_SUNK_TOP = "#1c2025"
PLATE_SUNK_BOTTOM = "#2c3238"
GREEN = "#5fd35f"
GREEN_DEEP = "#2f8a2f"


def loan_arrow(path, right, pressed):
    """An 18 x 25 bevelled plate with a green arrow pointing left or right."""
    top, bottom = (PLATE_SUNK_TOP, PLATE_SUNK_BOTTOM) if pressed else (PLATE_TOP, PLATE_BOTTOM)
    light, dark = (EDGE_DARK, EDGE_LIGHT) if pressed else (EDGE_LIGHT, EDGE_DARK)
    d = 1 if pressed else 0
    points = [(5, 5), (13, 12), (5, 19)] if right else [(12, 5), (4, 12), (12, 19)]
    polygon = " ".join(f"{x + d},{y + d}" for x, y in points)
    subprocess.run(["convert", "-size", "18x25", f"gradient:{top}-{bottom}", "-fill", "none", "-stroke", light,
                    "-draw", "line 0,0 17,0", "-draw", "line 0,0 0,24", "-stroke", dark, "-draw", "line 0,24 17,24",
                    "-draw", "line 17,0 17,24", "-stroke", GREEN_DEEP, "-fill", GREEN, "-draw", f"polygon {polygon}",
                    "-strip", path], check=True)


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "assets")
    for number, caption in FRAMES.items():
        frame(out, number, caption)
    for pressed, suffix in ((False, ""), (True, "down")):
        loan_arrow(os.path.join(out, f"loanleft{suffix}.png"), False, pressed)
        loan_arrow(os.path.join(out, f"loanright{suffix}.png"), True, pressed)


if __name__ == "__main__":
    main()
