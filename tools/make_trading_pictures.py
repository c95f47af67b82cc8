#!/usr/bin/env python3
"""Makes the frames of the trading screens' trend charts in assets/: one riveted gunmetal plate per
chart, in the palette of the main window's pictures (tools/make_shell_pictures.py), with a dark inset
the chart lies in and its caption in small amber letters along the top rim.

Drawn with ImageMagick's `convert` (run directly, no shell) and the Liberation Sans Bold font of
fonts-liberation2; the same on every run.

  trendframe1.png  628 x 126   Sell Products: the market prices of the five products (MSChart1)
  trendframe2.png  628 x 126   Refine Products: the refining costs of the five products (MSChart2)
  trendframe3.png  628 x 126   Import / Export: the import and export prices of crude (MSChart3)
  trendframe4.png  628 x 126   Buy / Sell Refineries: a refinery's cost and price (MSChart4)
  trendframe5.png  628 x 126   Buy / Sell Storage Units: a storage unit's cost and price (MSChart5)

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


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "assets")
    for number, caption in FRAMES.items():
        frame(out, number, caption)


if __name__ == "__main__":
    main()
