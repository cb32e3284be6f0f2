#!/usr/bin/env python3
"""Draws the launcher's three icons and packs each into an .ico file.

Run by hand when the artwork changes (needs ImageMagick's `convert`); the build only uses the
app.ico, cs16.ico and cs2.ico checked in beside this script.

Each picture is described once in a 256-unit square and rendered separately for every size:
drawn at eight times the size as ImageMagick vector primitives (MVG) and averaged down, so
every size gets exact area anti-aliasing instead of a blurred resample of the large image.
Small sizes keep strokes at least a little over one pixel wide and leave out details that
would only turn into noise there.

    make_icons.py [--out DIR] [--keep-png DIR]
"""

import argparse
import math
import os
import struct
import subprocess
import sys
import tempfile

SIZES = (16, 24, 32, 48, 64, 128, 256)
SUPERSAMPLE = 8
HINT_MAX = 48
UNITS = 256.0

NAVY = "#1B2B4D"
SLATE = "#2D3D5C"
AMBER = "#F5921F"
DARK_BLUE = "#163C72"
WHITE = "#FFFFFF"
RIM = "#BCCADB"


# --- primitives, in units of the 256 square -------------------------------------------------
# Each is a tuple whose first item names it; `minpx` is the least a stroke's width or a disc's
# diameter may become, in pixels of the target size.

def disc(cx, cy, r, fill, minpx=1.0):
    return ("disc", cx, cy, r, fill, minpx)


def ring(cx, cy, r, width, color):
    return ("ring", cx, cy, r, width, color)


def slice_(cx, cy, r, x0, x1, fill):
    """The part of a disc between two vertical lines."""
    return ("slice", cx, cy, r, x0, x1, fill)


def stroke(points, width, color, minpx=1.25):
    return ("stroke", tuple(points), width, color, minpx)


def poly(points, fill):
    return ("poly", tuple(points), fill)


def moved(prims, dx, dy, k):
    """The primitives scaled by k about the origin and moved by (dx, dy)."""
    out = []
    for p in prims:
        kind = p[0]
        if kind == "disc":
            out.append((kind, p[1] * k + dx, p[2] * k + dy, p[3] * k, p[4], p[5]))
        elif kind == "ring":
            out.append((kind, p[1] * k + dx, p[2] * k + dy, p[3] * k, p[4] * k, p[5]))
        elif kind == "slice":
            out.append((kind, p[1] * k + dx, p[2] * k + dy, p[3] * k, p[4] * k + dx,
                        p[5] * k + dx, p[6]))
        elif kind == "stroke":
            pts = tuple((x * k + dx, y * k + dy) for x, y in p[1])
            out.append((kind, pts, p[2] * k, p[3], p[4]))
        elif kind == "poly":
            pts = tuple((x * k + dx, y * k + dy) for x, y in p[1])
            out.append((kind, pts, p[2]))
    return out


# --- pictures ---------------------------------------------------------------------------------

def pistol(hx, hy, length, color):
    """A pistol held at (hx, hy), pointing right: slide above the hand, grip below it."""
    L = length
    slide = poly([(hx - 0.16 * L, hy - 0.34 * L), (hx + 0.84 * L, hy - 0.34 * L),
                  (hx + 0.84 * L, hy - 0.04 * L), (hx - 0.16 * L, hy - 0.04 * L)], color)
    grip = poly([(hx - 0.16 * L, hy - 0.10 * L), (hx + 0.20 * L, hy - 0.10 * L),
                 (hx + 0.10 * L, hy + 0.42 * L), (hx - 0.24 * L, hy + 0.38 * L)], color)
    return [slide, grip]


def gunman(head, head_r, neck, hip, feet, shoulder, hand, width, gun, color, minpx=1.25):
    """A stick figure aiming a pistol to the right with both arms stretched out."""
    return [
        disc(head[0], head[1], head_r, color, minpx=3.5),  # a head, not a dot
        stroke([neck, hip], width * 1.25, color, minpx),
        stroke([feet[0], hip, feet[1]], width, color, minpx),
        stroke([shoulder, hand], width, color, minpx),
    ] + pistol(hand[0], hand[1], gun, color)


def cs16_picture(size):
    """Dark slate-blue silhouette, standing and aiming right, on nothing."""
    return gunman(head=(92, 46), head_r=25, neck=(90, 70), hip=(84, 160),
                  feet=((50, 238), (122, 238)), shoulder=(92, 98), hand=(186, 98),
                  width=22, gun=64, color=SLATE, minpx=1.5)


def cs2_picture(size, detail=True):
    """Amber-orange and dark blue disc split by a white band; a white figure leans out of it."""
    cx = cy = 128
    r = 124
    band0, band1 = 96, 122  # a little left of the centre
    prims = [
        disc(cx, cy, r, DARK_BLUE),
        slice_(cx, cy, r, cx - r, (band0 + band1) / 2, AMBER),
        slice_(cx, cy, r, band0, band1, WHITE),
    ]
    if not detail:
        return prims
    if size <= 24:
        # Head, body and arm only, heavier, so the figure still reads at a few pixels.
        return prims + [disc(152, 76, 26, WHITE, minpx=3.5), stroke([(112, 150), (146, 100)], 28, WHITE),
                        stroke([(146, 112), (200, 112)], 26, WHITE)] + pistol(200, 112, 40, WHITE)
    # Feet and hip stay inside the band: the figure steps out from behind it.
    return prims + gunman(head=(150, 72), head_r=19, neck=(144, 90), hip=(112, 180),
                          feet=((105, 238), (113, 238)), shoulder=(140, 110), hand=(196, 110),
                          width=17, gun=44, color=WHITE)


def app_picture(size):
    """White disc with a grey-blue rim; a navy figure aims at a small copy of the game emblem."""
    small = size <= 24
    prims = [disc(128, 128, 124, WHITE), ring(128, 128, 118, 12, RIM)]
    ex, ey, er = 180, 128, 52
    prims += moved(cs2_picture(size, detail=size >= 64), ex - er, ey - er, er / 128.0)
    if size >= 32:
        prims.append(ring(ex, ey, er + 1, 3, RIM))  # the band must not run into the disc
    prims += gunman(head=(62, 72), head_r=14 if not small else 18, neck=(62, 88), hip=(58, 152),
                    feet=((38, 196), (78, 196)), shoulder=(64, 102), hand=(104, 102),
                    width=12 if not small else 16, gun=26, color=NAVY, minpx=1.25)
    return prims


PICTURES = {"app": app_picture, "cs16": cs16_picture, "cs2": cs2_picture}


# --- rendering --------------------------------------------------------------------------------

def mvg(prims, size):
    """MVG text for the primitives on a canvas of size × SUPERSAMPLE pixels.

    Up to HINT_MAX pixels the shapes are snapped to the target's pixel grid: stroke widths
    become whole pixels and their centre lines sit where such a stroke covers whole pixels,
    so small sizes stay sharp instead of smearing each line over two half-grey pixels.
    """
    s = size / UNITS                    # target pixels per unit
    hint = size <= HINT_MAX

    def xy(x, y, off=None):
        """A point in canvas pixels; with an offset it is first snapped to the target grid."""
        tx, ty = x * s, y * s
        if hint and off is not None:
            tx, ty = round(tx - off) + off, round(ty - off) + off
        # Target pixel i covers [i, i + 1]; ImageMagick puts canvas pixel centres at whole
        # numbers, hence the half-pixel shift.
        return tx * SUPERSAMPLE - 0.5, ty * SUPERSAMPLE - 0.5

    def pt(x, y, off=None):
        return "{:.3f},{:.3f}".format(*xy(x, y, off))

    def line_width(w, minpx):
        t = max(w * s, minpx)
        return float(max(round(t), 1)) if hint else t

    def centre_offset(width):
        """Where a line of this width must be centred to cover whole pixels."""
        return 0.5 if int(width) % 2 else 0.0

    lines = [f"viewbox 0 0 {size * SUPERSAMPLE} {size * SUPERSAMPLE}"]
    for p in prims:
        kind = p[0]
        lines.append("push graphic-context")
        if kind == "disc":
            _, x, y, r, fill, minpx = p
            d = line_width(2 * r, minpx)
            px, py = xy(x, y, centre_offset(d))
            lines.append(f"fill '{fill}' stroke none circle {px:.3f},{py:.3f} "
                         f"{px + d / 2 * SUPERSAMPLE:.3f},{py:.3f}")
        elif kind == "ring":
            _, x, y, r, w, color = p
            lines.append(f"fill none stroke '{color}' stroke-width {w * s * SUPERSAMPLE:.3f} "
                         f"circle {pt(x, y)} {pt(x + r, y)}")
        elif kind == "slice":
            _, x, y, r, x0, x1, fill = p
            if hint:
                x0 = round(x0 * s) / s if x0 > x - r else x0
                x1 = round(x1 * s) / s if x1 < x + r else x1
            h0 = math.sqrt(max(r * r - (x0 - x) ** 2, 0.0))
            h1 = math.sqrt(max(r * r - (x1 - x) ** 2, 0.0))
            rk = f"{r * s * SUPERSAMPLE:.3f}"
            lines.append(f"fill '{fill}' stroke none path 'M {pt(x0, y - h0)} "
                         f"A {rk},{rk} 0 0,1 {pt(x1, y - h1)} L {pt(x1, y + h1)} "
                         f"A {rk},{rk} 0 0,1 {pt(x0, y + h0)} Z'")
        elif kind == "stroke":
            _, pts, w, color, minpx = p
            width = line_width(w, minpx)
            off = centre_offset(width)
            lines.append(f"fill none stroke '{color}' stroke-width {width * SUPERSAMPLE:.3f} "
                         "stroke-linecap round stroke-linejoin round "
                         "polyline " + " ".join(pt(x, y, off) for x, y in pts))
        elif kind == "poly":
            _, pts, fill = p
            lines.append(f"fill '{fill}' stroke none polygon "
                         + " ".join(pt(x, y, 0.0) for x, y in pts))
        lines.append("pop graphic-context")
    return "\n".join(lines)


def render_png(prims, size, path):
    canvas = size * SUPERSAMPLE
    subprocess.run(
        ["convert", "-size", f"{canvas}x{canvas}", "xc:none", "-draw", mvg(prims, size),
         # -scale averages whole blocks, weighting colour by alpha.
         "-scale", f"{size}x{size}", "-strip", "-define", "png:include-chunk=none",
         "-quality", "95", f"PNG32:{path}"],
        check=True)
    with open(path, "rb") as f:
        data = f.read()
    # IHDR: 8-bit depth, colour type 6 (RGBA).
    if data[:8] != b"\x89PNG\r\n\x1a\n" or data[12:16] != b"IHDR" or data[24:26] != b"\x08\x06":
        sys.exit(f"{path}: not an 8-bit RGBA PNG")
    if struct.unpack(">II", data[16:24]) != (size, size):
        sys.exit(f"{path}: wrong size")
    return data


def pack_ico(images):
    """An icon file: header, one 16-byte entry per image, then the images in the same order."""
    header = struct.pack("<HHH", 0, 1, len(images))
    offset = len(header) + 16 * len(images)
    entries, blobs = [], []
    for size, data in images:
        side = size if size < 256 else 0  # the width byte holds 256 as 0
        entries.append(struct.pack("<BBBBHHII", side, side, 0, 0, 0, 32, len(data), offset))
        blobs.append(data)
        offset += len(data)
    return header + b"".join(entries) + b"".join(blobs)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--out", default=here, help="folder for the .ico files")
    ap.add_argument("--keep-png", metavar="DIR", help="also keep every PNG here")
    args = ap.parse_args()

    with tempfile.TemporaryDirectory() as tmp:
        png_dir = args.keep_png or tmp
        os.makedirs(png_dir, exist_ok=True)
        for name, picture in PICTURES.items():
            images = []
            for size in SIZES:
                png = os.path.join(png_dir, f"{name}-{size}.png")
                images.append((size, render_png(picture(size), size, png)))
            ico = pack_ico(images)
            with open(os.path.join(args.out, f"{name}.ico"), "wb") as f:
                f.write(ico)
            print(f"{name}.ico: {len(ico)} bytes")


if __name__ == "__main__":
    main()
