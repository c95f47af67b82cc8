#!/usr/bin/env python3
"""Makes the land-plot screen's pictures in assets/: the six county backgrounds and the check mark.

Drawn with ImageMagick's `convert` (run directly, no shell). Each county background is a dark, hazy
landscape of its own colouring: a seeded plasma field (so every run gives the same picture), grey,
blurred and mapped onto two earth colours as rolling land, a dusk sky band at the top, and a darkening towards the bottom, so the screen's
light lettering reads over it.

  county<n>.jpg    640 x 444, n = 1 to 6
  checkmark.png    22 x 32, the amber tick beside the chosen map type and selection mode

Usage: python3 tools/make_land_pictures.py [output folder, default assets/]
"""

import os
import subprocess
import sys

WIDTH, HEIGHT = 640, 444

# Per county: the plasma's two colours and the sky's tint.
COUNTIES = [
    ("#3d3420", "#1e2a1a", "#4a3a2a"),  # dry grassland
    ("#2e3a22", "#1a2230", "#3a3440"),  # hill pasture
    ("#403024", "#20241c", "#4a3626"),  # red earth
    ("#30382a", "#2a2418", "#3c3a30"),  # river bottoms
    ("#3a3428", "#1c2428", "#3a3038"),  # limestone hills
    ("#2c3426", "#2c2018", "#40342a"),  # prairie
]


def run(args):
    subprocess.run(["convert", *args], check=True)


def county(path, index):
    land_a, land_b, sky = COUNTIES[index]
    run([
        "-size", f"{WIDTH}x{HEIGHT}", "-seed", str(1000 + index), "plasma:gray50-gray50",
        "-colorspace", "gray", "-blur", "0x5", "-auto-level", "-colorspace", "sRGB", "-type", "TrueColor",
        "+level-colors", f"{land_b},{land_a}",
        # The sky: a band of dusk at the top fading into the land.
        "(", "-size", f"{WIDTH}x120", f"gradient:{sky}-none", ")", "-gravity", "north", "-composite",
        # Darker towards the bottom, where the figures stand.
        "(", "-size", f"{WIDTH}x{HEIGHT}", "gradient:#00000000-#000000c0", ")", "-composite",
        "-modulate", "100,90",
        "-strip", "-quality", "88", "-sampling-factor", "4:2:0", path,
    ])


def checkmark(path):
    run([
        "-size", "22x32", "xc:none",
        "-stroke", "#3a2200", "-strokewidth", "5", "-fill", "none",
        "-draw", "polyline 4,19 9,25 19,9",
        "-stroke", "#ffc15e", "-strokewidth", "3",
        "-draw", "polyline 4,19 9,25 19,9",
        "-strip", f"PNG32:{path}",
    ])


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "assets")
    os.makedirs(out, exist_ok=True)
    for n in range(6):
        county(os.path.join(out, f"county{n + 1}.jpg"), n)
    checkmark(os.path.join(out, "checkmark.png"))


if __name__ == "__main__":
    main()
