#!/usr/bin/env python3
"""Draws the abandoned building's pictures as SVG sources.

Each view is one function that draws the whole 480 x 320 scene in a given state. Full pictures
are written as they are; overlays are crops of the scene drawn in the overlay's state, so they
sit on the base picture without a seam. Run from anywhere:  python3 -B draw.py [view ...]
Writes assets/img/concreate/*.svg (and *.jpg.svg for JPEG pictures); `--overlays` prints the
overlay table that tools/assets/overlay_montage.py lays out.

The rectangles are those of game/scene/concreate/README.md.
"""
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.abspath(os.path.join(HERE, "..", "..", "..", ".."))
sys.path.insert(0, os.path.join(ROOT, "tools", "assets"))

from drawkit import (C, E, G, L, P, PATH, PL, R, T, Out, Rand, bilin, clip, defs, grad, lerp,  # noqa: E402
                     outline, qpoly, rot, stage_art)

OUTL = "#1c2124"        # this stage's outline: cold, nearly black
outline(OUTL)
pics = Out(os.path.dirname(HERE), "img/concreate/")
full, crop, save = pics.full, pics.crop, pics.save

# palette: cold greys, rust, stains, daylight
CON_DD = "#3f4549"
CON_D = "#5a6166"
CON = "#7b8388"
CON_L = "#979ea2"
CON_LL = "#b3b8bb"
FLOOR = "#61676b"
FLOOR_D = "#4b5155"
FLOOR_L = "#737a7e"
RUST = "#9a4a24"
RUST_D = "#63301a"
STEEL_L = "#8796a0"
STEEL_D = "#3b464c"
PAINT = "#4f7268"      # old green paint of the doors
PAINT_L = "#6a8f84"
PAINT_D = "#36514a"
DAY_L = "#fffbea"
WATER = "#33454d"
WATER_L = "#4f6670"
PAPER = "#ebe6d6"
PAPER_D = "#cdc6b0"
WOOD = "#8b6c4c"
WOOD_L = "#a88760"
WOOD_D = "#5e4630"
RED = "#b5362c"
RED_D = "#7d2019"
WHITE = "#eceae3"
IRON = "#3c4246"
IRON_L = "#646c72"
IRON_D = "#24292c"
BRASS = "#c9a04a"
BRASS_D = "#8b6a26"
CHALK = "#e8e4da"
INK = "#2b2f33"


# --- textures -------------------------------------------------------------------------------

def concrete(x, y, w, h, seed, tone=CON, holes=True, panel=(96, 64), shade=0.0):
    """A wall of bare concrete: formwork seams, tie holes, a few stains."""
    rnd = Rand(seed)
    out = [R(x, y, w, h, tone, None)]
    if shade:
        out.append(R(x, y, w, h, "#000", None, opacity=shade))
    pw, ph = panel
    j = y
    while j < y + h:
        out.append(L(x, j, x + w, j, CON_D, 0.8, opacity=0.45))
        j += ph
    i = x
    while i < x + w:
        out.append(L(i, y, i, y + h, CON_D, 0.8, opacity=0.35))
        i += pw
    if holes:
        j = y + ph / 4
        while j < y + h:
            i = x + pw / 4
            while i < x + w:
                out.append(C(i, j, 1.6, CON_D, None, opacity=0.6))
                out.append(C(i + pw / 2, j, 1.6, CON_D, None, opacity=0.6))
                i += pw
            j += ph / 2
    for _ in range(int(w * h / 40000) + 1):
        sx, sy = rnd.uniform(x, x + w), rnd.uniform(y, y + h * 0.5)
        sw, sh = rnd.uniform(12, 34), rnd.uniform(30, 100)
        out.append(stain(sx, sy, sw, sh))
    return "".join(out)


def stain(x, y, w, h, color="#23292c", op=0.15):
    """A water stain running down from (x, y), fading out at its foot."""
    d = (f"M{x:.1f},{y:.1f} C{x + w * 0.3:.1f},{y - h * 0.04:.1f} {x + w * 0.7:.1f},{y + h * 0.03:.1f} {x + w:.1f},{y:.1f} "
         f"C{x + w * 0.95:.1f},{y + h * 0.4:.1f} {x + w * 0.75:.1f},{y + h * 0.7:.1f} {x + w * 0.62:.1f},{y + h:.1f} "
         f"C{x + w * 0.5:.1f},{y + h * 0.8:.1f} {x + w * 0.38:.1f},{y + h * 0.9:.1f} {x + w * 0.3:.1f},{y + h * 0.75:.1f} "
         f"C{x + w * 0.15:.1f},{y + h * 0.5:.1f} {x + w * 0.05:.1f},{y + h * 0.3:.1f} {x:.1f},{y:.1f} Z")
    g = ('<linearGradient id="stg" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#23292c" stop-opacity="1"/>'
         '<stop offset="1" stop-color="#23292c" stop-opacity="0"/></linearGradient>')
    return defs(g) + PATH(d, "url(#stg)" if color == "#23292c" else color, None, opacity=op)


def rust_streak(x, y, w, h, op=0.55):
    return PATH(f"M{x - w / 2:.1f},{y:.1f} L{x + w / 2:.1f},{y:.1f} L{x + w * 0.15:.1f},{y + h:.1f} "
                f"L{x - w * 0.2:.1f},{y + h * 0.7:.1f} Z", RUST, None, opacity=op)


def crack(pts, sw=1.2, op=0.7):
    return PL(pts, CON_DD, sw, opacity=op)


def floor_slab(pts, seed, tone=FLOOR):
    """A concrete floor area (polygon pts) with a few cracks and damp patches."""
    rnd = Rand(seed)
    xs = [p[0] for p in pts]
    ys = [p[1] for p in pts]
    x0, x1, y0, y1 = min(xs), max(xs), min(ys), max(ys)
    out = [P(pts, tone, None)]
    for _ in range(3):
        cx, cy = rnd.uniform(x0, x1), rnd.uniform(y0 + (y1 - y0) * 0.3, y1)
        out.append(E(cx, cy, rnd.uniform(20, 50), rnd.uniform(4, 10), "#2d3336", None, opacity=0.18))
    for _ in range(2):
        cx, cy = rnd.uniform(x0, x1), rnd.uniform(y0, y1)
        p = [(cx, cy)]
        for _k in range(4):
            cx += rnd.uniform(-18, 18)
            cy += rnd.uniform(3, 10)
            p.append((cx, cy))
        out.append(crack(p, 1))
    return "".join(out)


def shadow(cx, cy, rx, ry, op=0.3):
    return E(cx, cy, rx, ry, "#000", None, opacity=op)


def rubble(x, y, w, seed, n=6, s=1.0):
    """Broken bits of concrete lying along a strip of floor from (x, y), w wide."""
    rnd = Rand(seed)
    out = []
    for _ in range(n):
        cx, cy = x + rnd.uniform(0, w), y + rnd.uniform(-4, 4) * s
        r = rnd.uniform(2.5, 6) * s
        pts = [(cx + r * math.cos(a) * rnd.uniform(0.6, 1.1), cy + r * 0.6 * math.sin(a) * rnd.uniform(0.6, 1.1))
               for a in (0.3, 1.4, 2.5, 3.5, 4.6, 5.6)]
        out.append(E(cx + r * 0.2, cy + r * 0.45, r * 1.1, r * 0.35, "#000", None, opacity=0.3))
        out.append(P(pts, CON_L if rnd.next() > 0.5 else CON, OUTL, 1))
    return "".join(out)


def puddle(cx, cy, rx, ry):
    return E(cx, cy, rx, ry, "#3b484f", None, opacity=0.55) + E(cx - rx * 0.2, cy - ry * 0.2, rx * 0.5, ry * 0.3, "#9fb4bd", None, opacity=0.25)


def day_beam(pts, op=0.22):
    return P(pts, DAY_L, None, opacity=op)


def bolt_heads(pts, r=1.6, fill=STEEL_D):
    return "".join(C(x, y, r, fill, None) for x, y in pts)


def pulley(cx, cy, r=6):
    return (R(cx - 2, cy - r - 8, 4, 8, STEEL_D, None) + C(cx, cy, r, STEEL_L, OUTL, 1.2)
            + C(cx, cy, r * 0.35, STEEL_D, None))


def string_line(pts, sw=2.2):
    """The string: a pale cord with a dark edge."""
    return PL(pts, "#3a3226", sw + 1.2) + PL(pts, "#d8c9a2", sw)


def string_loop(cx, cy, r=5):
    return C(cx, cy, r, "none", "#3a3226", 3.4) + C(cx, cy, r, "none", "#d8c9a2", 2.2)


def sag(x0, y0, x1, y1, depth, n=12):
    """Points of a cord hanging between two points."""
    return [(lerp(x0, x1, i / n), lerp(y0, y1, i / n) + depth * 4 * (i / n) * (1 - i / n)) for i in range(n + 1)]


def frayed_end(x, y):
    return "".join(L(x, y, x + dx, y + 5, "#d8c9a2", 1) for dx in (-2, -0.7, 0.7, 2))


# --- things that show in several views -------------------------------------------------------

def exit_sign(cx, cy, s=1.0):
    """The dead green exit sign over the exit door."""
    w, h = 46 * s, 16 * s
    fig = (C(cx - 12 * s, cy - 3.5 * s, 2 * s, "#dfe9dc", None)
           + PL([(cx - 15 * s, cy + 5 * s), (cx - 12 * s, cy), (cx - 8 * s, cy + 4 * s)], "#dfe9dc", 1.6 * s)
           + PL([(cx - 12 * s, cy), (cx - 13 * s, cy + 3 * s), (cx - 17 * s, cy + 2 * s)], "#dfe9dc", 1.4 * s))
    return (R(cx - w / 2, cy - h / 2, w, h, "#3f6b52", OUTL, 1.2 * s, rx=1.5 * s) + fig
            + R(cx - 5 * s, cy - 5 * s, 18 * s, 10 * s, "#dfe9dc", None, opacity=0.85)
            + PL([(cx - 1 * s, cy), (cx + 9 * s, cy)], "#3f6b52", 1.6 * s)
            + PL([(cx + 5 * s, cy - 3 * s), (cx + 9 * s, cy), (cx + 5 * s, cy + 3 * s)], "#3f6b52", 1.6 * s))


def steel_door(x, y, w, h, s=1.0, lever_down=False, dark=False):
    """The exit door: green-painted steel leaf in a frame, lever handle on the left."""
    fr = 5 * s
    out = [R(x - fr, y - fr, w + 2 * fr, h + fr, STEEL_D, OUTL, 1.5 * s),
           R(x, y, w, h, PAINT, OUTL, 1.5 * s),
           R(x + w * 0.12, y + h * 0.08, w * 0.76, h * 0.36, PAINT_L, PAINT_D, 1.2 * s, rx=1 * s, opacity=0.7),
           R(x + w * 0.12, y + h * 0.52, w * 0.76, h * 0.38, PAINT_L, PAINT_D, 1.2 * s, rx=1 * s, opacity=0.7)]
    # peeled paint and rust at the foot
    out.append(PATH(f"M{x + w * 0.55:.1f},{y + h:.1f} q{w * 0.1:.1f},{-h * 0.1:.1f} {w * 0.3:.1f},{-h * 0.04:.1f} l{w * 0.12:.1f},{h * 0.04:.1f} z",
                    RUST, None, opacity=0.8))
    out.append(rust_streak(x + w * 0.2, y + h * 0.55, w * 0.1, h * 0.3, 0.35))
    out.append(rust_streak(x + w * 0.78, y + h * 0.12, w * 0.06, h * 0.25, 0.3))
    # the lever handle on its plate, the lock's keyhole in the plate under the lever: the key
    # goes into the handle itself
    hx, hy = x + w * 0.14, y + h * 0.52
    out.append(R(hx - 5.5 * s, hy - 12 * s, 11 * s, 30 * s, STEEL_L, OUTL, 1.2 * s, rx=2.5 * s))
    ky = hy + 11 * s
    out.append(C(hx, ky, 3.4 * s, "#9aa6ac", OUTL, 1 * s) + C(hx, ky - 0.8 * s, 1.3 * s, IRON_D, None)
               + P([(hx - 0.7 * s, ky - 0.8 * s), (hx + 0.7 * s, ky - 0.8 * s), (hx + 1.2 * s, ky + 2.4 * s),
                    (hx - 1.2 * s, ky + 2.4 * s)], IRON_D, None))
    ang = 35 if lever_down else 0
    out.append(G(R(hx - 1 * s, hy - 3 * s, 22 * s, 6 * s, "#b9c3c8", OUTL, 1.2 * s, rx=3 * s)
                 + C(hx, hy, 4 * s, STEEL_L, OUTL, 1.2 * s), f"rotate({ang} {hx:.2f} {hy:.2f})"))
    if dark:
        out.append(R(x, y, w, h, "#000", None, opacity=0.15))
    return "".join(out)


def stepladder(x, base, s=1.0, top_y=None, lying=False):
    """An old wooden stepladder seen from the front, feet at y base, x its left foot. The same
    drawing is the item (upright, or lying folded in the big box) and the ladder set up."""
    h = 110 * s
    w = 46 * s
    topw = 24 * s
    ty = base - h if top_y is None else top_y
    cx = x + w / 2
    lt, rt = (cx - topw / 2, ty), (cx + topw / 2, ty)
    lf, rf = (x, base), (x + w, base)
    out = [] if lying else [shadow(cx, base + 1, w * 0.7, 4 * s, 0.35)]
    # rear legs behind
    out.append(L(cx - topw / 2 + 3 * s, ty + 4 * s, x + 10 * s, base - 4 * s, WOOD_D, 5 * s))
    out.append(L(cx + topw / 2 - 3 * s, ty + 4 * s, x + w - 10 * s, base - 4 * s, WOOD_D, 5 * s))
    for k in range(1, 5):
        t = k / 5
        a = (lerp(lt[0], lf[0], t), lerp(lt[1], lf[1], t))
        b = (lerp(rt[0], rf[0], t), lerp(rt[1], rf[1], t))
        out.append(R(a[0] - 1 * s, a[1] - 2.5 * s, b[0] - a[0] + 2 * s, 5 * s, WOOD_L, OUTL, 1.2 * s))
    out.append(L(*lt, *lf, OUTL, 7 * s))
    out.append(L(*lt, *lf, WOOD, 5 * s))
    out.append(L(*rt, *rf, OUTL, 7 * s))
    out.append(L(*rt, *rf, WOOD, 5 * s))
    out.append(R(lt[0] - 4 * s, ty - 5 * s, topw + 8 * s, 7 * s, WOOD_L, OUTL, 1.4 * s, rx=1.5 * s))
    return "".join(out)


# --- the four weights ------------------------------------------------------------------------
# Drawn in a 200 x 200 box (the item page's picture), standing with their feet at y 185; every
# other view places these drawings with place().

def place(body, x, y, s, rotate=0):
    """The 200-box drawing `body` with its point (100, 185) put at (x, y), scaled by s."""
    r = f" rotate({rotate})" if rotate else ""
    return G(body, f"translate({x:.2f} {y:.2f}){r} scale({s:.4f}) translate(-100 -185)")


def num_paint(x, y, n, size, fill=CHALK):
    return T(x, y, str(n), size, fill, weight="bold")


def cylinder(cx, top, bottom, rx, ry, fill, hi, dark):
    return (R(cx - rx, top, 2 * rx, bottom - top, fill, None)
            + E(cx, bottom, rx, ry, fill, None)
            + R(cx - rx * 0.72, top, rx * 0.22, bottom - top + ry * 0.5, hi, None, opacity=0.35)
            + R(cx + rx * 0.55, top, rx * 0.3, bottom - top + ry * 0.6, dark, None, opacity=0.35)
            + PATH(f"M{cx - rx:.1f},{top:.1f} L{cx - rx:.1f},{bottom:.1f} A{rx:.1f},{ry:.1f} 0 0 0 {cx + rx:.1f},{bottom:.1f} "
                   f"L{cx + rx:.1f},{top:.1f}", "none", OUTL, 2.5)
            + E(cx, top, rx, ry, hi, OUTL, 2.5))


COMPARTMENT_KEY = (102.2, 105.8, 0.34, -30)   # the small key in weight 1's compartment


def weight1(side="front", lid="shut", key=False):
    """Weight 1: a grey cylinder with a knob; on its back a lidded key compartment."""
    out = [shadow(100, 184, 70, 10, 0.3),
           cylinder(100, 70, 172, 64, 14, IRON_L, "#9aa3a9", IRON_D),
           cylinder(100, 50, 66, 22, 6, IRON_L, "#9aa3a9", IRON_D)]
    if side == "front":
        out.append(num_paint(100, 152, 1, 62))
        return "".join(out)
    # the back: a lid over the compartment (72..132 x 82..136)
    if lid == "shut":
        out.append(R(72, 82, 60, 54, "#737c82", OUTL, 2.2, rx=4))
        out.append(R(76, 86, 52, 46, "none", "#5a6166", 1.2, rx=3))
        for hy in (90, 128):
            out.append(R(68, hy - 5, 7, 10, STEEL_D, OUTL, 1.2, rx=1))
        out.append(PATH("M132,100 A9,9 0 0 0 132,118 Z", IRON_D, OUTL, 1.5))
        out.append(bolt_heads([(82, 92), (122, 92), (82, 126), (122, 126)], 1.8, "#4c5358"))
        return "".join(out)
    out.append(R(72, 82, 60, 54, IRON_D, OUTL, 2.2, rx=3))
    out.append(R(75, 85, 54, 48, "#2c3236", None, rx=2))    # the felt lining
    # the key's own bed in the lining: empty, it still shows what belongs there
    out.append(key_recess(*COMPARTMENT_KEY))
    if key:
        out.append(small_key(*COMPARTMENT_KEY))
    # the lid swung out to the left on its hinges
    out.append(P([(72, 82), (34, 70), (34, 150), (72, 136)], "#737c82", OUTL, 2.2))
    out.append(P([(66, 88), (39, 79), (39, 142), (66, 131)], "none", "#5a6166", 1.2))
    out.append(PATH("M34,102 A4,9 0 0 1 34,121 Z", IRON_D, OUTL, 1.2))
    for hy in (90, 128):
        out.append(R(68, hy - 5, 7, 10, STEEL_D, OUTL, 1.2, rx=1))
    return "".join(out)


def hook(x, y, open_=False):
    """Weight 2's hook on its base at (x, y)."""
    body = (PATH(f"M{x},{y} L{x},{y - 26} Q{x},{y - 44} {x - 14},{y - 44} Q{x - 26},{y - 44} {x - 26},{y - 32} "
                 f"L{x - 26},{y - 28}", "none", OUTL, 7)
            + PATH(f"M{x},{y} L{x},{y - 26} Q{x},{y - 44} {x - 14},{y - 44} Q{x - 26},{y - 44} {x - 26},{y - 32} "
                   f"L{x - 26},{y - 28}", "none", STEEL_L, 4.2)
            + C(x - 26, y - 27, 2.4, STEEL_L, OUTL, 1.2))
    base = R(x - 8, y - 4, 16, 8, STEEL_D, OUTL, 1.5, rx=2)
    if open_:
        body = G(body, f"rotate(38 {x} {y})")
    return body + base


def weight2(side="front", pressed=False):
    """Weight 2: the biggest, a pale tin block with a hook and a spring button on top."""
    out = [shadow(100, 184, 80, 10, 0.28),
           P([(32, 78), (168, 78), (174, 178), (26, 178)], "#c9ced1", OUTL, 2.5),
           P([(32, 78), (168, 78), (160, 64), (40, 64)], "#e1e4e6", OUTL, 2.5),
           R(36, 96, 10, 74, "#ffffff", None, opacity=0.35),
           R(150, 90, 14, 84, "#8e969b", None, opacity=0.4),
           L(30, 158, 170, 158, "#9aa2a7", 2)]
    out.append(bolt_heads([(40, 88), (160, 88), (38, 168), (162, 168)], 2, "#8e969b"))
    if side == "front":
        out.append(num_paint(86, 146, 2, 58, "#46505a"))
        # the spring button that lets the hook go
        out.append(R(116, 86, 34, 24, "#9aa2a7", OUTL, 1.6, rx=3))
        out.append(C(133, 98, 8 if not pressed else 6.5, RED if not pressed else RED_D, OUTL, 1.6))
        out.append(hook(136, 66, open_=pressed))
        return "".join(out)
    out.append(R(70, 104, 60, 34, "#b3b9bc", OUTL, 1.5, rx=3))
    out.append(L(78, 114, 122, 114, "#8e969b", 2) + L(78, 124, 112, 124, "#8e969b", 2))
    # the hook seen from behind: the same hook, mirrored
    out.append(G(hook(136, 66), "translate(200 0) scale(-1 1)"))
    return "".join(out)


def weight3(side="front"):
    """Weight 3: the heaviest and smallest, a black iron ball with a ring on top."""
    out = [shadow(100, 184, 54, 9, 0.35),
           C(100, 86, 16, "none", OUTL, 8), C(100, 86, 16, "none", IRON_L, 4.5),
           R(93, 100, 14, 14, IRON, OUTL, 1.5),
           PATH("M56,178 Q46,148 58,124 Q76,100 100,100 Q124,100 142,124 Q154,148 144,178 Z", IRON, OUTL, 2.5),
           PATH("M66,164 Q60,142 70,126 Q80,114 90,112", "none", "#6f777d", 5, opacity=0.7),
           num_paint(104, 162, 3, 46)]
    return "".join(out)


def weight4(side="front"):
    """Weight 4: a brass block with chamfered corners; on its back the not-equal sign."""
    out = [shadow(100, 184, 66, 9, 0.3),
           R(88, 54, 24, 16, BRASS_D, OUTL, 2, rx=3),
           P([(56, 70), (144, 70), (160, 90), (160, 172), (148, 180), (52, 180), (40, 172), (40, 90)], BRASS, OUTL, 2.5),
           P([(56, 70), (144, 70), (152, 80), (48, 80)], "#e3c06a", None),
           R(46, 90, 10, 80, "#f0d88e", None, opacity=0.4),
           R(146, 90, 10, 80, BRASS_D, None, opacity=0.45)]
    if side == "front":
        out.append(num_paint(100, 154, 4, 60, "#5b4412"))
    else:
        out.append(R(66, 96, 68, 60, "#b8903e", "#8b6a26", 1.5, rx=4))
        out.append(R(74, 108, 52, 8, "#5b4412", None, rx=2))
        out.append(R(74, 132, 52, 8, "#5b4412", None, rx=2))
        out.append(L(112, 100, 88, 152, "#5b4412", 8))
    return "".join(out)


WEIGHTS = {1: weight1, 2: weight2, 3: weight3, 4: weight4}


_ANTIQUE = []


def small_key(cx, cy, s=1.0, angle=-30):
    """The small key: the antique shop's brass key with the clover bow (its strip picture is the
    antique shop's), drawn by that shop's script so that the two stay one key; about 150 x 60 at
    s = 1, centred on (cx, cy) as it lies turned by `angle`."""
    if not _ANTIQUE:
        _ANTIQUE.append(stage_art("antique"))
    return G(_ANTIQUE[0].ornate_key(0, 0, 1), f"translate({cx:.2f} {cy:.2f}) scale({s:.4f}) rotate({angle})")


def key_recess(cx, cy, s=1.0, angle=-30):
    """The small key's bed in weight 1's compartment: the key's outline sunk into the felt."""
    f = defs('<filter id="keybed" x="-10%" y="-10%" width="120%" height="120%">'
             '<feMorphology in="SourceAlpha" operator="dilate" radius="1.2" result="lip"/>'
             '<feFlood flood-color="#4a5156"/><feComposite in2="lip" operator="in" result="rim"/>'
             '<feFlood flood-color="#0c0e0f"/><feComposite in2="SourceAlpha" operator="in" result="hole"/>'
             '<feMerge><feMergeNode in="rim"/><feMergeNode in="hole"/></feMerge></filter>')
    return f + G(small_key(cx, cy, s, angle), filter="url(#keybed)")


# --- the other items -------------------------------------------------------------------------

def ladder_lying(cx, cy, s, angle=0):
    """The stepladder folded, lying on its back with its top to the right, centred on (cx, cy),
    seen from above at a slant (its width foreshortened)."""
    body = G(stepladder(0, 0, s, lying=True), f"translate({-23 * s:.2f} {55 * s:.2f})")
    return G(body, f"translate({cx:.2f} {cy:.2f}) rotate({angle}) scale(1 0.5) rotate(90)")


def telescope(x0, y0, x1, y1, extended, s=1.0, back=False):
    """A brass and black telescope from its eyepiece (x0, y0) to its objective (x1, y1)."""
    ang = math.degrees(math.atan2(y1 - y0, x1 - x0))
    ln = math.hypot(x1 - x0, y1 - y0)
    out = []
    if extended:
        secs = [(0.0, 0.3, 7), (0.28, 0.58, 9), (0.56, 1.0, 12)]
    else:
        secs = [(0.0, 0.14, 7), (0.12, 0.26, 9), (0.24, 1.0, 12)]
    for a, b, r in secs:
        rr = r * s
        out.append(R(a * ln, -rr, (b - a) * ln, 2 * rr, "#2e3439", OUTL, 1.6, rx=2))
        out.append(R(a * ln + 1, -rr + 2 * s, (b - a) * ln - 2, 2.5 * s, "#6d767c", None, opacity=0.8))
        out.append(R(b * ln - 5 * s, -rr - 1, 5 * s, 2 * rr + 2, BRASS, OUTL, 1.4))
    out.append(R(ln - 2, -14 * s, 6 * s, 28 * s, BRASS, OUTL, 1.6, rx=2))      # the objective's ring
    out.append(R(-5 * s, -5 * s, 7 * s, 10 * s, BRASS_D, OUTL, 1.4, rx=1.5))   # the eyepiece
    if back:
        # the other side: plain tubes, only a few scratches (nothing on it works)
        for a, b in ((0.62, 0.7), (0.8, 0.86), (0.36, 0.41)):
            out.append(L(a * ln, -3 * s, b * ln, -5 * s, "#7b858b", 0.9, opacity=0.7))
    return G("".join(out), f"translate({x0:.2f} {y0:.2f}) rotate({ang:.2f})")


def ruler_band(length, h, start=0, every=10, numbers=True, hinge=None, shade=True):
    """A folding wooden rule along x from 0 to length, band height h centred on y 0.
    Graduations `every` units apart, half marks between, the even ones numbered; `hinge`
    puts a brass joint at that x."""
    out = [R(0, -h / 2, length, h, "#e7c35a", OUTL, 1.6, rx=2)]
    if shade:
        out.append(R(0, h / 2 - 4, length, 4, "#b9922f", None, opacity=0.7))
    k = 0
    x = 4
    while x <= length - 3:
        even = k % 2 == 0
        out.append(L(x, -h / 2, x, -h / 2 + (h * 0.44 if even else h * 0.32), INK, 1.1 if even else 0.9))
        if every >= 8 and x + every / 2 < length - 3:
            out.append(L(x + every / 2, -h / 2, x + every / 2, -h / 2 + h * 0.16, INK, 0.7))
        if numbers and even:
            out.append(T(x, h / 2 - 4.5, str(start + k), max(5, min(h * 0.3, every * 0.85)), INK, weight="bold"))
        k += 1
        x += every
    if hinge is not None:
        out.append(C(hinge, 0, h * 0.28, BRASS, OUTL, 1.4) + C(hinge, 0, h * 0.1, BRASS_D, None))
    return "".join(out)


def ruler(x0, y0, x1, y1, h, extended=False, numbers=True):
    """The rule lying from (x0, y0) to (x1, y1); folded it is one leaf on top of the other."""
    ang = math.degrees(math.atan2(y1 - y0, x1 - x0))
    ln = math.hypot(x1 - x0, y1 - y0)
    every = ln / (48 if extended else 25.3)
    if extended:
        body = ruler_band(ln, h, every=every, numbers=numbers, hinge=ln / 2)
    else:
        body = (G(ruler_band(ln, h, every=every, numbers=False, shade=False), f"translate({h * 0.12:.2f} {h * 0.3:.2f})")
                + ruler_band(ln, h, every=every, numbers=numbers, hinge=ln - h * 0.4))
    return G(body, f"translate({x0:.2f} {y0:.2f}) rotate({ang:.2f})")


def scissors(cx, cy, s=1.0, angle=0, open_deg=14):
    """Scissors with red handles, pointing right; about 100 long at s = 1."""
    def half(a, up):
        k = -1 if up else 1
        blade = P([(0, -3 * s * k), (58 * s, -1.2 * s * k), (64 * s, 0.5 * s * k), (0, 4 * s * k)], "#d3d8dc", OUTL, 1.6)
        ring = (E(-20 * s, 2 * s * k, 13 * s, 9 * s, "none", OUTL, 8 * s)
                + E(-20 * s, 2 * s * k, 13 * s, 9 * s, "none", RED, 5.6 * s)
                + L(-8 * s, 1 * s * k, 0, 0, OUTL, 6 * s) + L(-8 * s, 1 * s * k, 0, 0, RED, 4 * s))
        return G(ring + blade, f"rotate({a})")
    body = half(-open_deg / 2, True) + half(open_deg / 2, False) + C(0, 0, 3 * s, STEEL_D, OUTL, 1.2)
    return G(body, f"translate({cx:.2f} {cy:.2f}) rotate({angle})")


def string_coil(cx, cy, s=1.0):
    """The string taken loose: a few loose coils and the loop at its end."""
    out = []
    for k, (rx, ry, dx) in enumerate(((40, 30, 0), (34, 26, 6), (44, 28, -4))):
        out.append(E(cx + dx * s, cy + k * 3 * s, rx * s, ry * s, "none", "#3a3226", 5.4 * s))
        out.append(E(cx + dx * s, cy + k * 3 * s, rx * s, ry * s, "none", "#d8c9a2", 3.4 * s))
    tail = [(cx + 40 * s, cy + 10 * s), (cx + 58 * s, cy + 30 * s), (cx + 62 * s, cy + 52 * s)]
    out.append(PL(tail, "#3a3226", 5.4 * s) + PL(tail, "#d8c9a2", 3.4 * s))
    out.append(C(cx + 62 * s, cy + 60 * s, 8 * s, "none", "#3a3226", 5.4 * s)
               + C(cx + 62 * s, cy + 60 * s, 8 * s, "none", "#d8c9a2", 3.4 * s))
    tail2 = [(cx - 40 * s, cy - 4 * s), (cx - 58 * s, cy - 24 * s), (cx - 60 * s, cy - 44 * s)]
    out.append(PL(tail2, "#3a3226", 5.4 * s) + PL(tail2, "#d8c9a2", 3.4 * s))
    out.append(frayed_end(cx - 60 * s, cy - 46 * s))
    return "".join(out)


def exit_key(cx, cy, s=1.0, angle=0):
    """The exit key: a long steel key with a red tag."""
    body = (L(-44 * s, -10 * s, -30 * s, -2 * s, "#3a3226", 2 * s)
            + P([(-70 * s, -24 * s), (-44 * s, -16 * s), (-48 * s, -2 * s), (-74 * s, -10 * s)], RED, OUTL, 1.6)
            + T(-59 * s, -9 * s, "EXIT", 7 * s, "#fff4ea", transform=f"rotate(17 {-59 * s:.1f} {-13 * s:.1f})")
            + C(-22 * s, 0, 14 * s, "#aab4ba", OUTL, 2) + C(-22 * s, 0, 6 * s, IRON_D, None)
            + R(-9 * s, -4 * s, 62 * s, 8 * s, "#aab4ba", OUTL, 1.8)
            + P([(34 * s, 3 * s), (52 * s, 3 * s), (52 * s, 16 * s), (46 * s, 16 * s), (46 * s, 10 * s), (41 * s, 10 * s),
                 (41 * s, 16 * s), (34 * s, 16 * s)], "#aab4ba", OUTL, 1.6)
            + L(-6 * s, -1.5 * s, 48 * s, -1.5 * s, "#6f7a80", 1.2))
    return G(body, f"translate({cx:.2f} {cy:.2f}) rotate({angle})")


# the memo: a slip with three windows to cut, and corner marks that match the white patch
MEMO_W, MEMO_H = 282, 97
GRID_COLS, GRID_ROWS = 10, 3
WINDOWS = ((0, 2, "H"), (1, 5, "→"), (2, 7, "L"))   # (row, column, what shows through)


def memo_cell(col, row):
    """Cell rectangle of the grid, in memo units (282 x 97)."""
    cw, ch = (MEMO_W - 20) / GRID_COLS, (MEMO_H - 16) / GRID_ROWS
    return 10 + col * cw, 8 + row * ch, cw, ch


def corner_marks(w, h, s=1.0):
    m = 11 * s
    return "".join(P(pts, RED, None) for pts in (
        [(2, 2), (2 + m, 2), (2, 2 + m)], [(w - 2, 2), (w - 2 - m, 2), (w - 2, 2 + m)],
        [(2, h - 2), (2 + m, h - 2), (2, h - 2 - m)], [(w - 2, h - 2), (w - 2 - m, h - 2), (w - 2, h - 2 - m)]))


def memo_slip(state, paper=PAPER):
    """The memo in memo units: 'open' (windows dashed, a scissors mark) or 'cut' (windows gone).
    Cut windows are left see-through."""
    holes = ""
    for row, col, _ in WINDOWS:
        x, y, w, h = memo_cell(col, row)
        holes += f" M{x + 3:.2f},{y + 3:.2f} h{w - 6:.2f} v{h - 6:.2f} h{-(w - 6):.2f} z"
    outline = f"M1,1 h{MEMO_W - 2} v{MEMO_H - 2} h{-(MEMO_W - 2)} z"
    if state == "cut":
        out = [PATH(outline + holes, paper, OUTL, 1.8, fill_rule="evenodd")]
    else:
        out = [PATH(outline, paper, OUTL, 1.8)]
    out.append(corner_marks(MEMO_W, MEMO_H))
    for row, col, _ in WINDOWS:
        x, y, w, h = memo_cell(col, row)
        if state == "open":
            out.append(R(x + 3, y + 3, w - 6, h - 6, "none", INK, 1.4, stroke_dasharray="4 3"))
        else:
            out.append(R(x + 3, y + 3, w - 6, h - 6, "none", PAPER_D, 1.2))
    if state == "open":
        out.append(scissors(44, 76, 0.42, -10, 30))
    # faint fold lines: it was folded in four; cut, they stop at the windows
    folds = (L(MEMO_W / 2, 2, MEMO_W / 2, MEMO_H - 2, PAPER_D, 1, opacity=0.8)
             + L(2, MEMO_H / 2, MEMO_W - 2, MEMO_H / 2, PAPER_D, 1, opacity=0.6))
    if state == "cut":
        folds = (defs(clip("slip", PATH(outline + holes, "#000", None, clip_rule="evenodd")))
                 + G(folds, clip_path="url(#slip)"))
    out.append(folds)
    return "".join(out)


def memo_folded(cx, cy, s=1.0, angle=0):
    """The memo folded in four: a small thick square of paper with a red corner showing."""
    w, h = MEMO_W / 4 * s, MEMO_H / 2 * s
    body = (R(-w / 2 + 3 * s, -h / 2 + 3 * s, w, h, PAPER_D, OUTL, 1.5)
            + R(-w / 2, -h / 2, w, h, PAPER, OUTL, 1.8)
            + P([(-w / 2 + 1, -h / 2 + 1), (-w / 2 + 11 * s, -h / 2 + 1), (-w / 2 + 1, -h / 2 + 11 * s)], RED, None)
            + L(-w / 2 + 4 * s, h / 2 - 6 * s, w / 2 - 6 * s, h / 2 - 6 * s, PAPER_D, 1.2))
    return G(body, f"translate({cx:.2f} {cy:.2f}) rotate({angle})")


# === the hub: main ===
# Back wall 175..330 x 20..258 with the exit door; the left wall (high door up at 78..162,
# drain and ladder at its foot) and the right wall (pulley, bank, big box) run off to the sides.

HUB_BACK = (175, 20, 330, 258)
HUB_DOOR = [(80, 27), (160, 38), (160, 105), (80, 117)]      # the high door in the hub
HUB_PULLEY = (346, 12)
HUB_RING = (121, 114)                                         # where the string holds the high door


def hub_room():
    x0, y0, x1, y1 = HUB_BACK
    out = [defs(grad("hubceil", [(0, "#3e4448"), (1, "#5b6266")]), grad("hubfloor", [(0, FLOOR_D), (1, FLOOR)]))]
    out.append(P([(0, 0), (480, 0), (x1, y0), (x0, y0)], "url(#hubceil)", None))
    out.append(concrete(x0, y0, x1 - x0, y1 - y0, 11, CON, panel=(78, 60)))
    # left wall and right wall: bare concrete, darker, with seams along the perspective
    out.append(P([(0, 0), (x0, y0), (x0, y1), (0, 310)], CON_D, None))
    out.append(P([(x1, y0), (480, 0), (480, 305), (x1, y1)], "#6b7277", None))
    for t in (0.3, 0.62):
        out.append(L(lerp(0, x0, t), lerp(0, y0, t), lerp(0, x0, t), lerp(310, y1, t), CON_DD, 0.8, opacity=0.5))
        out.append(L(lerp(480, x1, t), lerp(0, y0, t), lerp(480, x1, t), lerp(305, y1, t), CON_D, 0.8, opacity=0.5))
    for v in (0.33, 0.66):
        out.append(L(0, 310 * v, x0, lerp(y0, y1, v), CON_DD, 0.8, opacity=0.45))
        out.append(L(480, 305 * v, x1, lerp(y0, y1, v), CON_D, 0.8, opacity=0.45))
    out.append(stain(20, 40, 30, 120) + stain(120, 140, 20, 70) + stain(410, 30, 26, 110) + stain(360, 110, 16, 60))
    out.append(rust_streak(36, 150, 8, 60, 0.3) + rust_streak(452, 60, 8, 70, 0.3))
    out.append(crack([(190, 60), (200, 74), (196, 90), (208, 104)]) + crack([(300, 200), (292, 214), (298, 230)]))
    out.append(crack([(30, 200), (44, 214), (40, 236), (54, 250)]))
    out.append(P([(0, 310), (x0, y1), (x1, y1), (480, 305), (480, 320), (0, 320)], "url(#hubfloor)", None))
    out.append(floor_slab([(0, 310), (x0, y1), (x1, y1), (480, 305), (480, 320), (0, 320)], 7, "none")[len(P([(0, 0)], "none", None)):])
    out.append(L(0, 310, x0, y1, CON_DD, 1.5) + L(x0, y1, x1, y1, CON_DD, 1.5) + L(x1, y1, 480, 305, CON_DD, 1.5))
    out.append(L(x0, y0, x0, y1, CON_DD, 1.5, opacity=0.8) + L(x1, y0, x1, y1, CON_DD, 1.5, opacity=0.8))
    # the drain: a grating along the left wall's foot
    out.append(P([(8, 306), (150, 264), (156, 270), (14, 313)], IRON_D, OUTL, 1.2))
    for k in range(1, 14):
        t = k / 14
        out.append(L(lerp(8, 150, t), lerp(306, 264, t), lerp(14, 156, t), lerp(313, 270, t), IRON_L, 1.2))
    out.append(puddle(262, 288, 46, 7) + rubble(176, 262, 40, 3, 4) + rubble(300, 266, 24, 4, 3) + rubble(20, 306, 60, 5, 4))
    # a ceiling beam and a dead lamp
    out.append(P([(0, 0), (480, 0), (430, 6), (50, 6)], "#2f3538", None))
    out.append(L(252, 0, 252, 28, IRON_D, 1.5) + PATH("M240,28 L264,28 L258,36 L246,36 Z", "#3a4044", OUTL, 1.2))
    return "".join(out)


def high_door_leaf(q, s=1.0, rust=True):
    """The high door's steel leaf in the quad q (TL, TR, BR, BL): a rusty hatch hung at its top."""
    out = [P(q, "#6e5a46", OUTL, 1.5 * s),
           P(qpoly(q, 0.1, 0.14, 0.9, 0.84), "none", RUST_D, 1.1 * s)]
    for u in (0.2, 0.8):   # the top hinges
        out.append(P(qpoly(q, u - 0.07, -0.02, u + 0.07, 0.09), STEEL_D, OUTL, 1 * s))
    if rust:
        cx, cy = bilin(q, 0.45, 0.3)
        out.append(rust_streak(cx, cy, 12 * s, 34 * s, 0.5))
    out.append(P(qpoly(q, 0.36, 0.86, 0.64, 0.95), STEEL_L, OUTL, 1 * s))   # the pull at its foot
    return "".join(out)


def hub_high_door(open_):
    q = HUB_DOOR
    out = [P([(74, 22), (166, 34), (166, 109), (74, 122)], STEEL_D, OUTL, 1.5)]
    if not open_:
        out.append(high_door_leaf(q))
        out.append(C(*HUB_RING, 3, "none", STEEL_L, 1.6))
        return "".join(out)
    # swung up and out on its top hinges: the dark niche, the white patch deep inside
    out.append(P(q, "#20262a", OUTL, 1.5))
    out.append(P(qpoly(q, 0.28, 0.3, 0.72, 0.72), "#d9d6cb", None, opacity=0.5))
    out.append(P([(80, 27), (160, 38), (150, 14), (66, 0)], "#4f4136", OUTL, 1.5))
    out.append(P([(84, 24), (155, 34), (147, 17), (72, 4)], "#605043", None))
    out.append(C(110, 9, 3, "none", STEEL_L, 1.6))
    return "".join(out)


def hub_string(state):
    """The string: pulley in the far right corner, run along the wall tops to the high door."""
    px, py = HUB_PULLEY
    out = [pulley(px, py, 5), pulley(121, 8, 4)]
    top_run = [(px - 4, py), (176, 16), (125, 8)]
    out.append(string_line(top_run, 1.6))
    if state == "weighted":
        out.append(string_line([(121, 8), (110, 9)], 1.6))
    else:
        out.append(string_line([(121, 8), HUB_RING], 1.4))
    if state == "free":
        out.append(string_line([(px + 4, py), (px + 4, 158)], 1.8) + string_loop(px + 4, 163, 4))
    elif state == "weighted":
        out.append(string_line([(px + 4, py), (px + 4, 175)], 1.8) + string_loop(px + 4, 179, 4))
        out.append(place(weight2(), px - 3, 218, 0.3))
    else:
        out.append(string_line([(px + 4, py), (px + 4, 36)], 1.8) + frayed_end(px + 4, 36))
    return "".join(out)


def safe_keypad(x, y, w, h, cols=4):
    """The bank's keypad as it shows from afar: the display strip over four rows of keys (eight
    a row as close up, where there is room for them)."""
    out = [R(x, y, w, h, IRON, OUTL, 0.8, rx=1), R(x + w * 0.12, y + h * 0.1, w * 0.76, h * 0.18, "#7f9b8a", None, opacity=0.5)]
    pitch = 0.8 / cols
    for r_ in range(4):
        for c_ in range(cols):
            out.append(R(x + w * (0.12 + c_ * pitch), y + h * (0.38 + r_ * 0.15), w * pitch * 0.7, h * 0.1, CON_LL, None))
    return "".join(out)


def hub_bank():
    """The safe on the right wall, near the corner: the bank's keypad in the middle of its door,
    the handle at its left edge."""
    out = [shadow(362, 258, 34, 5, 0.35),
           P([(336, 186), (384, 180), (384, 262), (336, 256)], "#56646b", OUTL, 1.5),
           P([(384, 180), (392, 183), (392, 262), (384, 262)], STEEL_D, OUTL, 1.2),
           P([(340, 191), (380, 186), (380, 256), (340, 252)], "none", STEEL_D, 1.2),
           safe_keypad(353, 208, 15, 15), R(342, 210, 4, 14, STEEL_L, OUTL, 0.8)]
    return "".join(out)


def hub_big_box(lock):
    """The big box near the viewer on the right, its number lock at (434, 214)."""
    out = [shadow(440, 306, 60, 7, 0.4),
           P([(392, 160), (470, 150), (480, 152), (480, 156), (402, 166)], WOOD_D, OUTL, 1.2),
           P([(392, 166), (470, 156), (480, 158), (480, 240), (392, 246)], WOOD, OUTL, 1.5),
           P([(392, 246), (480, 240), (480, 306), (392, 300)], WOOD_D, OUTL, 1.5),
           L(392, 208, 480, 202, WOOD_D, 1.2), L(436, 244, 436, 302, OUTL, 1.2),
           # the lower part's two drawers, their pulls, the left one's keyhole
           P([(396, 250), (432, 247.5), (432, 297), (396, 296)], WOOD, OUTL, 1),
           P([(440, 247), (476, 244.5), (476, 299.5), (440, 298)], WOOD, OUTL, 1),
           R(407, 268.5, 14, 3.5, IRON_L, OUTL, 0.8, rx=1.5), R(451, 266.5, 14, 3.5, IRON_L, OUTL, 0.8, rx=1.5),
           C(414, 279, 1.6, BRASS, OUTL, 0.6),
           R(428, 186, 12, 20, STEEL_D, OUTL, 1.2)]
    if lock:
        out.append(R(429.3, 207, 10.5, 14, "#2f3539", OUTL, 1.2, rx=1.5))
        out.append(R(431, 210, 7, 4, CON_LL, None) + R(431, 215, 7, 4, CON_LL, None))
    return "".join(out)


def scene_main(open_=False, ladder=False, string=None, lock=True):
    string = string or ("weighted" if open_ else "free")
    out = [hub_room()]
    x0, y0, x1, y1 = HUB_BACK
    out.append(steel_door(205, 122, 80, 136, 0.9))
    out.append(exit_sign(309, 142, 0.65))   # beside the door's top, as close up
    out.append(hub_high_door(open_))
    if open_:
        out.append(day_beam([(128, 112), (160, 104), (300, 300), (216, 308)], 0.16))
    out.append(hub_bank())
    out.append(hub_big_box(lock))
    if ladder:
        out.append(stepladder(98, 282, 0.98, top_y=172))
    out.append(hub_string(string))
    return "".join(out)


def out_main():
    full("main.jpg", scene_main(lock=False))
    full("main_open.jpg", scene_main(open_=True, lock=False))
    crop("main_hasigo.jpg", scene_main(ladder=True, lock=False), 0, 162.5, 150, 124, on=["main.jpg", "main_open.jpg"])
    crop("main_rope_cut.jpg", scene_main(string="cut", lock=False), 318.5, 0, 51.5, 173, on=["main.jpg"])
    crop("main_key.jpg", scene_main(lock=True), 428.3, 206, 12.5, 17, on=["main.jpg", "main_open.jpg"])


# === the exit door: door ===

def outside_view(x, y, w, h):
    """What lies outside the exit door: daylight, sky, weeds over a broken yard."""
    out = [defs(grad("outsky", [(0, "#bcdcea"), (0.6, "#eef5ee"), (1, DAY_L)])),
           R(x, y, w, h, "url(#outsky)", None),
           C(x + w * 0.6, y + h * 0.3, h * 0.22, DAY_L, None, opacity=0.9),
           P([(x, y + h * 0.62), (x + w * 0.25, y + h * 0.56), (x + w * 0.5, y + h * 0.6), (x + w * 0.8, y + h * 0.54),
              (x + w, y + h * 0.58), (x + w, y + h), (x, y + h)], "#9fb59a", None),
           P([(x, y + h * 0.74), (x + w, y + h * 0.7), (x + w, y + h), (x, y + h)], "#c8c6b4", None)]
    for k in range(9):
        gx = x + w * (0.05 + 0.11 * k)
        out.append(PATH(f"M{gx:.1f},{y + h * 0.78:.1f} q-4,-14 2,-26 M{gx + 4:.1f},{y + h * 0.78:.1f} q6,-12 2,-22",
                        "none", "#6f8c5e", 2.5))
    return "".join(out)


def door_wall():
    return (concrete(0, 0, 480, 320, 21, CON, panel=(120, 80))
            + R(0, 296, 480, 24, FLOOR_D, None) + L(0, 296, 480, 296, CON_DD, 1.5)
            + stain(40, 10, 40, 160) + rust_streak(410, 200, 10, 80, 0.3))


def scene_door(lever_down=False):
    return door_wall() + steel_door(125, 20, 250, 340, 1.6, lever_down=lever_down) + exit_sign(428, 70, 1.3)


def scene_door_open(stage):
    out = [door_wall()]
    fx, fy, fw, fh = 125, 20, 250, 340
    out.append(R(fx - 8, fy - 8, fw + 16, fh, STEEL_D, OUTL, 2.4))
    if stage == 1:
        out.append(outside_view(fx, fy, fw, fh))
        # the leaf swung a little outwards on its right hinges: a bright gap on the handle side
        out.append(P([(fx + 46, fy - 4), (fx + fw, fy), (fx + fw, fy + fh), (fx + 46, fy + fh + 20)], PAINT, OUTL, 2))
        out.append(P([(fx + 70, fy + 26), (fx + fw - 26, fy + 30), (fx + fw - 26, fy + 140), (fx + 70, fy + 146)], PAINT_L, PAINT_D, 1.5, opacity=0.7))
        out.append(P([(fx, fy), (fx + 46, fy - 4), (fx + 46, fy + fh + 20), (fx, fy + fh)], DAY_L, None, opacity=0.35))
        out.append(day_beam([(fx, fy + 40), (fx + 46, fy + 30), (fx - 60, 320), (fx - 160, 320)], 0.3))
    elif stage == 2:
        out.append(outside_view(fx, fy, fw, fh))
        out.append(P([(fx + 170, fy - 30), (fx + fw, fy), (fx + fw, fy + fh), (fx + 170, fy + fh + 50)], PAINT, OUTL, 2))
        out.append(P([(fx + 184, fy + 10), (fx + fw - 14, fy + 30), (fx + fw - 14, fy + 140), (fx + 184, fy + 130)], PAINT_L, PAINT_D, 1.5, opacity=0.7))
        out.append(day_beam([(fx, fy + 40), (fx + 170, fy), (fx + 120, 320), (fx - 200, 320)], 0.35))
    return "".join(out) + exit_sign(428, 70, 1.3)


def out_door():
    full("door.jpg", scene_door())
    crop("door_hiku.jpg", scene_door(lever_down=True), 148, 166, 47.5, 61.5, on=["door.jpg"])
    full("door_open1.jpg", scene_door_open(1))
    full("door_open2.jpg", scene_door_open(2))
    # the clear zooms this one to three times its size about its centre: made at that size
    full("door_open3.jpg", outside_view(0, 0, 480, 320) + R(0, 0, 480, 320, DAY_L, None, opacity=0.25), zoom=3)


# === the right wall: right, right_himo ===

def wall_and_floor(seed, floor_y, tone=CON):
    return (concrete(0, 0, 480, floor_y, seed, tone)
            + floor_slab([(0, floor_y), (480, floor_y), (480, 320), (0, 320)], seed + 1)
            + L(0, floor_y, 480, floor_y, CON_DD, 1.6))


RIGHT_PULLEY = (108, 4)


def right_string(state):
    px, py = RIGHT_PULLEY
    out = [string_line([(0, 6), (px - 5, py + 1)], 1.8), pulley(px, py, 5)]
    if state == "free":
        out.append(string_line([(px + 4, py), (px + 4, 74)], 2) + string_loop(px + 4, 79, 4.5))
    elif state == "weighted":
        out.append(string_line([(px + 4, py), (px + 4, 104)], 2) + string_loop(px + 4, 109, 4.5))
        out.append(place(weight2(), px + 0.5, 172, 0.42))
    else:
        out.append(string_line([(px + 4, py), (px + 4, 28)], 2) + frayed_end(px + 4, 28))
    return "".join(out)


def small_safe(x, y, w, h, keypad=True):
    """The bank as it shows on the right wall: a grey safe on a plinth."""
    out = [shadow(x + w / 2, y + h + 2, w * 0.6, 6, 0.4),
           R(x, y, w, h, "#56646b", OUTL, 2, rx=3),
           R(x + 6, y + 6, w - 12, h - 22, "#62717a", STEEL_D, 1.5, rx=2),
           R(x - 3, y + h - 12, w + 6, 12, STEEL_D, OUTL, 1.5)]
    out.append(R(x + 14, y + h * 0.3, 8, h * 0.26, STEEL_L, OUTL, 1.2, rx=2))
    if keypad:
        kx, ky = x + w * 0.5, y + h * 0.46
        out.append(safe_keypad(kx - 18, ky - 17, 36, 36, cols=8))
    out.append(rust_streak(x + w * 0.7, y + h * 0.1, 8, h * 0.4, 0.3))
    return "".join(out)


def big_box_front(x, y, w, h_chest, h_lower, lock=True, lock_rect=None, tilt=0.0):
    """The big box as it shows from across the room: a wooden chest on a two-drawer base."""
    out = [shadow(x + w / 2, y + h_chest + h_lower + 2, w * 0.6, 7, 0.4)]
    lid_h = h_chest * 0.32
    out.append(R(x - 3, y, w + 6, lid_h, WOOD_L, OUTL, 2, rx=3))
    out.append(R(x, y + lid_h, w, h_chest - lid_h, WOOD, OUTL, 2))
    for k in (1, 2):
        out.append(L(x, y + lid_h + (h_chest - lid_h) * k / 3, x + w, y + lid_h + (h_chest - lid_h) * k / 3, WOOD_D, 1.2))
    for cx in (x + 10, x + w - 10):
        out.append(R(cx - 5, y + 2, 10, h_chest - 4, IRON, OUTL, 1.2))
    yl = y + h_chest
    out.append(R(x + 4, yl, w - 8, h_lower, WOOD_D, OUTL, 2))
    out.append(R(x + 10, yl + 8, w / 2 - 16, h_lower - 16, WOOD, OUTL, 1.5))
    out.append(R(x + w / 2 + 6, yl + 8, w / 2 - 16, h_lower - 16, WOOD, OUTL, 1.5))
    for px_ in (x + w / 4, x + 3 * w / 4):
        out.append(R(px_ - 9, yl + h_lower / 2 - 2.5, 18, 5, IRON_L, OUTL, 1, rx=2))
    out.append(C(x + w / 4, yl + h_lower / 2 + 9, 2, BRASS, OUTL, 0.8))     # the left drawer's keyhole
    # the hasp from the lid, and the number lock on it
    hx = x + w / 2
    out.append(R(hx - 6, y + lid_h - 4, 12, 20, STEEL_D, OUTL, 1.2))
    if lock and lock_rect:
        lx, ly, lw, lh = lock_rect
        out.append(R(lx + 1, ly + 1, lw - 2, lh - 2, "#2f3539", OUTL, 1.2, rx=2))
        for k in range(3):
            out.append(R(lx + 3 + k * (lw - 6) / 3, ly + lh * 0.3, (lw - 6) / 3 - 1.5, lh * 0.4, CON_LL, None))
    return "".join(out)


RIGHT_LOCK = (304, 170, 21, 19)


def scene_right(string="cut", lock=True):
    out = [wall_and_floor(31, 292)]
    out.append(L(18, 0, 18, 292, CON_DD, 1.5, opacity=0.7))       # the corner towards the exit door
    out.append(stain(140, 20, 30, 90) + stain(400, 10, 24, 70) + rust_streak(300, 40, 8, 50, 0.3))
    out.append(crack([(200, 30), (214, 46), (210, 64), (226, 82)]))
    out.append(rubble(24, 300, 70, 21, 5) + rubble(400, 304, 60, 22, 4) + puddle(300, 308, 40, 6))
    out.append(small_safe(112, 168, 110, 124))
    out.append(big_box_front(246, 92, 134, 108, 90, lock, RIGHT_LOCK))
    out.append(right_string(string))
    return "".join(out)


def out_right():
    full("right.jpg", scene_right("cut", lock=False))
    crop("right_omori.jpg", scene_right("weighted", lock=False), 48.5, 0, 138.5, 176.5, on=["right.jpg"])
    crop("right_himodayo.jpg", scene_right("free", lock=False), 60, 0, 66, 89, on=["right.jpg"])
    crop("right_key.jpg", scene_right("cut", lock=True), *RIGHT_LOCK, on=["right.jpg"])


HIMO_PULLEY = (236, 18)
HIMO_FREE_END = (244, 196)
HIMO_PULLED_END = (252, 254)
HIMO_W2 = 0.39


def scene_himo(string="free", weight=None, scissors_on=False):
    """The string close up. string: 'free', 'pulled' or 'cut'; weight: None, 'lifted', 'hanging'."""
    out = [concrete(0, 0, 480, 320, 41, CON_L, panel=(150, 100))]
    out.append(stain(330, 30, 40, 150) + rust_streak(150, 60, 10, 90, 0.3) + crack([(360, 200), (380, 220), (372, 250)]))
    # a bare drain pipe down the wall, held by two clamps (nothing on it to work)
    out.append(R(420, 0, 12, 320, "#6f777c", OUTL, 1.5) + R(412, 150, 28, 8, STEEL_D, OUTL, 1.2)
               + R(412, 262, 28, 8, STEEL_D, OUTL, 1.2) + rust_streak(426, 158, 8, 60, 0.35))
    out.append(crack([(60, 230), (80, 250), (70, 282), (90, 318)]) + stain(90, 120, 30, 100))
    px, py = HIMO_PULLEY
    out.append(R(px - 22, 0, 44, 10, STEEL_D, OUTL, 1.5) + R(px - 4, 8, 8, 10, STEEL_D, OUTL, 1.2))
    # the run over to the high door, along the wall's top to the left
    if string == "free":
        out.append(string_line(sag(px - 10, py, 0, 30, 12), 3))
    else:
        out.append(string_line([(px - 10, py), (0, 22)], 3))
    out.append(C(px, py, 12, STEEL_L, OUTL, 2) + C(px, py, 4, STEEL_D, None))
    if string == "free":
        out.append(string_line([(px + 8, py), HIMO_FREE_END], 3.2) + string_loop(HIMO_FREE_END[0], HIMO_FREE_END[1] + 7, 7))
    elif string == "pulled":
        out.append(string_line([(px + 8, py), HIMO_PULLED_END], 3.2) + string_loop(HIMO_PULLED_END[0], HIMO_PULLED_END[1] + 7, 7))
    else:
        out.append(string_line([(px + 8, py), (px + 9.5, 62)], 3.2) + G(frayed_end(0, 0), f"translate({px + 9.5} 62) scale(2)"))
    if weight == "lifted":
        ex, ey = HIMO_FREE_END
        out.append(place(weight2(), ex - 4, ey + 7 + 163 * HIMO_W2, HIMO_W2))
    elif weight == "hanging":
        ex, ey = HIMO_PULLED_END
        out.append(place(weight2(), ex - 4, ey + 7 + 163 * HIMO_W2 - 4, HIMO_W2))
    if scissors_on:
        out.append(scissors(300, 238, 0.75, -150, 10))
    return "".join(out)


def out_himo():
    full("right_himo.jpg", scene_himo("free"))
    crop("right_himo_hiku.jpg", scene_himo("pulled"), 0, 0, 277.5, 320, on=["right_himo.jpg"])
    crop("right_himo_omori_totyuu.jpg", scene_himo("free", "lifted"), 195.5, 182.5, 110, 85.5, on=["right_himo.jpg"])
    crop("right_himo_omori.jpg", scene_himo("pulled", "hanging"), 208, 250, 116, 69.5, on=["right_himo_hiku.jpg"])
    crop("right_himo_cut_totyuu.jpg", scene_himo("pulled", scissors_on=True), 219, 139.5, 164, 180.5,
         on=["right_himo_hiku.jpg"])
    crop("right_himo_cut.jpg", scene_himo("cut"), 202.5, 0, 154, 320, on=["right_himo.jpg", "right_himo_cut_totyuu.jpg"])


# === the left wall: left, left_door, left_door_bouennkyou ===

def left_high_door_foot(open_):
    """The high door's lower part at the top edge of the left wall's view."""
    out = [R(230, -10, 146, 50, STEEL_D, OUTL, 2)]
    if not open_:
        q = [(238, -60), (368, -60), (368, 34), (238, 34)]
        out.append(high_door_leaf(q, 1.2))
        out.append(string_line([(303, -10), (303, 26)], 1.8) + C(303, 29, 4, "none", STEEL_L, 2))
    else:
        out.append(R(238, -10, 130, 44, "#20262a", None))
        out.append(R(238, 26, 130, 8, "#3a4044", None))
        out.append(P([(238, -10), (368, -10), (372, 6), (234, 6)], "#4f4136", OUTL, 1.5))
        out.append(string_line([(303, -10), (303, 2)], 1.8))
    return "".join(out)


def drain_grating(pts, bars=14, frame=IRON_D):
    """A grating over a channel: a dark quad with bars across it (pts TL, TR, BR, BL)."""
    out = [P(pts, "#1d2326", OUTL, 1.5)]
    tl, tr, br, bl = pts
    for k in range(1, bars):
        t = k / bars
        out.append(L(lerp(tl[0], tr[0], t), lerp(tl[1], tr[1], t), lerp(bl[0], br[0], t), lerp(bl[1], br[1], t), IRON_L, 2.2))
    out.append(P(pts, "none", frame, 3))
    return "".join(out)


def scene_left(ladder=False, open_=False):
    out = [wall_and_floor(51, 236, CON)]
    out.append(L(462, 0, 462, 236, CON_DD, 1.5, opacity=0.7))      # the corner towards the exit door
    out.append(stain(60, 20, 30, 110) + stain(400, 60, 26, 90) + rust_streak(120, 120, 8, 60, 0.3))
    out.append(crack([(160, 150), (150, 170), (162, 190), (156, 214)]))
    out.append(drain_grating([(86, 246), (214, 246), (220, 276), (80, 276)]))
    out.append(rubble(10, 252, 60, 11, 5) + rubble(380, 250, 70, 12, 5) + puddle(150, 300, 50, 8))
    out.append(R(86, 240, 128, 6, CON_DD, None, opacity=0.5))
    out.append(left_high_door_foot(open_))
    if ladder:
        out.append(stepladder(252, 302, 2.2, top_y=62))
    return "".join(out)


def out_left():
    full("left.jpg", scene_left())
    full("left_hasigo.jpg", scene_left(ladder=True))
    crop("left_open.jpg", scene_left(open_=True), 236, 0, 133, 37.5, on=["left.jpg", "left_hasigo.jpg"])


def scene_left_door(open_=False, with_ruler=False):
    """The high door seen from the floor, far up the wall."""
    out = [concrete(0, 0, 480, 320, 61, CON, panel=(110, 74))]
    out.append(stain(60, 150, 30, 120) + stain(380, 120, 30, 120) + rust_streak(240, 200, 10, 90, 0.35))
    out.append(P([(150, 22), (330, 22), (338, 206), (142, 206)], STEEL_D, OUTL, 2))
    q = [(160, 32), (320, 32), (327, 198), (153, 198)]
    if not open_:
        if with_ruler:
            out.append(ruler(170, 24, 236, 18, 9, numbers=False))
        out.append(high_door_leaf(q, 1.8))
        out.append(string_line([(240, -10), (240, 182)], 2.2) + C(240, 186, 5, "none", STEEL_L, 2.4))
    else:
        out.append(P(q, "#1c2225", OUTL, 1.5))
        out.append(P(qpoly(q, 0.25, 0.3, 0.75, 0.95), "#c9c6bb", None, opacity=0.35))
        # the leaf's underside, swung up towards the viewer; the writing on it is too small here
        out.append(P([(160, 32), (320, 32), (356, -40), (124, -40)], "#5b4b3e", OUTL, 2))
        out.append(P([(176, 26), (304, 26), (330, -30), (150, -30)], "#6a5849", None))
        for x_ in (212, 236, 260):
            out.append(R(x_, 4, 12, 10, CHALK, None, opacity=0.35, rx=3))
        out.append(string_line([(240, -10), (240, 20)], 2.2))
    return "".join(out)


def out_left_door():
    full("left_door.jpg", scene_left_door())
    full("left_door_open.jpg", scene_left_door(open_=True))
    crop("item_monosasi_gamen.jpg", scene_left_door(with_ruler=True), 165, 10.5, 74, 21, on=["left_door.jpg"])
    out_peek_door()


def peek(body):
    """A round telescope view of body (a 480 x 320 scene), black all round."""
    cid = "peekc"
    return (R(0, 0, 480, 320, "#000", None) + defs(clip(cid, C(240, 160, 150, "#000", None)))
            + G(body, clip_path=f"url(#{cid})")
            + C(240, 160, 150, "none", "#000", 10, opacity=0.6) + C(240, 160, 146, "none", "#000", 4, opacity=0.3))


def leaf_writing(x, y, s, angle=0):
    """The writing on the high door's underside, in a box of 300 x 130 at (x, y): a sketch of
    the big box with its three windows, an arrow, and the number lock's answer."""
    out = []
    out.append(R(0, 30, 84, 64, "none", CHALK, 4))
    out.append(L(0, 50, 84, 50, CHALK, 3))
    out.append(R(28, 56, 28, 16, "none", CHALK, 3))
    for k in range(3):
        out.append(R(30.5 + k * 8.5, 59, 6.5, 10, "none", CHALK, 1.6))
    out.append(PL([(96, 62), (126, 62)], CHALK, 4))
    out.append(PL([(117, 53), (127, 62), (117, 71)], CHALK, 4))
    for k, d in enumerate("258"):
        out.append(T(160 + k * 52, 88, d, 70, CHALK))
    out.append(L(0, 112, 300, 118, CHALK, 2, opacity=0.6))
    return G("".join(out), f"translate({x:.2f} {y:.2f}) rotate({angle}) scale({s:.4f})")


def leaf_underside(pts, seed=3):
    """The high door's underside (rusty paint), filling pts."""
    return P(pts, "#5e4d40", OUTL, 2) + P(pts, "url(#lwg)", None) + defs(grad("lwg", [(0, "#7a6653"), (1, "#4f4136")]))


def out_peek_door():
    body = (R(0, 0, 480, 320, "#5e4d40", None) + defs(grad("lwg", [(0, "#7a6653"), (1, "#4f4136")]))
            + R(0, 0, 480, 320, "url(#lwg)", None)
            + rust_streak(140, 20, 26, 200, 0.5) + rust_streak(360, 10, 20, 220, 0.45)
            + leaf_writing(122, 100, 0.8, -3))
    full("left_door_nozoku.jpg", peek(body))


# === the high door from the ladder: left_door_ue, left_door_ue_angou ===

UE_FRAME = (104, 24, 376, 330)
UE_HINGE = [(114, 34), (366, 34)]
PATCH = (190, 168, 100, 92)          # the white patch as it shows through the open door
PATCH_FRAME = (99, 96)               # top-left of the memo-sized frame on the patch close-up
SYMBOLS = "ABCDEFGHIJKLMNOPQRSTUVWXYZ←↑→↓"


def patch_grid_symbol(row, col):
    for r_, c_, sym in WINDOWS:
        if (r_, c_) == (row, col):
            return sym
    rnd = Rand(1000 + row * 17 + col * 5)
    return SYMBOLS[int(rnd.next() * len(SYMBOLS)) % len(SYMBOLS)]


def patch_grid(x, y, s=1.0, faint=1.0):
    """The white patch's grid of letters and arrows, in the memo's frame, at (x, y), scale s."""
    out = [corner_marks(MEMO_W, MEMO_H)]
    for row in range(GRID_ROWS):
        for col in range(GRID_COLS):
            cx_, cy_, cw, ch = memo_cell(col, row)
            rnd = Rand(77 + row * 31 + col * 7)
            # the code's three stand square in their cells, whole inside the memo's windows
            code = any((r_, c_) == (row, col) for r_, c_, _ in WINDOWS)
            dx, turn = (0, 0) if code else (rnd.uniform(-1.5, 1.5), rnd.uniform(-6, 6))
            out.append(T(cx_ + cw / 2 + dx, cy_ + ch * 0.72, patch_grid_symbol(row, col), 17 if code else 19,
                         "#6d6a62", weight="bold", opacity=0.75 * faint,
                         transform=f"rotate({turn:.1f} {cx_ + cw / 2:.1f} {cy_ + ch / 2:.1f})"))
    return G("".join(out), f"translate({x:.2f} {y:.2f}) scale({s:.4f})")


def circle_mark(cx, cy, d, place_no, k=1.0):
    """A painted red circle d across, measured along the middle of its thin line, with a short
    tick across each end of its level diameter, where a rule is laid; under it its row of four
    dots, place_no filled, as the circle lock's sockets carry them. k sizes the line, the ticks
    and the dots (1 in the close-ups, where they must read at a glance), not the circle."""
    red = dict(opacity=0.95)
    out = [C(cx, cy, d / 2, "none", RED, 2.4 * k, **red)]
    for x in (cx - d / 2, cx + d / 2):
        out.append(L(x, cy - 7 * k, x, cy + 7 * k, RED, 1.8 * k, **red))
    r, gap = 5.5 * k, 17 * k
    dy = cy + d / 2 + 12 * k + r
    for j in range(4):
        fill = RED if j + 1 == place_no else "none"
        out.append(C(cx + (j - 1.5) * gap, dy, r, fill, RED, 2 * k, **red))
    return "".join(out)


def whitewash(seed):
    """The white patch: whitewash brushed straight onto the concrete of the niche's back wall,
    ragged at its edge, thin where the wall shows through, running down in drips; in the
    close-up's units (the patch round (240, 160))."""
    rnd = Rand(seed)
    pts = []
    n = 72
    for j in range(n):
        a = 2 * math.pi * j / n
        wob = 0.93 + 0.05 * math.sin(a * 5 + 1.3) + rnd.uniform(-0.025, 0.025)
        pts.append((240 + 190 * math.cos(a) * wob, 166 + 126 * math.sin(a) * wob))
    out = [P(pts, WHITE, None, opacity=0.94)]
    inside = []
    # brush strokes across it, and thin places where the grey comes through
    for j in range(7):
        y = 64 + j * 31 + rnd.uniform(-6, 6)
        inside.append(PATH(f"M{60 + rnd.uniform(-20, 20):.1f},{y:.1f} q170,{rnd.uniform(-8, 8):.1f} 360,{rnd.uniform(-6, 6):.1f}",
                           "none", "#d6d3ca", rnd.uniform(3, 7), opacity=0.5))
    for cx, cy, rx, ry in ((84, 150, 24, 40), (400, 214, 22, 30), (330, 52, 30, 12)):
        inside.append(E(cx, cy, rx, ry, CON_L, None, opacity=0.3))
    out.append(defs(clip("wash", P(pts, "#000", None))) + G("".join(inside), clip_path="url(#wash)"))
    # drips from its lower edge
    for x in (120, 178, 266, 318, 365):
        y0 = 166 + 126 * math.sqrt(max(0.0, 1 - ((x - 240) / 190) ** 2)) * 0.92 - 4
        ln = rnd.uniform(10, 26)
        out.append(PATH(f"M{x - 2.5:.1f},{y0:.1f} L{x + 2.5:.1f},{y0:.1f} L{x + 1:.1f},{y0 + ln:.1f} "
                        f"Q{x},{y0 + ln + 3:.1f} {x - 1:.1f},{y0 + ln:.1f} Z", WHITE, None, opacity=0.85))
    return "".join(out)


PATCH_CIRCLE = (214, 228)     # place 1's circle on the white patch, 4 graduations (40) across


def white_patch_art():
    """Everything painted on the back wall: the whitewash, the grid in the memo's frame and
    place 1's circle, in the close-up's units."""
    return (whitewash(5) + stain(300, 40, 40, 120, op=0.06) + patch_grid(*PATCH_FRAME, 1.0)
            + circle_mark(*PATCH_CIRCLE, 40, 1, 1.0))


def scene_ue(state="closed", ruler_on=False, scissors_on=False, nudged=False):
    """state: 'closed' or 'open' (nudged: the held-open leaf pushed a little)."""
    out = [concrete(0, 0, 480, 320, 71, CON, panel=(130, 90))]
    out.append(stain(30, 40, 30, 150) + stain(420, 30, 30, 160) + rust_streak(400, 200, 10, 80, 0.3))
    fx0, fy0, fx1, fy1 = UE_FRAME
    out.append(R(fx0, fy0, fx1 - fx0, fy1 - fy0, STEEL_D, OUTL, 2.2))
    out.append(R(fx0 - 8, fy0 - 6, fx1 - fx0 + 16, 10, "#4a5357", OUTL, 1.8))       # the head ledge
    if state == "closed":
        q = [(114, 34), (366, 34), (366, 340), (114, 340)]
        out.append(high_door_leaf(q, 2.6))
        out.append(P([(200, 276), (280, 276), (284, 296), (196, 296)], STEEL_L, OUTL, 2))      # the pull
        out.append(R(214, 280, 52, 6, STEEL_D, None, rx=2))
        out.append(string_line([(240, -10), (240, 300)], 2.6) + C(240, 306, 6, "none", STEEL_L, 3))
        if ruler_on:
            out.append(ruler(146, 25, 244, 14, 10, numbers=False))
        return "".join(out)
    # open: the niche with the white patch, the sill, and the leaf's underside above
    out.append(R(114, 34, 252, 300, "#2a3135", None))
    out.append(P([(114, 34), (366, 34), (320, 150), (160, 150)], "#22282b", None))
    out.append(P([(114, 34), (160, 150), (160, 268), (114, 300)], "#394145", None))
    out.append(P([(366, 34), (320, 150), (320, 268), (366, 300)], "#30373b", None))
    out.append(R(160, 150, 160, 118, "#3e464a", None))
    # the white patch through the doorway: the close-up's painting, smaller
    px_, py_, pw_, ph_ = PATCH
    k = (pw_ + 16) / 380
    out.append(G(white_patch_art(), f"translate({px_ + pw_ / 2 - 240 * k:.2f} {py_ + ph_ / 2 - 166 * k:.2f}) scale({k:.4f})"))
    out.append(P([(114, 300), (366, 300), (366, 330), (114, 330)], "#4d5559", OUTL, 1.5))   # the sill
    out.append(P([(160, 268), (320, 268), (366, 300), (114, 300)], "#59626a", None))
    if scissors_on:
        out.append(scissors(262, 292, 0.62, 176, 12))
    free_y = 160 if nudged else 140
    spread = 18 if nudged else 14
    under = [(114, 34), (366, 34), (366 + spread, free_y), (114 - spread, free_y)]
    out.append(leaf_underside(under))
    out.append(G(leaf_writing(0, 0, 1.0), f"matrix({0.62:.3f} 0 0 {0.34 if not nudged else 0.4:.3f} {148} {52 if not nudged else 54})"))
    out.append(L(114 - spread, free_y, 366 + spread, free_y, RUST_D, 3))
    out.append(string_line([(240, -10), (240, free_y - 2)], 2.6) + C(240, free_y + 2, 6, "none", STEEL_L, 3))
    if ruler_on:   # only while nudged: the ruler's end peeks over the hinge line
        out.append(ruler(134, 24, 266, 4, 11, numbers=False))
    return "".join(out)


def out_ue():
    full("left_door_ue.jpg", scene_ue("closed"))
    full("left_door_ue_open.jpg", scene_ue("open"))
    crop("left_door_ue_tyotto.jpg", scene_ue("open", nudged=True), 0, 0, 390.5, 169, on=["left_door_ue_open.jpg"])
    crop("item_monosasi_tyotto.jpg", scene_ue("open", nudged=True, ruler_on=True), 125.5, 0, 146, 34.5,
         on=["left_door_ue_tyotto.jpg"])
    crop("item_monosasi_gamen2.jpg", scene_ue("closed", ruler_on=True), 140, 8.5, 108, 24.5, on=["left_door_ue.jpg"])
    crop("item_hasami_gamen.jpg", scene_ue("open", scissors_on=True), 216, 277, 90.5, 33, on=["left_door_ue_open.jpg"])
    full("left_door_ue_angou.jpg", scene_angou())


def scene_angou():
    """The white patch close up, in its niche."""
    out = [R(0, 0, 480, 320, "#30373b", None),
           P([(0, 0), (40, 24), (40, 300), (0, 320)], "#394145", None),
           P([(480, 0), (440, 24), (440, 300), (480, 320)], "#2c3236", None),
           P([(0, 0), (480, 0), (440, 24), (40, 24)], "#262c2f", None),
           P([(0, 320), (480, 320), (440, 300), (40, 300)], "#4d5559", None)]
    out.append(concrete(40, 24, 400, 276, 81, "#858c90", panel=(200, 138)))
    out.append(white_patch_art())
    out.append(stain(120, 60, 30, 90, op=0.07))
    return "".join(out)


# === the bank: right_bank ===

BANK_SPACE_RECTS = {  # (weight, space): the open bank's space pictures
    (1, 1): (158, 158.5, 41, 22), (1, 2): (201.3, 162.5, 38, 18), (1, 3): (241.5, 162.5, 38, 18), (1, 4): (282, 162, 39.5, 18.5),
    (2, 1): (158, 159, 41, 22.5), (2, 2): (200.5, 160, 39.5, 20.5), (2, 3): (241, 160, 38.5, 21), (2, 4): (282, 161, 39, 19.5),
    (3, 1): (160, 161, 39, 20), (3, 2): (200, 160.5, 39.5, 20), (3, 3): (241.5, 161, 39, 19.5), (3, 4): (281.5, 161.5, 40, 19),
    (4, 1): (159.7, 161.5, 39, 19.5), (4, 2): (200, 161.5, 39.5, 18.5), (4, 3): (241.5, 161.5, 38.5, 19.5), (4, 4): (281.5, 161, 41, 19),
}
BANK_SPACE_X = {1: 179.5, 2: 220.5, 3: 261, 4: 301.5}   # the four spaces' centres, feet at y 180
# each weight's drawing box (x0, y0, x1, y1) in its 200-box, for fitting it in small places
WEIGHT_BOX = {1: (36, 44, 164, 186), 2: (26, 22, 174, 186), 3: (54, 70, 146, 186), 4: (40, 54, 160, 186)}


def fit_weight(n, x, y, w, h, margin=1.5):
    """Weight n standing on the bottom of the box x, y, w, h, as large as fits."""
    x0, y0, x1, y1 = WEIGHT_BOX[n]
    s = min((w - 2 * margin) / (x1 - x0), (h - margin) / (y1 - y0))
    cx = x + w / 2 - ((x0 + x1) / 2 - 100) * s
    return place(WEIGHTS[n](), cx, y + h - margin, s)


def bank_common_small_weight(n, space):
    """Weight n on a space of the open bank, within every picture of that space."""
    xs = [BANK_SPACE_RECTS[(w, space)] for w in (1, 2, 3, 4)]
    x = max(r[0] for r in xs)
    y = max(r[1] for r in xs)
    x1 = min(r[0] + r[2] for r in xs)
    y1 = min(r[1] + r[3] for r in xs)
    return fit_weight(n, x + 0.5, y + 0.5, x1 - x - 1, y1 - y - 1, 0.5)


def bank_wall():
    return (concrete(0, 0, 480, 292, 91, CON) + floor_slab([(0, 292), (480, 292), (480, 320), (0, 320)], 92)
            + L(0, 292, 480, 292, CON_DD, 1.6) + stain(30, 20, 30, 120))


def bank_big_box_beside():
    """The big box right of the bank, as far as it shows (x 350 on)."""
    return (R(352, 18, 140, 26, WOOD_L, OUTL, 2, rx=3) + R(356, 44, 140, 116, WOOD, OUTL, 2)
            + L(356, 84, 480, 84, WOOD_D, 1.2) + L(356, 122, 480, 122, WOOD_D, 1.2)
            + R(362, 20, 10, 138, IRON, OUTL, 1.2)
            + R(358, 160, 140, 130, WOOD_D, OUTL, 2) + R(366, 170, 130, 108, WOOD, OUTL, 1.5)
            + R(404, 219, 32, 7, IRON_L, OUTL, 1.2, rx=3) + C(420, 236, 3, BRASS, OUTL, 1)   # the left drawer
            + shadow(420, 292, 70, 5, 0.35))


def bank_keypad(x, y):
    """The bank's keypad on its door: a display strip (where H -> L shows once it is solved) and
    four rows of tiny keys."""
    out = [R(x, y, 72, 74, IRON, OUTL, 1.6, rx=3),
           R(x + 8, y + 14, 56, 14, "#20302a", OUTL, 1, rx=1.5),
           R(x + 9, y + 15, 54, 12, "#7f9b8a", None, opacity=0.35)]
    for r_ in range(4):
        for c_ in range(8):
            out.append(R(x + 6 + c_ * 7.6, y + 33 + r_ * 9.2, 6, 7, CON_LL, None, rx=1))
    return "".join(out)


def bank_door_front(x, y, w, h, ajar=0.0):
    out = []
    if ajar:
        out.append(R(x, y, 10, h, "#101416", None))
        x += 6 * ajar
    out.append(R(x, y, w, h, "#62717a", OUTL, 2.2, rx=2))
    out.append(R(x + 12, y + 12, w - 24, h - 24, "none", STEEL_D, 1.6, rx=2))
    out.append(bolt_heads([(x + 8, y + 8), (x + w - 8, y + 8), (x + 8, y + h - 8), (x + w - 8, y + h - 8)], 2.2))
    out.append(rust_streak(x + w * 0.75, y + 30, 10, 80, 0.3))
    # the handle: a boss and a lever on the left part of the door
    hx, hy = x + 28, y + 114
    out.append(C(hx, hy, 12, STEEL_L, OUTL, 1.8) + C(hx, hy, 5, STEEL_D, None))
    out.append(R(hx - 4, hy, 8, 40, "#b9c3c8", OUTL, 1.6, rx=3))
    out.append(bank_keypad(x + 72, y + 114))
    return "".join(out)


def bank_balance_small(beam=0):
    """The balance inside the open bank, and its four spaces."""
    out = [R(232, 76, 16, 78, STEEL_D, OUTL, 1.5), R(212, 150, 56, 8, STEEL_D, OUTL, 1.5),
           P([(240, 64), (232, 80), (248, 80)], STEEL_L, OUTL, 1.5)]
    a = 6 * beam
    out.append(G(R(168, 70, 144, 6, "#aab4ba", OUTL, 1.6, rx=2), f"rotate({a} 240 73)"))
    for px_ in (176, 304):
        out.append(L(px_ - 20, 76, px_, 80, INK, 1) + L(px_ + 20, 120, px_, 80, INK, 1) + L(px_ - 20, 120, px_, 80, INK, 1))
        out.append(PATH(f"M{px_ - 24},120 Q{px_},132 {px_ + 24},120 Z", "#aab4ba", OUTL, 1.5))
    # the four spaces on their shelf, and the rail below them
    out.append(R(150, 176, 180, 8, "#4b575e", OUTL, 1.2))
    for s_, cx in BANK_SPACE_X.items():
        out.append(E(cx, 177, 17, 3.5, "#7d8a92", OUTL, 1))
    return "".join(out)


def bank_open_inside(spaces=None, lowered=False, key=False):
    out = [R(138, 58, 200, 214, "#2b3439", OUTL, 2),
           P([(138, 58), (338, 58), (322, 72), (154, 72)], "#222a2e", None),
           P([(138, 58), (154, 72), (154, 258), (138, 272)], "#36424a", None),
           P([(338, 58), (322, 72), (322, 258), (338, 272)], "#1f272b", None)]
    out.append(bank_balance_small())
    if spaces:
        for space, n in spaces.items():
            out.append(bank_common_small_weight(n, space))
    if lowered:
        out.append(R(152, 160, 176, 24, "#2b3439", None))
        out.append(R(156, 172, 168, 10, "#1a2023", OUTL, 1))
        out.append(R(226, 168, 28, 10, "#111518", OUTL, 1))
        if key:
            out.append(exit_key(242.5, 173, 0.12))
    # the rail with the display strip for H -> L, and the drawer with its four sockets
    out.append(R(150, 184, 180, 10, "#56646b", OUTL, 1.2))
    out.append(R(226, 185, 34, 8, "#8a979e", None, opacity=0.6))
    return "".join(out)


def bank_drawer_shut():
    out = [R(200, 195, 80, 45, "#62717a", OUTL, 1.6, rx=1.5)]
    for k in range(4):
        out.append(C(213 + k * 18, 211, 6, "#2b3439", OUTL, 1))
    out.append(R(226, 226, 28, 6, STEEL_L, OUTL, 1, rx=2))
    return "".join(out)


def bank_drawer_out(weight=False):
    out = [R(200, 195, 80, 45, "#101416", None),
           P([(203, 197), (277, 197), (326, 262), (154, 262)], "#3a464d", OUTL, 1.5),
           P([(203, 197), (277, 197), (279, 203), (201, 203)], "#242c30", None)]
    if weight:
        out.append(fit_weight(4, 243, 202, 74, 39.5, 2))
    out.append(R(145, 260, 180, 42, "#62717a", OUTL, 2, rx=2))
    for k in range(4):
        out.append(C(175 + k * 40, 281, 10, "#2b3439", OUTL, 1.2))
    out.append(R(218, 290, 44, 8, STEEL_L, OUTL, 1.2, rx=2))
    return "".join(out)


def bank_open_door():
    """The bank's door swung open to the right: its inside face, the painted circle low on it."""
    out = [P([(344, 52), (470, 26), (470, 318), (344, 280)], "#56646b", OUTL, 2.2),
           P([(356, 66), (458, 46), (458, 296), (356, 266)], "none", STEEL_D, 1.5),
           P([(344, 52), (352, 50), (352, 282), (344, 280)], STEEL_D, None)]
    out.append(bolt_heads([(364, 70), (452, 52), (364, 262), (452, 290)], 2.2))
    out.append(G(circle_mark(0, 0, 28, 3, 0.5), "matrix(0.78 -0.16 0 1 366 254)"))
    return "".join(out)


def scene_bank(state="closed", ajar=0.0, spaces=None, lowered=False, key=False, drawer="shut", weight4=False):
    out = [bank_wall()]
    if state == "closed":
        out.append(bank_big_box_beside())
    out.append(shadow(238, 292, 130, 7, 0.45))
    out.append(R(120, 44, 236, 248, "#4c5960", OUTL, 2.2, rx=3))
    out.append(R(112, 274, 252, 18, STEEL_D, OUTL, 2))
    if state == "closed":
        out.append(bank_door_front(132, 55, 212, 219, ajar))
        out.append(R(344, 80, 8, 26, STEEL_D, OUTL, 1.2) + R(344, 222, 8, 26, STEEL_D, OUTL, 1.2))
    else:
        out.append(bank_open_inside(spaces, lowered, key))
        out.append(bank_drawer_out(weight4) if drawer == "out" else bank_drawer_shut())
        out.append(bank_open_door())
    return "".join(out)


def out_bank():
    full("right_bank.jpg", scene_bank())
    full("right_bank_open.jpg", scene_bank("open"))
    crop("right_bank_tyotto.jpg", scene_bank(ajar=1.0), 132, 55.5, 212, 218.5, on=["right_bank.jpg"])
    crop("right_bank_sita_open.jpg", scene_bank("open", drawer="out"), 139.5, 192.5, 199, 114, on=["right_bank_open.jpg"])
    crop("item_omori4_gamen.jpg", scene_bank("open", drawer="out", weight4=True), 243, 202, 74, 39.5,
         on=["right_bank_sita_open.jpg"])
    for (w, s), rect in BANK_SPACE_RECTS.items():
        crop(f"right_bank_omori{w}_{s}.jpg", scene_bank("open", spaces={s: w}), *rect, on=["right_bank_open.jpg"])
    crop("right_bank_last.jpg", scene_bank("open", lowered=True), 151.5, 158.25, 177, 27.5, on=["right_bank_open.jpg"])
    crop("item_last_key_gamen2.jpg", scene_bank("open", lowered=True, key=True), 234, 170, 16, 6, on=["right_bank_last.jpg"])


# === the balance in the open bank: right_bank_tennbinn ===

PIVOT = (240, 26)
ARM = 80                # pivot to a pan's hanger
TILT = 10.5             # how far a beam end goes down (or up) when tilted
CHAIN = 58
PUT_RECTS = {  # (weight, space): the space pictures
    (1, 1): (0, 189, 136, 85), (1, 2): (120.5, 186.5, 123, 90), (1, 3): (241, 190.3, 122.5, 80), (1, 4): (348.3, 192.5, 131.5, 83.5),
    (2, 1): (0, 182.5, 132, 94), (2, 2): (123.5, 180.5, 122.5, 94), (2, 3): (244, 176.5, 115.5, 100.5), (2, 4): (349.5, 184, 130.5, 92.5),
    (3, 1): (0, 183.5, 139.5, 92.5), (3, 2): (125.5, 182, 119, 92.5), (3, 3): (242.5, 187.5, 116.5, 89.5), (3, 4): (351, 172, 129, 101.5),
    (4, 1): (0, 175, 135, 101), (4, 2): (120.6, 187.5, 123.5, 87.5), (4, 3): (244, 184.5, 120.5, 91.5), (4, 4): (350.5, 173, 129.5, 103),
}
PAN_PICS = {  # (weight, pan, form): (left x, width, height)
    (1, "left", "down"): (94, 153.5, 111.5), (1, "left", "up"): (83, 170.5, 92), (1, "left", "level"): (76.5, 175, 103.5),
    (2, "left", "down"): (103.5, 163.5, 117.5), (2, "left", "up"): (100.5, 152.5, 89.5),
    (3, "left", "down"): (88, 164, 114),
    (4, "left", "down"): (101, 162, 111), (4, "left", "up"): (97, 156, 90), (4, "left", "level"): (101.5, 153, 100.5),
    (1, "right", "down"): (256.2, 188, 115), (1, "right", "up"): (256.2, 190.5, 91), (1, "right", "level"): (257.5, 186, 105.5),
    (2, "right", "down"): (264.5, 177, 113.5), (2, "right", "up"): (266.5, 172.5, 92),
    (3, "right", "down"): (262.5, 184, 113),
    (4, "right", "down"): (261.5, 176.5, 111.5), (4, "right", "up"): (262.5, 181, 94), (4, "right", "level"): (262, 179.5, 102.5),
}
PAN_WEIGHT_SCALE = 0.4
SPACE_BASE = {1: 273, 2: 273.5, 3: 269.3, 4: 272.5}   # the feet of a weight on each space


def space_weight_scale(n):
    x0, y0, x1, y1 = WEIGHT_BOX[n]
    return min(min(PUT_RECTS[(n, s)][2] * 0.92 / (x1 - x0), (SPACE_BASE[s] - PUT_RECTS[(n, s)][1] - 1) / (y1 - y0))
               for s in (1, 2, 3, 4))


def space_weight(n, space, sink=0.0):
    x, y, w, h = PUT_RECTS[(n, space)]
    x0, y0, x1, y1 = WEIGHT_BOX[n]
    s = space_weight_scale(n)
    cx = x + w / 2 - ((x0 + x1) / 2 - 100) * s
    return place(WEIGHTS[n](), cx, SPACE_BASE[space] + sink, s)


def tennbinn_room():
    out = [R(0, 0, 480, 320, "#2b3439", None),
           P([(0, 0), (60, 0), (60, 190), (0, 200)], "#36424a", None),
           P([(480, 0), (420, 0), (420, 190), (480, 200)], "#1f272b", None),
           R(60, 0, 360, 190, "#2f393f", None)]
    out.append(bolt_heads([(80, 14), (400, 14), (80, 170), (400, 170)], 2.5, "#46535a"))
    # the balance's post and foot
    out.append(R(232, 34, 16, 130, STEEL_D, OUTL, 1.8) + R(236, 38, 4, 120, STEEL_L, None, opacity=0.5))
    out.append(P([(200, 176), (280, 176), (268, 160), (212, 160)], STEEL_D, OUTL, 1.8))
    # the spaces' platform, its four plates, and the bank drawer below
    out.append(R(0, 190, 480, 97, "#56646b", OUTL, 1.5))
    out.append(R(0, 190, 480, 8, "#46535a", None))
    for s_ in (1, 2, 3, 4):
        x, _, w, _ = PUT_RECTS[(1, s_)]
        cx = x + w / 2
        out.append(E(cx, SPACE_BASE[s_] - 2, 50, 9, "#7d8a92", OUTL, 1.5) + E(cx, SPACE_BASE[s_] - 4, 44, 6, "#8f9ca4", None))
        out.append(T(cx, 232, str(s_), 14, "#3b464c", opacity=0.6))
    out.append(R(0, 287, 480, 33, "#4c5960", OUTL, 1.5))
    out.append(R(188, 288, 104, 34, "#62717a", OUTL, 1.8, rx=2))
    out.append(R(218, 296, 52, 20, "#8a979e", OUTL, 1, rx=1.5))
    for k, dx in enumerate((198, 208, 276, 286)):
        out.append(C(dx, 306, 3.5, "#2b3439", OUTL, 0.8))
    return "".join(out)


def beam_end(side, tilt):
    """tilt: +1 left pan down, -1 right pan down, 0 level."""
    px, py = PIVOT
    if side == "left":
        return px - ARM, py + TILT * tilt
    return px + ARM, py - TILT * tilt


def pan(side, tilt, weight=None):
    ex, ey = beam_end(side, tilt)
    rim = ey + CHAIN
    out = [L(ex, ey, ex - 44, rim, INK, 1.2), L(ex, ey, ex + 44, rim, INK, 1.2), L(ex, ey, ex, rim - 2, INK, 1.2),
           C(ex, ey + 2, 3, STEEL_L, OUTL, 1)]
    out.append(PATH(f"M{ex - 48:.1f},{rim:.1f} Q{ex:.1f},{rim + 16:.1f} {ex + 48:.1f},{rim:.1f} Z", "#aab4ba", OUTL, 1.8))
    out.append(E(ex, rim, 48, 4, "#c3ccd1", OUTL, 1.4))
    if weight:
        out.append(place(WEIGHTS[weight](), ex, rim + 2, PAN_WEIGHT_SCALE))
    return "".join(out)


def beam(tilt):
    px, py = PIVOT
    a = math.degrees(math.atan2(TILT * tilt, ARM))
    body = (R(px - ARM - 8, py - 4, 2 * ARM + 16, 8, "#aab4ba", OUTL, 2, rx=3)
            + P([(px, py - 14), (px - 8, py + 2), (px + 8, py + 2)], STEEL_L, OUTL, 1.5))
    return G(body, f"rotate({-a:.3f} {px} {py})") + C(px, py, 4, STEEL_D, OUTL, 1.2)


def scene_tennbinn(tilt=0, left=None, right=None, spaces=None, lowered=0, key=False):
    out = [tennbinn_room()]
    if spaces:
        for s_, n in spaces.items():
            out.append(space_weight(n, s_))
    out.append(beam(tilt))
    out.append(pan("left", tilt, left))
    out.append(pan("right", tilt, right))
    if lowered:
        out.append(tennbinn_lowered(lowered, key))
    return "".join(out)


ANSWER = {1: 3, 2: 1, 3: 4, 4: 2}


def tennbinn_lowered(stage, key):
    """The spaces sinking: stage 1 half way with the four weights, stage 2 gone down, the key shown."""
    cid = f"trough{stage}"
    out = [R(0, 191, 480, 96, "#1d2427", OUTL, 1.5),
           R(0, 191, 480, 14, "#151b1e", None)]
    if stage == 1:
        body = [R(0, 216, 480, 71, "#56646b", OUTL, 1.5)]
        for s_ in (1, 2, 3, 4):
            x, _, w, _ = PUT_RECTS[(1, s_)]
            body.append(E(x + w / 2, SPACE_BASE[s_] + 24, 50, 9, "#7d8a92", OUTL, 1.5))
            body.append(space_weight(ANSWER[s_], s_, sink=26))
        out.append(defs(clip(cid, R(0, 205, 480, 82, "#000", None))) + G("".join(body), clip_path=f"url(#{cid})"))
    else:
        out.append(R(0, 262, 480, 25, "#2b3439", None))
        out.append(P([(196, 206), (284, 206), (278, 226), (202, 226)], "#3b464c", OUTL, 1.5))
        if key:
            out.append(exit_key(240, 214, 0.42, 0))
    out.append(L(0, 287, 480, 287, OUTL, 2))
    return "".join(out)


def out_tennbinn():
    full("right_bank_tennbinn.jpg", scene_tennbinn())
    crop("tennbinn_left_down.jpg", scene_tennbinn(1), 95, 0, 335.5, 172.5, on=["right_bank_tennbinn.jpg"])
    crop("tennbinn_left_up.jpg", scene_tennbinn(-1), 97, 0, 332.5, 171, on=["right_bank_tennbinn.jpg"])
    for (n, side, form), (x, w, h) in PAN_PICS.items():
        here = +1 if side == "left" else -1
        tilt = {"down": here, "up": -here, "level": 0}[form]
        kw = {side: n}
        name = f"tennbinn_omosi{n}_{side}" + ("" if form == "level" else f"_{form}") + ".jpg"
        base = {1: "tennbinn_left_down.jpg", -1: "tennbinn_left_up.jpg", 0: "right_bank_tennbinn.jpg"}[tilt]
        crop(name, scene_tennbinn(tilt, **kw), x, 0, w, h, on=[base])
    for (n, s_), (x, y, w, h) in PUT_RECTS.items():
        save(f"put_omori{n}_{s_}.png", w, h, G(space_weight(n, s_), f"translate({-x} {-y})"))
        pics.overlay(f"put_omori{n}_{s_}.png", ["right_bank_tennbinn.jpg"], x, y, w, h)
    crop("bank_omori_last_1.jpg", scene_tennbinn(lowered=1), 0, 191, 480, 95.5, on=["right_bank_tennbinn.jpg"])
    crop("bank_omori_last_2.jpg", scene_tennbinn(lowered=2), 0, 204, 480, 83.5, on=["bank_omori_last_1.jpg"])
    crop("item_last_key_gamen.jpg", scene_tennbinn(lowered=2, key=True), 209.5, 203.5, 58.5, 17, on=["bank_omori_last_2.jpg"])


# === the bank's letter lock: right_bank_key ===

KEYS = [  # (name, symbol, zone left, zone top, picture x, y, w, h)
    ("a", "A", 87, 133, 86, 134, 40, 39), ("b", "B", 128, 133, 126, 134, 39, 39.5), ("c", "C", 165, 133, 166, 134, 38.5, 39.5),
    ("d", "D", 203, 133, 205, 133.5, 38, 39), ("e", "E", 242, 133, 244, 135, 38.5, 38.5), ("f", "F", 280, 133, 283.5, 133.5, 39, 39.5),
    ("g", "G", 320, 133, 323, 135, 38.5, 38), ("h", "H", 362, 133, 364, 135, 39, 38.5),
    ("i", "I", 86, 176, 87, 177, 38.5, 38.5), ("j", "J", 128, 176, 126, 177, 38.5, 38.5), ("k", "K", 165, 176, 166, 178, 38, 37.5),
    ("l", "L", 203, 176, 205, 177, 38, 38), ("m", "M", 242, 176, 245, 177, 38.5, 38), ("n", "N", 280, 176, 285, 177, 38.5, 37),
    ("o", "O", 320, 176, 323, 177, 38.5, 38.5), ("p", "P", 362, 176, 364, 177, 38.5, 38.5),
    ("q", "Q", 86, 218, 87, 217.5, 38, 38.5), ("r", "R", 128, 218, 126, 218, 37.5, 38), ("s", "S", 165, 218, 166, 218, 38.5, 38),
    ("t", "T", 203, 218, 205, 218, 38.5, 38), ("u", "U", 242, 218, 244, 218, 39.5, 39), ("v", "V", 280, 218, 284, 218, 39.5, 38),
    ("w", "W", 320, 218, 324, 218, 38.5, 39.5), ("x", "X", 362, 218, 363, 218.5, 38.5, 38),
    ("y", "Y", 85, 257, 86, 256, 39, 39), ("z", "Z", 128, 257, 125, 257, 38, 38),
    ("sita", "↓", 165, 257, 165, 257, 38, 39), ("hidari", "←", 203, 257, 205, 257, 38, 38),
    ("ue", "↑", 242, 257, 244, 257, 39, 38.5), ("migi", "→", 282, 257, 284, 257, 38.5, 38.5),
]


def keypad_key(x, y, w, h, sym, pressed):
    """One key drawn inside its picture's rectangle (2 units in from each edge)."""
    kx, ky, kw, kh = x + 2.5, y + 2.5, w - 5, h - 5
    if pressed:
        return (R(kx, ky, kw, kh, "#1c2225", OUTL, 1.2, rx=4)
                + R(kx + 2.5, ky + 4, kw - 5, kh - 5.5, "#7f8a90", OUTL, 1, rx=3)
                + T(kx + kw / 2, ky + kh * 0.72 + 2, sym, 16, "#2b3236"))
    return (R(kx, ky, kw, kh, "#1c2225", OUTL, 1.2, rx=4)
            + R(kx + 0.5, ky + 0.5, kw - 1, kh - 4, "#dde3e6", OUTL, 1, rx=3.5)
            + R(kx + 3, ky + 2, kw - 6, 4, "#ffffff", None, opacity=0.5, rx=2)
            + T(kx + kw / 2, ky + kh * 0.66, sym, 17, INK))


def scene_bank_key(pressed):
    out = [R(0, 0, 480, 320, "#62717a", None),
           R(20, 12, 440, 300, "none", STEEL_D, 2, rx=4),
           rust_streak(430, 30, 12, 120, 0.3), rust_streak(60, 200, 10, 90, 0.25)]
    out.append(bolt_heads([(34, 26), (446, 26), (34, 298), (446, 298)], 3.5))
    out.append(R(70, 22, 340, 292, IRON, OUTL, 2.5, rx=8))
    # the display: three windows for the three places
    out.append(R(170, 38, 136, 58, "#1c2a24", OUTL, 2, rx=3))
    for x in (182, 219, 256):
        out.append(R(x - 1, 46, 42, 42, "#2d4238", "#13201a", 1.5, rx=2))
    for (_, sym, _zx, _zy, x, y, w, h) in KEYS:
        out.append(keypad_key(x, y, w, h, sym, pressed))
    return "".join(out)


def out_bank_key():
    full("right_bank_key.jpg", scene_bank_key(True))
    up = scene_bank_key(False)
    for (name, _sym, _zx, _zy, x, y, w, h) in KEYS:
        crop(f"bank_button_{name}.jpg", up, x, y, w, h, on=["right_bank_key.jpg"])


# === the circle lock and the circle close-ups ===

CIRCLE_CENTRES = [(131, 161), (205, 161), (278, 161), (350, 161)]


def scene_maru():
    """The bank drawer's face close up: four round sockets, a row of four dots under each."""
    out = [R(0, 0, 480, 320, "#56646b", None), R(24, 20, 432, 284, "#62717a", OUTL, 2.5, rx=4),
           R(180, 32, 120, 46, "#8a979e", OUTL, 1.5, rx=3)]
    out.append(bolt_heads([(40, 36), (440, 36), (40, 288), (440, 288)], 3))
    for k, (cx, cy) in enumerate(CIRCLE_CENTRES):
        out.append(C(cx, cy, 33, "#2b3439", OUTL, 2) + C(cx, cy, 29, "#39454c", None) + C(cx, cy, 27, "#e8e6de", None, opacity=0.9))
        out.append(C(cx, cy, 27, "none", "#b9b4a6", 1.2, stroke_dasharray="3 3"))
        for j in range(4):
            out.append(C(cx + (j - 1.5) * 13, cy + 48, 4.5, RED if j == k else "none", RED, 1.8))
    out.append(R(200, 250, 80, 16, STEEL_L, OUTL, 1.5, rx=3))
    return "".join(out)


def out_maru():
    full("right_bank_maru.jpg", scene_maru())
    save("maru_nyuuryoku.png", 50, 50, C(25, 25, 22, "none", RED, 4.5) + C(25, 25, 22, "none", RED_D, 1.2, opacity=0.6))
    full("right_bank_open_maru.jpg", closeup_bank())
    full("right_bigbox_maru.jpg", closeup_bigbox())
    full("left_haisuikou_maru.jpg", closeup_drain())


# The circles are painted so many graduations across (10 units a graduation at scale 1); each
# close-up draws its view at its own scale, as the rulers laid on it are.
def painted_circle_view(surface, scale, grads, place_no):
    d = grads * 10 * scale
    return surface + circle_mark(240, 150, d, place_no)


def closeup_bank():
    s = 1.0
    surf = (R(0, 0, 480, 320, "#56646b", None) + R(20, 14, 440, 292, "none", STEEL_D, 2, rx=3)
            + bolt_heads([(34, 28), (446, 28), (34, 292), (446, 292)], 3) + rust_streak(380, 40, 14, 120, 0.3)
            + rust_streak(100, 180, 10, 100, 0.25))
    return painted_circle_view(surf, s, 8, 3)


def closeup_bigbox():
    s = 0.8
    surf = [R(0, 0, 480, 320, WOOD, None)]
    for k in range(0, 320, int(46 * s)):
        surf.append(L(0, k, 480, k, WOOD_D, 1.6 * s))
    surf.append(R(0, 0, 480, 320, "#000", None, opacity=0.18))
    surf.append(R(30, 0, 16 * s, 320, IRON, OUTL, 1.2) + R(434, 0, 16 * s, 320, IRON, OUTL, 1.2))
    return painted_circle_view("".join(surf), s, 10, 2)


def closeup_drain():
    s = 1.1
    surf = (concrete(0, 0, 480, 320, 101, FLOOR_L, holes=False, panel=(220, 160))
            + crack([(60, 40), (90, 80), (84, 120), (110, 170)]) + crack([(380, 230), (400, 260), (396, 300)])
            + E(120, 260, 60, 14, "#2d3336", None, opacity=0.18)
            + P([(0, 270), (60, 320), (0, 320)], IRON_D, None) + L(0, 282, 40, 320, IRON_L, 3))
    return painted_circle_view(surf, s, 6, 4)


# === the drain: left_haisuikou, left_haisuikou_omori3_up ===

DRAIN_COVER = (156, 0, 130, 310, 22)       # the grating in place: rect and clockwise turn
DRAIN_ASIDE = (330, 30, 140, 310, 37)      # where the grating lies moved aside
# the grating itself there: its size in place, pushed to the far side of that rectangle, off the
# painted circle
GRATING_ASIDE = (339, 33, 130, 310, 37)


def turned_rect(x, y, w, h, deg, inset=0.0):
    pts = [(x + inset, y + inset), (x + w - inset, y + inset), (x + w - inset, y + h - inset), (x + inset, y + h - inset)]
    return rot(pts, x + w / 2, y + h / 2, deg)


def drain_floor():
    out = [concrete(0, 0, 480, 320, 111, FLOOR_L, holes=False, panel=(240, 160))]
    out.append(R(0, 0, 480, 320, "#000", None, opacity=0.08))
    out.append(crack([(40, 40), (70, 80), (60, 120)]) + crack([(430, 250), (410, 280), (420, 318)]))
    out.append(stain(20, 180, 60, 120, op=0.1) + E(90, 290, 70, 16, "#2d3336", None, opacity=0.2))
    # the left wall's foot along the top left
    out.append(P([(0, 0), (150, 0), (0, 120)], CON_D, None) + L(150, 0, 0, 120, CON_DD, 2))
    # the channel, wider than its grating
    ch = turned_rect(*DRAIN_COVER[:4], DRAIN_COVER[4], inset=-6)
    out.append(P(ch, "#1d2427", OUTL, 2))
    inner = turned_rect(*DRAIN_COVER[:4], DRAIN_COVER[4], inset=6)
    out.append(P(inner, WATER, None))
    out.append(P(turned_rect(*DRAIN_COVER[:4], DRAIN_COVER[4], inset=24), WATER_L, None, opacity=0.4))
    return "".join(out)


def grating(x, y, w, h, deg):
    out = [P(turned_rect(x, y, w, h, deg), "none", IRON_D, 7)]
    n = 16
    for k in range(1, n):
        a = rot([(x + 4, y + h * k / n), (x + w - 4, y + h * k / n)], x + w / 2, y + h / 2, deg)
        out.append(L(*a[0], *a[1], OUTL, 6) + L(*a[0], *a[1], IRON_L, 3.6))
    out.append(P(turned_rect(x, y, w, h, deg), "none", "#5b6368", 4))
    for v in (0.09, 0.91):
        (hx, hy), = rot([(x + w / 2, y + h * v)], x + w / 2, y + h / 2, deg)
        out.append(G(R(-16, -5, 32, 10, "#101416", OUTL, 1.5, rx=5), f"translate({hx:.1f} {hy:.1f}) rotate({deg})"))
    return "".join(out)


def drain_circle():
    # beside the channel, clear of the grating wherever it lies
    return circle_mark(350, 100, 26, 4, 0.4)


def scene_drain(aside=False, weight=True):
    out = [drain_floor(), drain_circle()]
    if weight:
        out.append(place(weight3(), 232, 219 if not aside else 217, 0.45))
    if aside:
        out.append(shadow(400, 190, 90, 30, 0.25))
        out.append(grating(*GRATING_ASIDE[:4], GRATING_ASIDE[4]))
    else:
        out.append(grating(*DRAIN_COVER[:4], DRAIN_COVER[4]))
    return "".join(out)


def out_drain():
    full("left_haisuikou.jpg", scene_drain(weight=False))
    full("left_haisuikou_move.jpg", scene_drain(aside=True, weight=False))
    crop("item_omori3_gamen.jpg", scene_drain(), 201.5, 164.5, 61, 57, on=["left_haisuikou.jpg"])
    crop("item_omori3_gamen2.jpg", scene_drain(aside=True), 204.5, 160.5, 61.5, 58.5, on=["left_haisuikou_move.jpg"])
    body = (R(0, 0, 480, 320, "#182024", None) + R(0, 200, 480, 120, WATER, None)
            + P([(0, 0), (120, 0), (60, 320), (0, 320)], "#2a3338", None) + P([(480, 0), (360, 0), (420, 320), (480, 320)], "#222a2e", None)
            + place(weight3(), 248, 262, 1.3)
            + R(0, 236, 480, 84, WATER_L, None, opacity=0.45)
            + E(240, 244, 120, 10, "#8fb1bd", None, opacity=0.25)
            + L(150, 270, 330, 270, "#8fb1bd", 2, opacity=0.35) + L(190, 290, 300, 290, "#8fb1bd", 2, opacity=0.3))
    full("left_haisuikou_nozoku.jpg", peek(body))


# === the big box's lower part and the gap below: right_bigbox_sita, right_bigbox_sita_sita ===

def sita_room():
    out = [concrete(0, 0, 480, 320, 121, CON_D, holes=False)]
    # the chest above, its bottom edge along the top
    out.append(R(0, 0, 480, 78, WOOD, OUTL, 2) + L(0, 40, 480, 40, WOOD_D, 1.5) + R(0, 70, 480, 8, WOOD_D, None))
    out.append(R(30, 0, 16, 78, IRON, OUTL, 1.2) + R(434, 0, 16, 78, IRON, OUTL, 1.2))
    # the cabinet's face
    out.append(R(0, 78, 480, 152, WOOD_D, OUTL, 2))
    out.append(L(238, 78, 238, 230, OUTL, 2))
    # the gap under it, dark, the floor going back into it
    out.append(R(0, 230, 480, 90, "#14191b", None))
    out.append(P([(0, 320), (480, 320), (420, 262), (60, 262)], "#232a2d", None))
    out.append(R(0, 230, 480, 8, "#0b0e10", None))
    for x in (20, 456):
        out.append(R(x, 230, 10, 30, WOOD_D, OUTL, 1.5))     # the cabinet's feet
    return "".join(out)


def sita_drawer_shut(x, y, w, h, ajar=0.0):
    out = []
    if ajar:
        out.append(R(x, y, w, h, "#0b0e10", None))
        x, y, w, h = x - 8 * ajar, y - 3 * ajar, w + 10 * ajar, h + 6 * ajar
    out.append(R(x, y, w, h, WOOD, OUTL, 2, rx=2))
    out.append(R(x + 8, y + 8, w - 16, h - 16, "none", WOOD_D, 1.5, rx=2))
    out.append(R(x + w / 2 - 16, y + h / 2 - 4, 32, 8, IRON_L, OUTL, 1.5, rx=3))
    return "".join(out)


def keyhole(cx, cy, s=1.0):
    return (C(cx, cy, 6 * s, BRASS, OUTL, 1.2) + C(cx, cy - 1 * s, 2 * s, IRON_D, None)
            + R(cx - 1 * s, cy - 1 * s, 2 * s, 4 * s, IRON_D, None))


def sita_drawer_open(side, weight=False):
    """An open drawer, pulled out towards the viewer and to its side; its front then stands at
    the side edge of the view."""
    if side == "left":
        back = [(118, 100), (232, 100), (232, 222), (118, 222)]
        tray = [(118, 100), (232, 100), (232, 226), (50, 228), (50, 86)]
        front = [(0, 80), (50, 86), (50, 228), (0, 270)]
        handle = (25, 165)
    else:
        back = [(244, 100), (358, 100), (358, 216), (244, 216)]
        tray = [(244, 100), (358, 100), (440, 86), (440, 228), (244, 222)]
        front = [(440, 86), (480, 80), (480, 270), (440, 228)]
        handle = (462, 160)
    out = [P(back, "#0b0e10", None), P(tray, "#6e5339", OUTL, 2)]
    if side == "left":
        out.append(P([(118, 100), (232, 100), (232, 108), (56, 94), (50, 86)], "#4d3a28", None))
    else:
        out.append(P([(244, 100), (358, 100), (440, 86), (434, 94), (244, 108)], "#4d3a28", None))
    if weight:
        if side == "left":
            out.append(fit_weight(2, 56, 137.5, 130, 77, 2))
        else:
            out.append(fit_weight(1, 309, 133, 118.5, 82.5, 2))
    out.append(P(front, WOOD, OUTL, 2))
    out.append(R(handle[0] - 4, handle[1] - 16, 8, 32, IRON_L, OUTL, 1.5, rx=3))
    return "".join(out)


LEFT_DRAWER = (118, 100, 114, 122)
RIGHT_DRAWER = (244, 100, 114, 116)


def scene_sita(left="shut", right="shut", w1=False, w2=False, glimpse=True):
    out = [sita_room()]
    if glimpse:
        out.append(telescope(109, 241.8, 161, 241.8, False, 0.4))
    if right == "open":
        out.append(sita_drawer_open("right", w1))
    else:
        out.append(sita_drawer_shut(*RIGHT_DRAWER))
    if left == "open":
        out.append(sita_drawer_open("left", w2))
    else:
        out.append(sita_drawer_shut(*LEFT_DRAWER, ajar=1.0 if left == "ajar" else 0.0))
        lx, ly, lw, lh = LEFT_DRAWER
        out.append(keyhole(lx + lw / 2, ly + lh / 2 + 18, 1.1 if left != "ajar" else 1.15))
    return "".join(out)


def out_sita():
    full("right_bigbox_sita.jpg", scene_sita(glimpse=False))
    full("right_bigbox_sita_right_open.jpg", scene_sita(right="open", glimpse=False))
    full("right_bigbox_sita_left_open.jpg", scene_sita(left="open", glimpse=False))
    full("right_bigbox_sita_open.jpg", scene_sita(left="open", right="open", glimpse=False))
    bases = ["right_bigbox_sita.jpg", "right_bigbox_sita_right_open.jpg", "right_bigbox_sita_left_open.jpg", "right_bigbox_sita_open.jpg"]
    crop("item_bouennkyou_gamen2.jpg", scene_sita(), 105, 232, 57.5, 16, on=bases)
    crop("item_omori1_gamen.jpg", scene_sita(right="open", w1=True), 309, 133, 118.5, 82.5, on=bases[1::2])
    crop("item_omori2_gamen.jpg", scene_sita(left="open", w2=True), 56, 137.5, 130, 77, on=bases[2:])
    crop("right_bigbox_sita_left_tyotto.jpg", scene_sita(left="ajar", glimpse=False), 6.5, 78, 229, 157.5, on=bases[:2])
    full("right_bigbox_sita_sita.jpg", scene_gap())
    crop("item_memo_gamen.jpg", scene_gap(memo=True), 188.5, 104.5, 118, 60, on=["right_bigbox_sita_sita.jpg"])
    crop("item_bouennkyou_gamen.jpg", scene_gap(memo=True, telescope_on=True), 185, 109, 194, 81, on=["item_memo_gamen.jpg"])


def scene_gap(memo=False, telescope_on=False):
    """The gap under the big box: dark, the floor running back to the wall."""
    out = [R(0, 0, 480, 320, "#0c1012", None),
           P([(0, 60), (480, 60), (480, 0), (0, 0)], "#3a2c1f", None),
           R(0, 52, 480, 10, "#241a12", None),
           P([(0, 320), (480, 320), (360, 190), (120, 190)], "#2b3235", None),
           P([(120, 190), (360, 190), (340, 96), (140, 96)], "#1c2225", None),
           R(140, 70, 200, 30, "#262d30", None),
           E(240, 160, 200, 90, "#000", None, opacity=0.25),
           L(120, 190, 140, 96, "#3a4245", 1.2) + L(360, 190, 340, 96, "#3a4245", 1.2)]
    out.append(E(260, 270, 120, 20, "#000", None, opacity=0.2))
    if memo:
        out.append(shadow(248, 162, 52, 6, 0.5))
        out.append(G(memo_folded(0, 0, 1.2, 0), "translate(247 134) scale(1 0.78)"))
    if telescope_on:
        out.append(shadow(280, 184, 92, 8, 0.5))
        out.append(telescope(196, 178, 372, 140, False, 1.6))
    return "".join(out)


# === the big box: right_bigbox, right_bigbox_key ===

BOX_LOCK = (203.5, 197, 40.5, 31)


def bigbox_room():
    return (concrete(0, 0, 480, 290, 131, CON) + floor_slab([(0, 290), (480, 290), (480, 320), (0, 320)], 132)
            + L(0, 290, 480, 290, CON_DD, 1.6) + stain(420, 10, 30, 100))


def bigbox_body(lid="shut", lock=True, ladder=False):
    """The chest: a deep lid (top 60..96, front 96..200) over a short body (200..250); its lower
    part below. Opened, the lid goes up out of the view and the inside shows down to the body's rim."""
    out = [shadow(220, 318, 220, 8, 0.4)]
    # the lower part's top and drawers, running out of the view at the bottom
    out.append(R(30, 250, 380, 80, WOOD_D, OUTL, 2))
    out.append(R(44, 262, 170, 70, WOOD, OUTL, 1.5) + R(226, 262, 170, 70, WOOD, OUTL, 1.5))
    out.append(R(112, 284, 32, 8, IRON_L, OUTL, 1.2, rx=3) + R(294, 284, 32, 8, IRON_L, OUTL, 1.2, rx=3))
    out.append(keyhole(128, 306, 0.9))      # the left drawer's lock, as in the lower part's view
    # the body
    out.append(R(30, 200, 380, 50, WOOD, OUTL, 2.2) + L(30, 226, 410, 226, WOOD_D, 1.5))
    for x in (40, 390):
        out.append(R(x, 200, 12, 50, IRON, OUTL, 1.2))
    out.append(R(214, 206, 20, 10, STEEL_D, OUTL, 1.2, rx=2))            # the staple for the hasp
    if lid == "open":
        out.append(bigbox_inside(ladder))
    else:
        lift = 7 if lid == "ajar" else 0
        if lift:
            out.append(R(30, 194, 380, 8, "#0b0e10", None))
        out.append(P([(36, 60 - lift), (404, 60 - lift), (416, 96 - lift), (24, 96 - lift)], WOOD_L, OUTL, 2.2))
        out.append(R(24, 96 - lift, 392, 104, WOOD, OUTL, 2.2))
        for y in (130, 165):
            out.append(L(24, y - lift, 416, y - lift, WOOD_D, 1.5))
        for x in (40, 390):
            out.append(R(x, 96 - lift, 12, 104, IRON, OUTL, 1.2))
        out.append(rust_streak(60, 110 - lift, 8, 60, 0.35) + rust_streak(370, 120 - lift, 8, 50, 0.3))
        out.append(R(192, 142 - lift, 64, 12, IRON_L, OUTL, 1.5, rx=3))     # the lid's pull
        out.append(R(218, 176 - lift, 12, 34, STEEL_D, OUTL, 1.4))           # the hasp
    if lock:
        lx, ly, lw, lh = BOX_LOCK
        out.append(PATH(f"M{lx + 12},{ly + 4} L{lx + 12},{ly - 8} Q{lx + 20},{ly - 16} {lx + 28},{ly - 8} L{lx + 28},{ly + 4}",
                        "none", STEEL_L, 3.2))
        out.append(R(lx + 1.5, ly + 2, lw - 3, lh - 3.5, "#2f3539", OUTL, 1.4, rx=3))
        for k in range(3):
            out.append(R(lx + 5 + k * 10.8, ly + 11, 8.5, 11, CON_LL, OUTL, 0.8))
    return "".join(out)


def bigbox_inside(ladder):
    out = [R(30, 50, 380, 150, "#3b2c1f", OUTL, 2),
           R(44, 58, 352, 66, "#54402c", None)]
    for y in (80, 102):
        out.append(L(44, y, 396, y, "#3b2c1f", 1.2))
    out.append(circle_mark(148, 84, 36, 2, 0.6))
    # the box's floor running back to its back wall
    out.append(P([(30, 200), (410, 200), (396, 124), (44, 124)], "#46352a", OUTL, 1.5))
    out.append(P([(30, 200), (44, 124), (44, 58), (30, 50)], "#2d2218", None))
    out.append(P([(410, 200), (396, 124), (396, 58), (410, 50)], "#2d2218", None))
    # the raised lid's edge at the top
    out.append(P([(14, 0), (426, 0), (418, 44), (22, 44)], WOOD_L, OUTL, 2.2))
    out.append(P([(22, 44), (418, 44), (410, 52), (30, 52)], WOOD_D, OUTL, 1.5))
    out.append(R(192, 16, 64, 12, IRON_L, OUTL, 1.5, rx=3))
    out.append(R(30, 196, 380, 6, WOOD_L, OUTL, 1.5))       # the body's rim
    if ladder:
        out.append(shadow(236, 186, 150, 6, 0.45))
        out.append(ladder_lying(234, 153, 2.6, -3))
    return "".join(out)


def scene_bigbox(lid="shut", lock=False, ladder=False):
    return bigbox_room() + bigbox_body(lid, lock, ladder)


def out_bigbox():
    full("right_bigbox.jpg", scene_bigbox())
    full("right_bigbox_open.jpg", scene_bigbox("open"))
    crop("right_bigbox_key_gazou.jpg", scene_bigbox(lock=True), *BOX_LOCK, on=["right_bigbox.jpg"])
    crop("right_bigbox_tyotto.jpg", scene_bigbox("ajar", lock=True), 23, 33.5, 394, 194.5, on=["right_bigbox.jpg"])
    crop("item_hasigo_gamen.jpg", scene_bigbox("open", ladder=True), 77, 112, 313, 80.5, on=["right_bigbox_open.jpg"])
    full("right_bigbox_key.jpg", scene_number_lock())


WHEELS = ((154, 119), (224, 119), (291, 119))


def scene_number_lock():
    """The number lock on the big box's hasp, close up: three windows with an arrow over each."""
    out = [R(0, 0, 480, 320, WOOD, None)]
    for y in range(0, 320, 40):
        out.append(L(0, y, 480, y, WOOD_D, 1.5))
    out.append(R(205, 0, 70, 70, STEEL_D, OUTL, 2))
    out.append(PATH("M180,64 L180,20 Q240,-30 300,20 L300,64", "none", STEEL_L, 14))
    out.append(PATH("M180,64 L180,20 Q240,-30 300,20 L300,64", "none", OUTL, 2))
    out.append(R(110, 56, 260, 170, "#2f3539", OUTL, 3, rx=16))
    out.append(R(120, 66, 240, 150, "none", "#4a5358", 2, rx=12))
    for (x, y) in WHEELS:
        out.append(R(x - 4, y - 4, 48, 48, "#15191b", OUTL, 2, rx=4))
        out.append(R(x, y, 40, 40, "#d8dde0", None))
        out.append(P([(x + 20, y - 17), (x + 12, y - 9), (x + 28, y - 9)], CON_LL, OUTL, 1.2))
    out.append(rust_streak(150, 180, 10, 40, 0.35))
    out.append(C(240, 196, 5, "#15191b", OUTL, 1.2))
    return "".join(out)


# === the ladder climb: anim_hasigo, anim_hasigo3 ===

def scene_climb(stage):
    """Looking up the ladder at the high door: from its foot, then from half way up."""
    out = [concrete(0, 0, 480, 320, 141, CON, panel=(140, 90))]
    if stage == 1:
        out.append(P([(150, 0), (330, 0), (324, 64), (156, 64)], STEEL_D, OUTL, 2))
        out.append(high_door_leaf([(162, -40), (318, -40), (314, 58), (166, 58)], 1.6))
        out.append(P([(100, 320), (380, 320), (300, 80), (180, 80)], "none", None))
        for t in (0.0, 1.0):
            x0, x1 = lerp(110, 370, t), lerp(196, 284, t)
            out.append(L(x0, 330, x1, 78, OUTL, 15) + L(x0, 330, x1, 78, WOOD, 11))
        for k in range(1, 6):
            v = k / 6
            y = lerp(330, 78, v)
            xa, xb = lerp(110, 196, v), lerp(370, 284, v)
            out.append(R(xa, y - 5 * (1 - v) - 3, xb - xa, 6 + 8 * (1 - v), WOOD_L, OUTL, 1.5))
    else:
        out.append(P([(90, 0), (390, 0), (380, 150), (100, 150)], STEEL_D, OUTL, 2.4))
        out.append(high_door_leaf([(104, -60), (376, -60), (368, 140), (112, 140)], 2.4))
        out.append(P([(200, 120), (280, 120), (284, 136), (196, 136)], STEEL_L, OUTL, 2))
        for t in (0.0, 1.0):
            x0, x1 = lerp(60, 420, t), lerp(150, 330, t)
            out.append(L(x0, 330, x1, 190, OUTL, 20) + L(x0, 330, x1, 190, WOOD, 15))
        out.append(R(146, 180, 188, 16, WOOD_L, OUTL, 2, rx=3))
        out.append(R(100, 250, 280, 14, WOOD_L, OUTL, 2))
    return "".join(out)


def out_climb():
    full("anim_hasigo.jpg", scene_climb(1))
    full("anim_hasigo3.jpg", scene_climb(3))


# === items ===

def item(rel, size, body):
    save(rel, size, size, body)


# Strip pictures are 48 x 48 boxes laid at this stage's pitch of 35 units. Each drawing keeps to
# MINI_AREA of its box with its dark edge and pale rim: inside its own place, clear of its
# neighbours, and above the screen's bottom edge, which the box overhangs by 3 units.
MINI_AREA = (9.5, 3.5, 38.5, 42.5)
MINI_RIM = 1.5
# item: (its turn about the 200-box's centre on the strip, the box the turned drawing covers, in
# 200-box units; measured from the drawings as rendered). Long things stand along the area's
# diagonal, at 55 degrees.
MINIS = {
    "omori1": (0, (30, 42.5, 170, 194)),
    "omori2": (0, (20, 18.5, 180, 194)),
    "omori3": (0, (46, 66, 154, 193)),
    "omori4": (0, (34, 53, 166, 193)),
    "hasigo": (0, (54, 19.5, 146, 191)),
    "bouennkyou": (-13.6, (49, 29, 163.5, 173)),
    "bouennkyou_nobasu": (-14.8, (33, 2, 181, 196)),
    "memo": (0, (41.5, 65.5, 163.5, 158)),
    "hasami": (-20, (67, 19.5, 176.5, 155)),
    "himo": (0, (17.5, 45.5, 187, 192.5)),
    "monosasi": (-23.2, (44.5, 29, 170, 183)),
    "monosasi_nobasu": (-14.6, (28, 4, 176, 203)),
    "last_key": (-25, (26.5, 39, 177.5, 187)),
    "memo_open": (-55, (29, 11.5, 187.5, 200)),
    "memo_cut": (-55, (29, 11.5, 187.5, 200)),
}


def mini(name, body):
    """The item's 200-box drawing as its strip picture (48 x 48), fitted into MINI_AREA, with a
    dark edge and a pale rim round it so that it reads small on the dark strip."""
    turn, (x0, y0, x1, y1) = MINIS[name]
    ax0, ay0, ax1, ay1 = MINI_AREA
    k = min((ax1 - ax0) / (x1 - x0), (ay1 - ay0) / (y1 - y0))
    tx, ty = (ax0 + ax1) / 2 - (x0 + x1) / 2 * k, (ay0 + ay1) / 2 - (y0 + y1) / 2 * k
    rim = defs('<filter id="rim" x="-10%" y="-10%" width="120%" height="120%">'
               f'<feMorphology in="SourceAlpha" operator="dilate" radius="{MINI_RIM}" result="wide"/>'
               '<feMorphology in="SourceAlpha" operator="dilate" radius="0.8" result="fat"/>'
               '<feFlood flood-color="#e9e4d4" flood-opacity="0.8"/><feComposite in2="wide" operator="in" result="halo"/>'
               f'<feFlood flood-color="{OUTL}"/><feComposite in2="fat" operator="in" result="edge"/>'
               '<feMerge><feMergeNode in="halo"/><feMergeNode in="edge"/><feMergeNode in="SourceGraphic"/></feMerge></filter>')
    turned = G(body, f"rotate({turn} 100 100)") if turn else body
    return rim + G(G(turned, f"translate({tx:.3f} {ty:.3f}) scale({k:.4f})"), filter="url(#rim)")


def memo_in_box(state):
    s = 186 / MEMO_W
    return G(memo_slip(state), f"translate({100 - MEMO_W * s / 2:.2f} {110 - MEMO_H * s / 2:.2f}) scale({s:.4f})")


ITEM_DRAWINGS = {  # slot name: 200-box drawing
    "omori1": lambda: weight1(),
    "omori2": lambda: weight2(),
    "omori3": lambda: weight3(),
    "omori4": lambda: weight4(),
    "hasigo": lambda: stepladder(100 - 23 * 1.42, 184, 1.42),
    "bouennkyou": lambda: telescope(48, 150, 150, 60, False, 1.7),
    "bouennkyou_nobasu": lambda: telescope(24, 168, 178, 38, True, 1.5),
    "memo": lambda: memo_folded(100, 110, 1.5, -8),
    "hasami": lambda: scissors(106, 108, 1.45, -35, 22),
    "himo": lambda: string_coil(96, 104, 1.25),
    "monosasi": lambda: ruler(30, 150, 172, 62, 26),
    "monosasi_nobasu": lambda: ruler(14, 178, 188, 30, 20, extended=True, numbers=False),
    "last_key": lambda: exit_key(110, 112, 1.45, -30),
    "key": lambda: small_key(100, 100, 1.25, -30),   # as the antique shop draws it
}


def out_items():
    for name, draw in ITEM_DRAWINGS.items():
        big = "item_key_b.png" if name == "key" else f"item_{name}.png"
        item(big, 200, draw())
        if name != "key":   # the small key's strip picture is the antique shop's
            item(f"item_mini_{name}.png", 48, mini(name, draw()))
    for state in ("open", "cut"):
        item(f"item_memo_{state}.png", 200, memo_in_box(state))
        item(f"item_mini_memo_{state}.png", 48, mini(f"memo_{state}", memo_in_box(state)))
    item("item_omori1_ura.png", 200, weight1("back"))
    item("item_omori1_ura_open.png", 200, weight1("back", "open"))
    crop("item_omori1_ura_open_key.jpg", place(weight1("back", "open", key=True), 240, 225, 1.0),
         212.95, 122.05, 58.5, 52.5)
    item("item_omori2_ura.png", 200, weight2("back"))
    item("item_omori2_move.png", 200, weight2(pressed=True))
    item("item_omori4_ura.png", 200, weight4("back"))
    item("item_bouennkyou_nobasu_ura.png", 200, telescope(178, 168, 24, 38, True, 1.5, back=True))
    # the drag overlays: the cut memo and the rules at the white patch's scale (1)
    save("item_memo_haru.png", MEMO_W, MEMO_H, memo_slip("cut"))
    save("item_monosasi_hakaru.png", 266.5, 102, G(ruler_band(262, 34, every=10, hinge=255), "translate(2 51)"))
    save("item_monosasi_nobasu_hakaru.png", 480, 70, G(ruler_band(476, 30, every=10, hinge=238), "translate(2 35)"))


OUTPUTS = [out_main, out_door, out_right, out_himo, out_left, out_left_door, out_ue, out_bank, out_tennbinn, out_bank_key, out_maru, out_drain, out_sita, out_bigbox, out_climb, out_items]

if __name__ == "__main__":
    args = sys.argv[1:]
    if args == ["--overlays"]:
        for fn in OUTPUTS:
            fn()
        print(pics.overlay_table())
        sys.exit(0)
    for fn in OUTPUTS:
        if not args or fn.__name__[4:] in args:
            fn()
    if not args and pics.stale():
        print("not written by this run (delete them):", " ".join(pics.stale()))
    print(len(pics.written), "pictures")
