#!/usr/bin/env python3
"""Draws the tavern's pictures as SVG sources.

Each view is one function that draws the whole 480 x 320 scene in a given state. Full pictures
are written as they are; overlays are crops of the scene drawn in the overlay's state, so they
sit on the base picture without a seam. The rectangles are those of game/scene/tavern/README.md.
Run from anywhere:  python3 -B draw.py [view ...]
Writes assets/img/tavern/*.svg (and *.jpg.svg for JPEG pictures), and the item page's down button
under assets/img/.
"""
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
OUT_DIR = os.path.dirname(HERE)  # assets/img/tavern
ROOT = os.path.dirname(os.path.dirname(os.path.dirname(OUT_DIR)))
sys.path.insert(0, os.path.join(ROOT, "tools", "assets"))

from drawkit import A, C, E, G, L, Out, P, PATH, R, T, defs, fit_into, grad, outline, stage_art  # noqa: E402

out = Out(OUT_DIR)
shell = Out(os.path.dirname(OUT_DIR))  # assets/img

# palette: a dim wooden bar, warm browns, brass, bottle greens
OUTL = "#1c120b"
NIGHT = "#0c0805"
PLANK_D = "#2a1a10"
PLANK = "#3b2618"
PLANK_L = "#4b3121"
BEAM = "#1f130b"
WOOD_D = "#4d301c"
WOOD = "#6f4628"
WOOD_L = "#8e5c35"
WOOD_LL = "#b07a45"
FLOOR = "#3a2416"
FLOOR_L = "#4a301d"
BRASS_D = "#8a5f20"
BRASS = "#c8923a"
BRASS_L = "#eec873"
IRON_D = "#26262b"
IRON = "#45454c"
IRON_L = "#7a7a83"
STEEL = "#b9bcc2"
STEEL_L = "#e4e6ea"
BOTTLE_D = "#12341f"
BOTTLE = "#215c37"
BOTTLE_L = "#4f9a63"
AMBER_D = "#7c3f10"
AMBER = "#c2731f"
AMBER_L = "#eaa94a"
CREAM = "#f1e2bd"
PAPER = "#ead9ae"
PAPER_D = "#c8b283"
INK = "#3a2616"
RED = "#a8302a"
RED_D = "#6a1b16"
RED_L = "#d85a4c"
FELT = "#2b5a3a"
FELT_D = "#1c3f28"
LAMP = "#ffd68a"
VELVET = "#6d1f2a"
CHIP = {"red": ("#b3342c", "#7a1f1a"), "blue": ("#2f5c9e", "#1d3b69"), "green": ("#2e8a4c", "#1c5a30"),
        "white": ("#ece6d6", "#b3ab97"), "black": ("#34343a", "#1c1c20")}
DIAL_COLOURS = ("red", "blue", "green")  # bezels of dials 1, 2, 3

outline(OUTL)


# --- shared pieces ----------------------------------------------------------------------------

def planks(x, y, w, h, step=32, base=PLANK, seam=PLANK_D, light=PLANK_L, seed=1):
    """Vertical wall planks with seams, a lighter edge and a knot here and there."""
    out = [R(x, y, w, h, base, None)]
    i, k = x, seed
    while i < x + w:
        out.append(R(i + 2, y, 4, h, light, None, opacity=0.35))
        out.append(L(i, y, i, y + h, seam, 2))
        k = (k * 37 + 11) % 97
        if k % 3 == 0:
            ky = y + (k * 7) % max(1, int(h - 20)) + 10
            out.append(E(i + step / 2, ky, 4, 2.5, seam, None, opacity=0.8))
        i += step
    return "".join(out)


def floorboards(x, y, w, h, rows=4, base=FLOOR, seam="#24160d"):
    """Floor planks running across, each row a little taller towards the viewer."""
    out = [R(x, y, w, h, base, None)]
    total = sum(1 + 0.35 * r for r in range(rows))
    j = y
    for r in range(rows):
        rh = h * (1 + 0.35 * r) / total
        out.append(L(x, j, x + w, j, seam, 1.5))
        off = (r * 73) % 120
        i = x + off
        while i < x + w:
            out.append(L(i, j, i, j + rh, seam, 1.2))
            i += 150
        out.append(R(x, j + 2, w, 3, FLOOR_L, None, opacity=0.5))
        j += rh
    return "".join(out)


def glow(cx, cy, r, op=0.5, colour=LAMP, id_=None):
    gid = id_ or f"glow{int(cx)}_{int(cy)}_{int(r)}"
    return (f'<defs><radialGradient id="{gid}" cx="0.5" cy="0.5" r="0.5">'
            f'<stop offset="0" stop-color="{colour}" stop-opacity="{op}"/>'
            f'<stop offset="1" stop-color="{colour}" stop-opacity="0"/></radialGradient></defs>'
            f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="url(#{gid})"/>')


def vignette(op=0.6, cx=0.5, cy=0.45):
    return (f'<defs><radialGradient id="vig" cx="{cx}" cy="{cy}" r="0.75">'
            f'<stop offset="0.45" stop-color="{NIGHT}" stop-opacity="0"/>'
            f'<stop offset="1" stop-color="{NIGHT}" stop-opacity="{op}"/></radialGradient></defs>'
            f'<rect x="0" y="0" width="480" height="320" fill="url(#vig)"/>')


def shadow(cx, cy, rx, ry, op=0.3):
    return E(cx, cy, rx, ry, "#000", None, opacity=op)


def wall_lamp(x, y, s=1.0):
    """An oil lamp on a bracket; (x, y) is the flame."""
    return "".join([
        glow(x, y, 90 * s, 0.35),
        PATH(f"M{x - 16 * s},{y + 34 * s} L{x - 16 * s},{y + 20 * s} L{x},{y + 20 * s}", "none", BRASS_D, 3 * s),
        R(x - 7 * s, y + 16 * s, 14 * s, 10 * s, BRASS, OUTL, 1.2 * s, rx=2 * s),
        PATH(f"M{x - 8 * s},{y + 16 * s} Q{x - 12 * s},{y} {x - 5 * s},{y - 14 * s} L{x + 5 * s},{y - 14 * s} "
             f"Q{x + 12 * s},{y} {x + 8 * s},{y + 16 * s} Z", "#fff2cf", OUTL, 1.2 * s, fill_opacity=0.55),
        PATH(f"M{x},{y + 6 * s} Q{x - 4 * s},{y} {x},{y - 7 * s} Q{x + 4 * s},{y} {x},{y + 6 * s} Z", "#ffb347", None),
        R(x - 6 * s, y - 18 * s, 12 * s, 4 * s, BRASS_D, OUTL, 1 * s),
    ])


def screw(cx, cy, r, angle=30, fill=STEEL, sw=1.0):
    a = math.radians(angle)
    dx, dy = r * 0.7 * math.cos(a), r * 0.7 * math.sin(a)
    return C(cx, cy, r, fill, OUTL, sw) + L(cx - dx, cy - dy, cx + dx, cy + dy, OUTL, max(0.6, r * 0.3))


def bottle(cx, base, w, h, colour=BOTTLE, label=None, neck=0.34, cap=None):
    """An upright bottle: cx its axis, base the bottom; label a (fill, text) pair."""
    bw, nw = w, w * neck
    body_top = base - h * 0.62
    neck_top = base - h
    d = (f"M{cx - bw / 2},{base} L{cx - bw / 2},{body_top + bw * 0.3} Q{cx - bw / 2},{body_top} {cx - nw / 2},{body_top - h * 0.08} "
         f"L{cx - nw / 2},{neck_top + 4} L{cx + nw / 2},{neck_top + 4} L{cx + nw / 2},{body_top - h * 0.08} "
         f"Q{cx + bw / 2},{body_top} {cx + bw / 2},{body_top + bw * 0.3} L{cx + bw / 2},{base} Z")
    out = [PATH(d, colour, OUTL, 1.5),
           R(cx - nw / 2 - 1.5, neck_top, nw + 3, 5, colour, OUTL, 1.2, rx=1.5),
           R(cx - bw / 2 + bw * 0.14, body_top + bw * 0.25, bw * 0.12, h * 0.42, "#ffffff", None, opacity=0.18)]
    if label:
        fill, txt = label
        ly = base - h * 0.42
        out.append(R(cx - bw / 2 + 2, ly, bw - 4, h * 0.22, fill, OUTL, 1))
        if txt:
            out.append(T(cx, ly + h * 0.15, txt, max(5, h * 0.09), INK))
    if cap:
        out.append(R(cx - nw / 2 - 2, neck_top - 4, nw + 4, 7, cap, OUTL, 1.2, rx=2))
    return "".join(out)


def chip(cx, cy, s, colour, edge=True):
    """One poker chip lying flat, seen from a little above; s its radius."""
    face, side = CHIP[colour]
    out = [E(cx, cy + s * 0.22, s, s * 0.38, side, OUTL, 1)]
    out.append(E(cx, cy, s, s * 0.38, face, OUTL, 1))
    if edge:
        for k in range(6):
            a = math.radians(k * 60 + 15)
            out.append(E(cx + s * 0.82 * math.cos(a), cy + s * 0.31 * math.sin(a), s * 0.13, s * 0.06, "#ffffff", None, opacity=0.8))
    out.append(E(cx, cy, s * 0.55, s * 0.2, "none", "#ffffff", 0.8, stroke_opacity=0.6))
    return "".join(out)


# how far each chip of a stack lies off the stack's axis, in chip radii: a loose pile, so that
# every chip shows its own rim and the top face reads as the top chip, not as one more
STACK_SHIFT = (0.0, 0.1, -0.07, 0.12, -0.05)


def chip_stack(cx, base, s, colour, n):
    """n chips piled up loosely, bottom at base; each chip is a whole disc (edge band and face)."""
    face, side = CHIP[colour]
    th = s * 0.34
    out = [shadow(cx + 2, base + s * 0.3, s * 1.15, s * 0.42, 0.35)]
    for k in range(n):
        x = cx + STACK_SHIFT[k % len(STACK_SHIFT)] * s
        cy = base - k * th
        out.append(E(x, cy, s, s * 0.38, side, OUTL, 1.5))
        out.append(R(x - s, cy - th, 2 * s, th, side, None))
        for j in range(5):  # the white marks round the edge, on the band below the face
            u = -0.8 + j * 0.4
            e = s * 0.38 * math.sqrt(1 - u * u)
            out.append(R(x + u * s - s * 0.06, cy - th + e + th * 0.15, s * 0.12, th * 0.7, "#ffffff", None, opacity=0.8))
        out.append(L(x - s, cy - th, x - s, cy, OUTL, 1.5))
        out.append(L(x + s, cy - th, x + s, cy, OUTL, 1.5))
        out.append(E(x, cy - th, s, s * 0.38, face, OUTL, 1.5))
    top = base - n * th
    x = cx + STACK_SHIFT[(n - 1) % len(STACK_SHIFT)] * s
    out.append(E(x, top, s * 0.55, s * 0.2, "none", "#ffffff", 0.8, stroke_opacity=0.6))
    return "".join(out)


# --- the lever handle (reel machine's handle) ---------------------------------------------------

def lever(px, py, bx, by, rod, ball, block, screw_state="tight", block_fill=STEEL):
    """Block centred at (px, py) with its screw, a chrome rod to the red ball at (bx, by).
    screw_state: tight, raised (backed out), askew (sitting crooked), none."""
    out = [L(px, py, bx, by, OUTL, rod + 3), L(px, py, bx, by, STEEL, rod),
           L(px, py, bx, by, STEEL_L, rod * 0.3, transform=f"translate({-rod * 0.2} {-rod * 0.2})")]
    out.append(C(bx, by, ball, RED, OUTL, max(1, ball * 0.12)))
    out.append(C(bx - ball * 0.35, by - ball * 0.35, ball * 0.3, RED_L, None))
    out.append(C(bx - ball * 0.45, by - ball * 0.45, ball * 0.12, "#ffd9d0", None))
    if block:
        b = block / 2
        out.append(R(px - b, py - b, block, block, block_fill, OUTL, max(1, block * 0.05), rx=block * 0.12))
        out.append(R(px - b + block * 0.1, py - b + block * 0.1, block * 0.8, block * 0.2, STEEL_L, None, opacity=0.7))
        out.append(screw_head(px, py, block * 0.2, screw_state))
    return "".join(out)


def screw_head(cx, cy, r, state="tight"):
    if state == "none":
        return C(cx, cy, r * 0.7, "#0d0b0a", OUTL, max(0.6, r * 0.1))
    if state == "raised":
        return (C(cx, cy, r * 0.7, "#0d0b0a", None) + R(cx - r * 0.45, cy - r * 1.2, r * 0.9, r * 1.1, STEEL, OUTL, max(0.6, r * 0.08))
                + E(cx, cy - r * 1.2, r * 1.05, r * 0.45, STEEL_L, OUTL, max(0.6, r * 0.1))
                + L(cx - r * 0.6, cy - r * 1.2, cx + r * 0.6, cy - r * 1.2, OUTL, max(0.6, r * 0.22))
                + shadow(cx + r * 0.8, cy + r * 0.2, r * 0.9, r * 0.35, 0.4))
    if state == "askew":
        return (C(cx, cy, r * 0.7, "#0d0b0a", None)
                + G(R(cx - r * 0.45, cy - r * 1.5, r * 0.9, r * 1.5, STEEL, OUTL, max(0.6, r * 0.08))
                    + E(cx, cy - r * 1.5, r * 1.05, r * 0.45, STEEL_L, OUTL, max(0.6, r * 0.1))
                    + L(cx - r * 0.6, cy - r * 1.5, cx + r * 0.6, cy - r * 1.5, OUTL, max(0.6, r * 0.22)),
                    f"rotate(28 {cx} {cy})")
                + shadow(cx + r * 1.2, cy + r * 0.4, r * 1.0, r * 0.35, 0.4))
    return screw(cx, cy, r, 40, STEEL)


# === views ======================================================================================

# --- Tavern_Main -------------------------------------------------------------------------------

def small_box_front(x, y, w, h, bars=True):
    """The small box hanging on the wall, from the front: lid, body and the lock plate at the right."""
    lid = h * 0.45
    out = [shadow(x + w / 2 + 3, y + h + 2, w * 0.45, h * 0.06, 0.3),
           R(x, y, w, lid, WOOD_L, OUTL, max(1, w * 0.012), rx=w * 0.03),
           R(x, y + lid, w, h - lid, WOOD, OUTL, max(1, w * 0.012), rx=w * 0.02),
           L(x + w * 0.05, y + lid * 0.35, x + w * 0.95, y + lid * 0.35, WOOD_D, max(0.6, w * 0.01))]
    px, pw = x + w * 0.76, w * 0.18
    out.append(R(px, y + lid * 0.55, pw, h * 0.55, BRASS, OUTL, max(0.8, w * 0.01), rx=w * 0.015))
    if bars:
        for k in range(4):
            out.append(R(px + pw * 0.18, y + lid * 0.62 + k * h * 0.12, pw * 0.64, h * 0.06, CREAM, OUTL, max(0.4, w * 0.005)))
    out.append(R(x + w * 0.1, y - h * 0.08, w * 0.06, h * 0.1, BRASS_D, None))
    out.append(R(x + w * 0.84, y - h * 0.08, w * 0.06, h * 0.1, BRASS_D, None))
    return "".join(out)


def wall_drawer_front(x, y, w, h, keyhole=True):
    out = [R(x - w * 0.04, y - h * 0.12, w * 1.08, h * 1.24, WOOD_D, OUTL, max(1, w * 0.01), rx=w * 0.02),
           R(x, y, w, h, WOOD_L, OUTL, max(1, w * 0.01), rx=w * 0.015)]
    if keyhole:
        cx, cy = x + w / 2, y + h * 0.32
        out.append(R(cx - w * 0.06, cy - h * 0.18, w * 0.12, h * 0.36, BRASS, OUTL, max(0.6, w * 0.006), rx=w * 0.02))
        out.append(C(cx, cy - h * 0.04, max(0.8, h * 0.05), OUTL, None))
        out.append(R(cx - h * 0.02, cy - h * 0.04, h * 0.04, h * 0.12, OUTL, None))
        out.append(R(cx - w * 0.12, y + h * 0.62, w * 0.24, h * 0.12, BRASS_D, OUTL, max(0.6, w * 0.006), rx=h * 0.05))
    return "".join(out)


def wood_box_small(x, y, w, h, dials=True):
    """The wooden box from the front, small: lid band, body, a dial plate with three coloured dials."""
    out = [R(x, y, w, h * 0.22, WOOD_L, OUTL, max(0.8, w * 0.015), rx=w * 0.02),
           R(x, y + h * 0.22, w, h * 0.78, WOOD, OUTL, max(0.8, w * 0.015)),
           R(x, y + h * 0.22, w * 0.07, h * 0.78, IRON, None), R(x + w * 0.93, y + h * 0.22, w * 0.07, h * 0.78, IRON, None)]
    if dials:
        out.append(R(x + w * 0.14, y + h * 0.3, w * 0.72, h * 0.26, BRASS, OUTL, max(0.6, w * 0.01), rx=w * 0.02))
        for k, col in enumerate(DIAL_COLOURS):
            cx = x + w * (0.28 + 0.22 * k)
            out.append(C(cx, y + h * 0.43, h * 0.09, CHIP[col][0], OUTL, max(0.4, w * 0.006)))
            out.append(C(cx, y + h * 0.43, h * 0.05, BRASS_L, None))
    return "".join(out)


def box_fitting_small(cx, y, k, depth):
    """The fitting at the foot of the wooden box, seen from the front: lying on the shelf, its far
    end at y (the box's foot), k of its size across and foreshortened to depth units."""
    return fitting_lying(f"matrix({k} 0 0 {depth / 188:.4f} {cx} {y + depth / 2})")


def slot_small(x, y, w, h, handle=True, handle_only=False):
    """The reel machine in three-quarter view, small; (x, y, w, h) its body (without the handle)."""
    out = []
    side = w * 0.32
    if not handle_only:
        out += [P([(x, y + h * 0.1), (x + side, y), (x + side, y + h), (x, y + h * 0.94)], RED_D, OUTL, max(0.6, w * 0.02)),
                R(x + side, y, w - side, h, RED, OUTL, max(0.6, w * 0.02), rx=w * 0.04),
                R(x + side, y, w - side, h * 0.16, BRASS, OUTL, max(0.5, w * 0.015)),
                R(x + side + (w - side) * 0.1, y + h * 0.28, (w - side) * 0.8, h * 0.22, CREAM, OUTL, max(0.5, w * 0.015)),
                R(x + side + (w - side) * 0.22, y + h * 0.72, (w - side) * 0.56, h * 0.14, IRON_D, OUTL, max(0.4, w * 0.01))]
        for k in range(5):
            rx_ = x + side + (w - side) * (0.14 + k * 0.15)
            out.append(C(rx_ + (w - side) * 0.05, y + h * 0.39, max(0.6, h * 0.05), (RED, "#7a3f9a", "#2f5c9e", "#2f5c9e", AMBER)[k], None))
    if handle:
        px, py = x + w + w * 0.02, y + h * 0.62
        bx, by = px + w * 0.12, y - h * 0.22
        out.append(lever(px, py, bx, by, max(1, w * 0.05), max(1.6, w * 0.08), max(2, w * 0.12)))
    return "".join(out)


def scene_main(slot=False, handle=False, fitting=False, driver=False):
    out = [planks(0, 0, 480, 252, 30), R(0, 0, 480, 16, BEAM, None), floorboards(0, 252, 480, 68)]
    out.append(R(0, 248, 480, 6, BEAM, None))
    # left: the bottle shelf above, the wooden box shelf, the bank and the card table below
    out.append(R(16, 84, 164, 6, WOOD_D, OUTL, 1.5))
    for k, (bx, col) in enumerate(((30, BOTTLE), (48, AMBER_D), (64, BOTTLE_D), (84, BOTTLE), (104, "#5a2a4a"), (124, BOTTLE_L), (146, AMBER_D), (162, BOTTLE))):
        out.append(bottle(bx, 84, 12, 34 + (k * 7) % 12, col))
    out.append(R(16, 140, 164, 6, WOOD_D, OUTL, 1.5))
    out.append(R(24, 146, 4, 10, WOOD_D, None) + R(168, 146, 4, 10, WOOD_D, None))
    out.append(wood_box_small(68, 110, 42, 30))
    out.append(bottle(30, 140, 11, 30, BOTTLE_D) + bottle(160, 140, 12, 34, BOTTLE))
    # the bank on the floor and the card table
    out.append(shadow(140, 249, 40, 4))
    # the bank in the shade under the shelf: from here its door can be made out neither shut nor open
    out.append(R(104, 176, 72, 70, WOOD_D, OUTL, 1.5) + R(110, 182, 60, 60, WOOD, None)
               + R(104, 176, 72, 4, IRON, None) + R(104, 242, 72, 4, IRON, None)
               + R(104, 176, 72, 70, "#0c0805", None, opacity=0.55))
    out.append(shadow(52, 249, 30, 3) + R(48, 206, 8, 42, WOOD_D, OUTL, 1) + E(52, 204, 34, 7, FELT, OUTL, 1.5))
    out.append(chip(40, 202, 5, "red") + chip(60, 203, 5, "blue") + chip(52, 199, 5, "white"))
    # the exit door with its lamp
    out.append(R(196, 42, 98, 210, WOOD_D, OUTL, 2))
    out.append(R(204, 50, 82, 200, WOOD, OUTL, 1.5))
    for py, ph in ((60, 70), (140, 98)):
        out.append(R(212, py, 66, ph, WOOD_L, WOOD_D, 1.5, rx=2))
    out.append(R(210, 142, 10, 26, BRASS_D, OUTL, 1, rx=3) + C(215, 150, 4, BRASS, OUTL, 1))
    out.append(wall_lamp(245, 22, 0.6))
    # right: the small box, the little shelf, the wall drawer, the floor hatch
    out.append(small_box_front(336, 88, 30, 20))
    out.append(R(370, 110, 22, 3, WOOD_D, OUTL, 1) + R(372, 113, 2, 5, WOOD_D, None) + R(388, 113, 2, 5, WOOD_D, None))
    out.append(wall_drawer_front(338, 124, 82, 24))
    out.append(hatch_far([(372, 266), (456, 262), (468, 300), (360, 306)]))
    out.append(wall_lamp(440, 48, 0.6))
    # a barrel in the right corner
    out.append(shadow(446, 250, 26, 4) + R(424, 196, 44, 54, WOOD, OUTL, 1.5, rx=8)
               + R(424, 206, 44, 4, IRON, None) + R(424, 236, 44, 4, IRON, None))
    # state pictures
    if slot:
        out.append(slot_small(113, 118, 28, 21, handle=False))
    if slot and handle:
        out.append(slot_small(113, 118, 28, 21, handle=True, handle_only=True))
    if fitting:
        out.append(box_fitting_small(95, 136.5, 0.11, 4))
    if driver:
        out.append(screwdriver(375, 107.2, 12, 0))
    out.append(vignette())
    return "".join(out)


def screwdriver(x, y, length, angle):
    """A screwdriver lying with its handle's end at (x, y), pointing along angle (degrees)."""
    s = length / 64
    body = (R(0, -5 * s, 22 * s, 10 * s, RED, OUTL, max(0.5, 1.2 * s), rx=4 * s)
            + R(3 * s, -4 * s, 16 * s, 3 * s, RED_L, None, opacity=0.7)
            + R(22 * s, -2 * s, 38 * s, 4 * s, STEEL, OUTL, max(0.4, 1 * s))
            + P([(60 * s, -2 * s), (64 * s, -1.2 * s), (64 * s, 1.2 * s), (60 * s, 2 * s)], STEEL_L, OUTL, max(0.4, 0.8 * s)))
    return G(body, f"translate({x} {y}) rotate({angle})")



# --- Tavern_Left ---------------------------------------------------------------------------------

def bank_small(open_=False, handle=False):
    """The bank in the left view: body 268..362 x 146..238, door 278..352 x 152..230, lock at (297, 194)."""
    out = [shadow(315, 250, 52, 5), R(272, 236, 8, 12, WOOD_D, OUTL, 1), R(350, 236, 8, 12, WOOD_D, OUTL, 1),
           R(268, 146, 94, 92, WOOD_D, OUTL, 1.5), R(268, 146, 94, 5, IRON, None), R(268, 232, 94, 5, IRON, None)]
    if not open_:
        out.append(R(278, 152, 74, 78, WOOD, OUTL, 1.2))
        out.append(R(282, 156, 66, 70, "none", WOOD_D, 1))
        out.append(R(290, 184, 14, 20, BRASS, OUTL, 0.8, rx=1.5) + R(294.5, 190.5, 5, 5, "#0d0b0a", None))
        out.append(R(348, 160, 5, 8, IRON, None) + R(348, 214, 5, 8, IRON, None))
        if handle:
            out.append(lever(297, 194, 311, 191.5, 2, 4, 8))
    else:
        # the inside in the dark: the match and the drawers, which change, are seen in the bank's view
        out.append(R(278, 152, 74, 78, "#120b07", OUTL, 1.2))
        out.append(R(280, 154, 70, 10, "#000", None, opacity=0.5))
        # the door swung out, its outer face foreshortened
        out.append(P([(324, 149), (352, 152), (352, 230), (324, 233)], WOOD, OUTL, 1.2))
        out.append(P([(352, 152), (356, 153), (356, 229), (352, 230)], WOOD_D, OUTL, 0.8))
        out.append(P([(329, 186), (337, 186.5), (337, 207.5), (329, 208)], BRASS, OUTL, 0.8))
        out.append(R(331, 195, 4, 5, "#0d0b0a", None))
        out.append(shadow(368, 238, 14, 3, 0.25))
        if handle:
            out.append(lever(333, 197.5, 342, 197, 2, 3.5, 6))
    return "".join(out)


def scene_left(cap=False, bank_open=False, bank_handle=False, fitting=False, slot=False, slot_handle=False):
    out = [planks(0, 0, 480, 250, 30, seed=3), R(0, 0, 480, 14, BEAM, None), floorboards(0, 250, 480, 70)]
    out.append(R(0, 246, 480, 6, BEAM, None))
    out.append(wall_lamp(210, 46, 0.7))
    # the bottle shelf: two boards, the capped bottle in the middle of the lower one
    out.append(R(70, 118, 80, 5, WOOD_D, OUTL, 1.2) + R(70, 176, 80, 5, WOOD_D, OUTL, 1.2))
    out.append(R(72, 118, 4, 62, WOOD_D, None) + R(144, 118, 4, 62, WOOD_D, None))
    for bx, col, bh in ((84, AMBER_D, 42), (100, BOTTLE_D, 38), (140, "#5a2a4a", 40)):
        out.append(bottle(bx, 176, 11, bh, col))
    out.append(bottle(122, 176, 16, 68, BOTTLE, label=(CREAM, "")))
    for bx, col in ((82, BOTTLE_L), (98, AMBER), (114, BOTTLE), (130, BOTTLE_D)):
        out.append(bottle(bx, 118, 10, 26, col))
    if cap:
        out.append(R(117.5, 101, 9, 6, BRASS, OUTL, 1, rx=1.5) + R(118, 103.5, 8, 1.5, BRASS_D, None))
    # the card table with chips
    out.append(shadow(195, 250, 36, 4) + R(190, 160, 10, 88, WOOD_D, OUTL, 1) + R(176, 240, 38, 6, WOOD_D, OUTL, 1))
    out.append(E(195, 156, 36, 10, FELT, OUTL, 1.5) + E(195, 153, 32, 7, FELT_D, None, opacity=0.4))
    out.append(chip(182, 152, 5, "red") + chip(196, 150, 5, "white") + chip(209, 154, 5, "blue") + chip(190, 157, 5, "black"))
    # the bank
    out.append(bank_small(bank_open, bank_handle))
    # the high shelf with the wooden box
    out.append(R(300, 96, 180, 7, WOOD_D, OUTL, 1.5) + P([(318, 103), (326, 103), (318, 122)], WOOD_D, OUTL, 1)
               + P([(462, 103), (470, 103), (470, 122)], WOOD_D, OUTL, 1))
    out.append(wood_box_small(322, 34, 86, 62))
    if fitting:
        out.append(box_fitting_small(365.5, 92, 0.17, 6))
    if slot:
        out.append(slot_small(416, 60, 52, 36, handle=False))
    if slot_handle:
        out.append(slot_small(416, 60, 52, 36, handle=True, handle_only=True))
    out.append(vignette())
    return "".join(out)


def slot_left_png():
    """The machine alone (see-through round it), at its place in the left view."""
    return slot_small(416, 60, 52, 36, handle=False)



# --- Tavern_Right --------------------------------------------------------------------------------

def hatch_far(q):
    """A shut floor hatch seen from afar: quad q = TL, TR, BR, BL. Its fitting, which comes and goes,
    is too small to make out from there."""
    out = [P(q, WOOD_D, OUTL, 1.5)]
    (x0, y0), (x1, y1), (x2, y2), (x3, y3) = q
    for t in (0.25, 0.5, 0.75):
        out.append(L(x0 + (x3 - x0) * t, y0 + (y3 - y0) * t, x1 + (x2 - x1) * t, y1 + (y2 - y1) * t, PLANK_D, 1.2))
    return "".join(out)


def scene_right(driver=False):
    out = [planks(0, 0, 480, 254, 30, seed=5), R(0, 0, 480, 12, BEAM, None), floorboards(0, 254, 480, 66)]
    out.append(R(0, 250, 480, 6, BEAM, None))
    # the window onto the night street
    out.append(R(296, 36, 130, 118, WOOD_D, OUTL, 2) + R(304, 44, 114, 102, "#1b2740", OUTL, 1.5))
    out.append(C(390, 70, 9, "#f4ecd0", None, opacity=0.9) + R(304, 118, 114, 28, "#141b2c", None))
    out.append(L(361, 44, 361, 146, WOOD_D, 4) + L(304, 95, 418, 95, WOOD_D, 4))
    out.append(R(290, 152, 142, 8, WOOD_D, OUTL, 1.5))
    # the small box, the little shelf, the wall drawer
    out.append(small_box_front(94, 58, 46, 32))
    out.append(R(164, 90, 32, 4, WOOD_D, OUTL, 1) + R(167, 94, 3, 7, WOOD_D, None) + R(190, 94, 3, 7, WOOD_D, None))
    out.append(wall_drawer_front(96, 112, 118, 34))
    if driver:
        out.append(screwdriver(170, 86, 19, -3))
    # barrels and a coat hook
    out.append(shadow(372, 252, 50, 5) + R(330, 176, 84, 76, WOOD, OUTL, 2, rx=12)
               + R(330, 190, 84, 5, IRON, None) + R(330, 232, 84, 5, IRON, None) + E(372, 178, 40, 6, WOOD_L, OUTL, 1.5))
    out.append(R(448, 60, 8, 20, BRASS_D, OUTL, 1) + PATH("M452,80 Q452,92 462,90", "none", BRASS, 3))
    out.append(wall_lamp(250, 40, 0.65))
    # the floor hatch
    out.append(hatch_far([(146, 270), (236, 266), (248, 310), (136, 314)]))
    out.append(vignette())
    return "".join(out)


# --- Tavern_Pokerchip ----------------------------------------------------------------------------

STACKS = (("green", 1, 150), ("red", 3, 246), ("blue", 5, 338))  # dial clue: colour, count, x


def scene_pokerchip():
    out = [planks(0, 0, 480, 320, 40, seed=7)]
    out.append(shadow(240, 292, 230, 24, 0.45))
    out.append(E(240, 170, 232, 126, WOOD_D, OUTL, 3) + E(240, 166, 216, 112, FELT, OUTL, 2))
    out.append(E(240, 166, 196, 96, "none", "#3f7a52", 2, stroke_dasharray="6 6"))
    # scattered chips (white and black only, so the stacks stand out)
    spots = ((112, 128, "white"), (134, 206, "black"), (204, 104, "white"), (296, 226, "black"), (376, 114, "white"),
             (404, 196, "black"), (186, 236, "white"), (318, 96, "black"), (92, 172, "black"), (258, 244, "white"))
    for cx, cy, col in spots:
        out.append(chip(cx, cy, 17, col))
    # a few cards face down
    for cx, cy, a in ((270, 120, -14), (292, 126, 8)):
        out.append(G(R(-20, -28, 40, 56, "#e9e2cf", OUTL, 1.5, rx=4) + R(-15, -23, 30, 46, "#8c2a2f", None, rx=3)
                     + R(-11, -19, 22, 38, "none", "#e9e2cf", 1, rx=2), f"translate({cx} {cy}) rotate({a})"))
    for colour, n, x in STACKS:
        out.append(chip_stack(x, 190, 22, colour, n))
    out.append(vignette(0.7))
    return "".join(out)


# --- Tavern_Door -----------------------------------------------------------------------------------

DOOR = (112, 16, 258, 294)  # the leaf: x, y, w, h; hinge on the right, knob at (145, 230)


def street(x, y, w, h, sun=True):
    """Outside in the early morning: sky, roofs, a lamp post, cobbles."""
    out = [defs(grad("dawn", [(0, "#6f8fb8"), (0.55, "#f2c48b"), (1, "#fbe3b0")])), R(x, y, w, h, "url(#dawn)", None)]
    if sun:
        out.append(C(x + w * 0.62, y + h * 0.5, h * 0.09, "#fff4d6", None))
        out.append(C(x + w * 0.62, y + h * 0.5, h * 0.16, "#fff4d6", None, opacity=0.35))
    # the houses across the street: gables, windows lit here and there
    for k, (u, hw, hh, col) in enumerate(((0.0, 0.16, 0.22, "#6b5a60"), (0.15, 0.14, 0.3, "#7a6258"), (0.28, 0.18, 0.2, "#5f5660"),
                                          (0.45, 0.15, 0.27, "#746070"), (0.59, 0.17, 0.21, "#6b5a60"), (0.75, 0.13, 0.29, "#7a6258"),
                                          (0.87, 0.16, 0.23, "#5f5660"))):
        hx, hwid = x + w * u, w * hw
        top = y + h * (0.68 - hh)
        out.append(R(hx, top, hwid, y + h * 0.68 - top, col, None))
        out.append(P([(hx - 3, top), (hx + hwid / 2, top - h * 0.08), (hx + hwid + 3, top)], "#4a3a40", None))
        for j in range(2):
            wx = hx + hwid * (0.2 + 0.45 * j)
            lit = (k + j) % 3 == 0
            out.append(R(wx, top + h * 0.05, hwid * 0.2, h * 0.06, "#ffe0a0" if lit else "#3a3040", None))
    out.append(R(x, y + h * 0.68, w, h * 0.32, "#b9a27e", None))
    for k in range(6):
        yy = y + h * (0.72 + k * 0.05)
        out.append(L(x, yy, x + w, yy, "#9e8865", 1.5))
    out.append(R(x + w * 0.2, y + h * 0.3, w * 0.015, h * 0.4, "#2c2a2e", None))
    out.append(C(x + w * 0.2075, y + h * 0.3, w * 0.02, "#fff0c4", "#2c2a2e", 1.5))
    return "".join(out)


def door_leaf(x, y, w, h, knob=True):
    out = [R(x, y, w, h, WOOD, OUTL, 2.5)]
    for py, ph in ((0.05, 0.38), (0.5, 0.45)):
        for px, pw in ((0.08, 0.38), (0.54, 0.38)):
            out.append(R(x + w * px, y + h * py, w * pw, h * ph, WOOD_L, WOOD_D, 2, rx=3))
            out.append(R(x + w * px + 6, y + h * py + 6, w * pw - 12, h * ph - 12, "none", WOOD_D, 1, rx=2, opacity=0.6))
    if knob:
        kx, ky = x + 33, y + 214
        out.append(R(kx - 12, ky - 36, 24, 74, BRASS_D, OUTL, 1.5, rx=6))
        out.append(R(kx - 8, ky - 32, 16, 66, BRASS, None, rx=4))
        out.append(PATH(f"M{kx},{ky - 12} L{kx + 26},{ky - 14} Q{kx + 32},{ky - 10} {kx + 26},{ky - 6} L{kx},{ky - 4} Z", BRASS_L, OUTL, 1.5))
        out.append(C(kx, ky - 10, 6, BRASS, OUTL, 1.5))
        out.append(C(kx, ky + 14, 4, "#0d0b0a", None) + P([(kx - 2.5, ky + 15), (kx + 2.5, ky + 15), (kx + 3.5, ky + 26), (kx - 3.5, ky + 26)], "#0d0b0a", None))
    for hy in (0.12, 0.85):
        out.append(R(x + w - 6, y + h * hy, 10, 22, IRON, OUTL, 1))
    return "".join(out)


def scene_door(ajar=False, opened=0):
    """opened: 0 shut (ajar: opened a crack), 1 half open, 2 nearly open, 3 outside only."""
    if opened == 3:
        return street(0, 0, 480, 320) + R(0, 0, 480, 320, "#fffbe8", None, opacity=0.25)
    x, y, w, h = DOOR
    out = [planks(0, 0, 480, 310, 30, seed=9), floorboards(0, 306, 480, 14)]
    out.append(R(0, 302, 480, 6, BEAM, None))
    out.append(wall_lamp(440, 70, 0.8) + wall_lamp(40, 70, 0.8))
    out.append(R(x - 12, y - 12, w + 24, h + 12, WOOD_D, OUTL, 2.5))
    out.append(R(x - 4, y - 4, w + 8, h + 4, "#120b07", None))
    if opened == 0 and not ajar:
        out.append(door_leaf(x, y, w, h))
    elif opened == 0:
        out.append(street(x, y, 14, h, sun=False))
        out.append(P([(x + 10, y - 4), (x + w, y), (x + w, y + h), (x + 10, y + h + 4)], WOOD, OUTL, 2.5))
        out.append(G(door_leaf(x, y, w, h), f"translate({x + 10} {y - 2}) scale({(w - 10) / w} {(h + 4) / h}) translate({-x} {-y})"))
        out.append(P([(x, y + h), (x + 14, y + h), (x + 40, y + h + 4), (x, y + h + 4)], "#fff0c0", None, opacity=0.4))
    else:
        out.append(street(x, y, w, h))
        out.append(P([(x, y + h), (x + w, y + h), (x + w + 60, 320), (x - 60, 320)], "#fff0c0", None, opacity=0.45))
        fx = x + w * (0.55 if opened == 1 else 0.86)
        grow = 26 if opened == 1 else 40
        out.append(P([(fx, y - grow), (x + w, y), (x + w, y + h), (fx, y + h + grow)], WOOD, OUTL, 2.5))
        out.append(P([(fx + (x + w - fx) * 0.15, y - grow * 0.7 + 10), (x + w - 8, y + 12), (x + w - 8, y + h * 0.42),
                      (fx + (x + w - fx) * 0.15, y + h * 0.42 - grow * 0.3)], WOOD_L, WOOD_D, 2))
        out.append(P([(fx + (x + w - fx) * 0.15, y + h * 0.5), (x + w - 8, y + h * 0.5), (x + w - 8, y + h - 12),
                      (fx + (x + w - fx) * 0.15, y + h + grow * 0.7 - 10)], WOOD_L, WOOD_D, 2))
    out.append(vignette(0.55))
    return "".join(out)



# --- Tavern_Alcohol --------------------------------------------------------------------------------

def glass(x, y, w, h, fill=0.0, dice=False, stream=False):
    """A tumbler at x..x+w, y..y+h; fill 0..1 of amber; dice at the bottom."""
    inset = w * 0.08
    body = [(x, y), (x + w, y), (x + w - inset, y + h), (x + inset, y + h)]
    out = [shadow(x + w / 2, y + h + 2, w * 0.55, h * 0.05, 0.35), P(body, "#cfe3e0", None, opacity=0.28)]
    if fill > 0:
        top = y + h - (h - h * 0.1) * fill
        t = (top - y) / h
        lx0, lx1 = x + inset * t, x + w - inset * t
        out.append(P([(lx0, top), (lx1, top), (x + w - inset, y + h - h * 0.08), (x + inset, y + h - h * 0.08)], AMBER, None, opacity=0.9))
        out.append(E((lx0 + lx1) / 2, top, (lx1 - lx0) / 2, h * 0.035, AMBER_L, None))
    if dice:
        # the dice at the bottom, as big as the glass allows: it fills the most of its pickup zone
        s, k, t = 23, 0.6, 0.25
        x0, y0 = x + w / 2 - s * (1 + k) / 2, y + h - h * 0.08 - s
        out.append(G(die_face_body(s, 3, ivory="#fff8e6"), f"matrix(1 0 {-k} {t} {x0 + s * k} {y0 - s * t})"))
        out.append(G(die_face_body(s, 2, ivory="#d6c59e"), f"matrix({k} {-t} 0 1 {x0 + s} {y0})"))
        out.append(G(die_face_body(s, 1, ivory="#e9d9b8"), f"translate({x0} {y0})"))
        out.append(R(x + inset, y + h * 0.55, w - 2 * inset, h * 0.37, AMBER, None, opacity=0.35))
    out.append(P(body, "none", OUTL, 2))
    out.append(R(x + inset, y + h - h * 0.08, w - 2 * inset, h * 0.08, "#b8d0cc", OUTL, 1.5, opacity=0.9))
    out.append(L(x + w * 0.16, y + h * 0.12, x + w * 0.2, y + h * 0.8, "#ffffff", 3, opacity=0.5))
    return "".join(out)


def die_face_body(s, n, ivory=CREAM, pip=OUTL):
    """A dice face s wide with n pips (1 is red and bigger)."""
    out = [R(0, 0, s, s, ivory, OUTL, max(0.8, s * 0.05), rx=s * 0.16)]
    pos = {1: [(0.5, 0.5)], 2: [(0.27, 0.27), (0.73, 0.73)], 3: [(0.25, 0.25), (0.5, 0.5), (0.75, 0.75)],
           4: [(0.28, 0.28), (0.72, 0.28), (0.28, 0.72), (0.72, 0.72)],
           5: [(0.25, 0.25), (0.75, 0.25), (0.5, 0.5), (0.25, 0.75), (0.75, 0.75)],
           6: [(0.28, 0.22), (0.72, 0.22), (0.28, 0.5), (0.72, 0.5), (0.28, 0.78), (0.72, 0.78)]}[n]
    for px, py in pos:
        out.append(C(px * s, py * s, s * (0.13 if n == 1 else 0.09), RED if n == 1 else pip, None))
    return "".join(out)


SHELF_BOTTLE = dict(cx=275, base=240, w=62, h=200)


def bottle_label(cx, base, w, h, size=9):
    """The special bottle's label over its glass: cream, "TAVERN" and the year."""
    ly = base - h * 0.42
    return (R(cx - w / 2 + 2, ly, w - 4, h * 0.22, CREAM, OUTL, 1)
            + T(cx, ly + 16 * size / 9, "TAVERN", size, RED_D) + L(cx - 18, ly + 22 * size / 9, cx + 18, ly + 22 * size / 9, RED_D, 1)
            + T(cx, ly + 36 * size / 9, "1887", size - 1, INK))


def special_bottle(cap=True, level=0.8, glass_dice=True, at=None):
    """The capped bottle; at=(cx, base) places it elsewhere (for the pour), without its shadow.
    The drink and the dark square of the dice inside show through the green glass below the
    label, never through it."""
    b = SHELF_BOTTLE
    cx, base = at or (b["cx"], b["base"])
    out = [] if at else [shadow(cx, base, 40, 5, 0.4)]
    out.append(bottle(cx, base, b["w"], b["h"], BOTTLE))
    out.append(R(cx - 27, base - 90 * level - 4, 54, 90 * level, "#0c2415", None, opacity=0.45))
    if glass_dice:
        out.append(R(cx - 12, base - 30, 22, 22, "#0a1a10", None, opacity=0.6, rx=3, transform=f"rotate(12 {cx} {base - 19})"))
    out.append(bottle_label(cx, base, b["w"], b["h"]))
    if cap:
        out.append(R(cx - 14, base - b["h"] - 5, 28, 11, BRASS, OUTL, 1.5, rx=3)
                   + R(cx - 13, base - b["h"] + 1, 26, 3, BRASS_D, None))
    return "".join(out)


def shelf_back():
    out = [planks(0, 0, 480, 320, 34, seed=11)]
    out.append(R(0, 240, 480, 14, WOOD_D, OUTL, 2) + R(0, 254, 480, 66, PLANK_D, None))
    out.append(R(0, 12, 480, 8, WOOD_D, OUTL, 1.5))
    for bx, col, bh, bw in ((40, AMBER_D, 150, 46), (96, BOTTLE_D, 170, 40), (140, "#5a2a4a", 120, 36),
                            (372, AMBER_D, 160, 44), (424, BOTTLE_L, 140, 40), (462, BOTTLE_D, 176, 38)):
        out.append(shadow(bx, 240, bw * 0.6, 4, 0.35) + bottle(bx, 240, bw, bh, col, label=(PAPER_D, "")))
    out.append(glow(275, 70, 220, 0.25))
    return "".join(out)


def scene_alcohol(cap=False, poured=False, dice=False):
    out = [shelf_back()]
    out.append(special_bottle(cap=cap, level=0.25 if poured else 0.8, glass_dice=not poured))
    out.append(glass(165, 150, 70, 90, fill=0.85 if poured else 0.0, dice=dice))
    out.append(vignette(0.6))
    return "".join(out)


def scene_alcohol_pour(stage):
    """The bottle lifted and tipped over the glass; stage 1 half full, 2 full (the dice is in)."""
    out = [shelf_back()]
    out.append(glass(165, 150, 70, 90, fill=0.45 if stage == 1 else 0.85, dice=False))
    # neck down to the left over the glass: mouth at (214, 118), the base up at the right
    tipped = special_bottle(cap=False, level=0.5 if stage == 1 else 0.3, glass_dice=(stage == 1), at=(0, 0))
    out.append(G(tipped, "translate(374 -2) rotate(-127)"))
    # the stream into the glass, ending above the dice's place
    out.append(PATH("M212,122 Q204,140 203,%d" % (192 if stage == 1 else 162), "none", AMBER, 6, opacity=0.9))
    out.append(vignette(0.6))
    return "".join(out)


def inset_frame(w, h):
    return (R(1, 1, w - 2, h - 2, "#221610", BRASS, 2.5, rx=6) + R(6, 6, w - 12, h - 12, "#2e1f14", None, rx=4))


BOTTLE_UP = (157, 12, 246, 259.5)
GLASS_UP = (152, 17, 169.5, 244)


def bottle_closeup(cap=True):
    """The bottle close-up, in its own 246 x 259.5 picture: the bottle leaning, neck to the top
    right (neck top at 207, 34), the glass at the lower left under the pour zone."""
    w, h = BOTTLE_UP[2], BOTTLE_UP[3]
    out = [inset_frame(w, h), glow(150, 110, 160, 0.2)]
    out.append(R(6, 200, w - 12, h - 206, WOOD_D, None))
    out.append(glass(12, 152, 66, 84))
    body = (bottle(0, 0, 70, 200, BOTTLE)
            + R(-28, -110, 56, 96, "#0c2415", None, opacity=0.45)
            + R(-13, -34, 26, 26, "#0a1a10", None, opacity=0.6, rx=3, transform="rotate(12 0 -21)")
            + bottle_label(0, 0, 70, 200, 10))
    if cap:
        body += R(-15, -205, 30, 12, BRASS, OUTL, 1.6, rx=3) + R(-14, -198, 28, 3, BRASS_D, None)
    out.append(G(body, "translate(119 214) rotate(26)"))
    return "".join(out)


def glass_closeup():
    w, h = GLASS_UP[2], GLASS_UP[3]
    return inset_frame(w, h) + glow(85, 100, 120, 0.2) + R(6, 196, w - 12, h - 202, WOOD_D, None) + glass(22, 40, 126, 160)



# --- Tavern_Floor ---------------------------------------------------------------------------------
# Drawn in the hatch's own frame (rotated -30 about (240, 180) on screen): the opening is
# 125..355 x 110..250, hinged along its top edge, the fitting near its left end at (140, 143).

HATCH_TR = "rotate(-30 240 180)"


HATCH_FITTING = 0.25  # the fitting's scale on the hatch


def hatch_fitting(cx, cy, angle=0, screws=True, back=False):
    """The metal fitting on the hatch (in the hatch's own units)."""
    return G(fitting_plate("in" if screws else "out", back), f"translate({cx} {cy}) rotate({angle}) scale({HATCH_FITTING})")


def loose_screw(x, y, s, angle):
    return G(R(0, -2 * s, 10 * s, 4 * s, STEEL, OUTL, 0.7 * s)
             + "".join(L(2 * s + k * 2.2 * s, -2 * s, 3.2 * s + k * 2.2 * s, 2 * s, OUTL, 0.5 * s) for k in range(4))
             + R(-3 * s, -4 * s, 3 * s, 8 * s, STEEL_L, OUTL, 0.7 * s, rx=1 * s), f"translate({x} {y}) rotate({angle})")


def scene_floor(fitting=None, open_=False):
    """fitting: None, 'loose' or 'screwed' (shut hatch); open_: the lid lying back."""
    local = [R(-200, -200, 900, 800, FLOOR, None)]
    for k in range(-8, 26):
        yy = -200 + k * 34
        local.append(L(-200, yy, 700, yy, "#22150c", 2))
        local.append(R(-200, yy + 3, 900, 4, FLOOR_L, None, opacity=0.45))
        for xx in range(-200 + (k * 97) % 160, 700, 160):
            local.append(L(xx, yy, xx, yy + 34, "#22150c", 1.5))
    local.append(R(113, 98, 254, 164, "#2b1a0f", OUTL, 2.5, rx=3))  # the rim
    if not open_:
        local.append(R(125, 110, 230, 140, WOOD, OUTL, 2))
        for k in range(1, 5):
            local.append(L(125, 110 + k * 28, 355, 110 + k * 28, WOOD_D, 2))
        local.append(R(196, 112, 10, 136, IRON, OUTL, 1) + R(320, 112, 10, 136, IRON, OUTL, 1))
        for hx in (190, 314):
            local.append(R(hx, 104, 22, 12, IRON, OUTL, 1.2))
        if fitting is None:  # the place: only the four screw holes, no fitting's shape
            for fx, fy in FITTING_SCREWS:
                local.append(C(140 + fx * 118 * HATCH_FITTING, 143 + fy * 188 * HATCH_FITTING, 2.2, "#241409", OUTL, 0.6))
        elif fitting == "screwed":
            local.append(hatch_fitting(140, 143))
        else:
            local.append(hatch_fitting(146, 142, angle=14, screws=False))
            for k, (sx, sy, a) in enumerate(((170, 160, 20), (178, 150, -40), (166, 168, 70), (180, 164, 5))):
                local.append(loose_screw(sx, sy, 0.9, a))
    else:
        local.append(defs(grad("hole", [(0, "#0d0805"), (1, "#000000")])))
        local.append(R(125, 110, 230, 140, "url(#hole)", OUTL, 2))
        for k in range(6):  # the ladder going down, rungs fading with depth
            yy = 122 + k * 22
            local.append(L(300, yy, 340, yy, WOOD_L, 4, opacity=1 - k * 0.15))
        local.append(L(300, 112, 300, 248, WOOD, 5, opacity=0.8) + L(340, 112, 340, 248, WOOD, 5, opacity=0.8))
        # the lid lying back beyond the hinge: its underside, crossbars and the fitting's back
        local.append(R(125, -30, 230, 140 - 10, WOOD_D, OUTL, 2))
        for k in range(1, 5):
            local.append(L(125, -30 + k * 26, 355, -30 + k * 26, PLANK_D, 2))
        local.append(R(140, -26, 200, 10, WOOD, OUTL, 1) + R(140, 86, 200, 10, WOOD, OUTL, 1))
        local.append(hatch_fitting(140, 110 - (143 - 110) - 10, back=True))
        for hx in (190, 314):
            local.append(R(hx, 100, 22, 12, IRON, OUTL, 1.2))
    out = [G("".join(local), HATCH_TR), vignette(0.65)]
    return "".join(out)


# --- Tavern_Floor_Up -------------------------------------------------------------------------------

PLACE = (118, 50, 118, 188)  # the fitting's plate, upright, in the close-up


FITTING_SCREWS = ((-0.34, -0.4), (0.34, -0.4), (-0.34, 0.4), (0.34, 0.4))  # of the plate's 118 x 188


def fitting_plate(screws="in", back=False):
    """The metal fitting, one drawing wherever it shows (on the wooden box, in the panel, on its
    page, on the hatch): a brass plate 118 x 188 about the origin with a block and a ring pull,
    fixed by four screws. screws: in, out (their holes empty); back: its underside."""
    w, h = 118, 188
    if back:
        body = [R(-w / 2, -h / 2, w, h, BRASS_D, OUTL, 3, rx=10)]
    else:
        body = [R(-w / 2, -h / 2, w, h, BRASS, OUTL, 3, rx=10),
                R(-w / 2 + 8, -h / 2 + 8, w - 16, 12, BRASS_L, None, opacity=0.6, rx=4),
                R(-w / 2 + 10, -h / 2 + 10, w - 20, h - 20, "none", BRASS_D, 2, rx=6),
                R(-18, -30, 36, 26, BRASS_D, OUTL, 2, rx=5), C(-8, -17, 4, OUTL, None), C(8, -17, 4, OUTL, None)]
        body.append(E(0, 28, 34, 30, "none", OUTL, 13) + E(0, 28, 34, 30, "none", BRASS_L, 8))
        body.append(E(0, 28, 34, 30, "none", BRASS_D, 2, stroke_dasharray="4 40"))
    for fx, fy in FITTING_SCREWS:
        if screws == "in":
            body.append(screw(fx * w, fy * h, 8, 45, STEEL, 1.5))
        else:
            body.append(C(fx * w, fy * h, 6.5, "#241409", OUTL, 1.2))
    return "".join(body)


def fitting_lying(tr, screws="in"):
    """The fitting lying flat on the shelf at the wooden box's foot, its block's end over the foot
    (that holds the box), the ring towards us; tr maps the plate's units into the view."""
    return G(fitting_plate(screws), tr)


def big_fitting(angle=0, screws="in", dx=0, dy=0, at=None):
    x, y, w, h = PLACE
    cx, cy = at or (x + w / 2 + dx, y + h / 2 + dy)
    return G(shadow(4, h / 2 + 2, w * 0.5, 5, 0.35) + fitting_plate(screws), f"translate({cx} {cy}) rotate({angle})")


def scene_floor_up(fitting=None):
    out = [planks(0, 0, 480, 320, 48, base=WOOD, seam=WOOD_D, light=WOOD_L, seed=13)]
    out.append(R(0, 0, 480, 20, "#2b1a0f", None) + R(0, 300, 480, 20, "#2b1a0f", None))
    x, y, w, h = PLACE
    if fitting is None or fitting == "loose":  # the four screw holes, and no outline of the fitting
        for fx, fy in ((0.16, 0.1), (0.84, 0.1), (0.16, 0.9), (0.84, 0.9)):
            out.append(C(x + w * fx, y + h * fy, 6.5, "#1a0e06", OUTL, 1.5))
    if fitting == "screwed":
        out.append(big_fitting())
    elif fitting == "loose":
        out.append(big_fitting(angle=5, screws="out"))
        for k, (sx, sy, a) in enumerate(((268, 150, 30), (300, 176, -20), (272, 206, 75), (318, 214, 10))):
            out.append(loose_screw(sx, sy, 2.4, a))
    out.append(vignette(0.55))
    return "".join(out)


# --- Tavern_Floor_Naka ------------------------------------------------------------------------------

def cellar(lit=True):
    """Looking down into the hatch: stone walls, a dirt floor, the ladder, a crate, a bottle."""
    out = [R(0, 0, 480, 320, "#5a4636", None)]
    for k in range(40):  # stones round the edges
        a = k * 0.61
        x = 240 + 235 * math.cos(a) * (0.9 + 0.1 * math.sin(k * 1.7))
        y = 160 + 170 * math.sin(a) * (0.9 + 0.1 * math.cos(k * 1.3))
        out.append(E(x, y, 26 + (k * 7) % 14, 16 + (k * 5) % 8, "#7a6a5c", OUTL, 1.5))
    out.append(E(240, 170, 180, 110, "#6e5640", None))
    for k in range(18):
        out.append(C(120 + (k * 53) % 260, 100 + (k * 37) % 150, 2 + k % 3, "#5a4230", None))
    # the ladder coming down at the right
    out.append(L(352, 0, 372, 250, WOOD_L, 8) + L(412, 0, 428, 250, WOOD_L, 8))
    for k in range(6):
        yy = 20 + k * 42
        out.append(L(354 + k * 3.3, yy, 414 + k * 2.7, yy, WOOD, 6))
    # an old crate and a bottle on its side
    out.append(P([(180, 60), (270, 50), (290, 120), (196, 134)], WOOD, OUTL, 2) + L(188, 96, 280, 86, WOOD_D, 3))
    out.append(G(bottle(0, 0, 22, 64, BOTTLE_D), "translate(300 220) rotate(-70)"))
    # cobwebs in the corners
    for cx, cy, a in ((20, 20, 0), (460, 24, 90)):
        web = "".join(L(0, 0, 60 * math.cos(math.radians(t)), 60 * math.sin(math.radians(t)), "#d8d2c4", 1, opacity=0.5) for t in range(0, 91, 22))
        web += "".join(PATH(f"M{r},0 Q{r * 0.8},{r * 0.8} 0,{r}", "none", "#d8d2c4", 1, opacity=0.5) for r in (20, 36, 52))
        out.append(G(web, f"translate({cx} {cy}) rotate({a})"))
    if lit:
        out.append(R(0, 0, 480, 320, "#ffb45a", None, opacity=0.12))
    else:
        out.append(R(0, 0, 480, 320, "#000000", None, opacity=0.93))
        out.append(R(0, 0, 480, 6, "#3a2616", None, opacity=0.8))
    return "".join(out)


def circle_mask():
    """White shows, black hides; the alpha follows the same ramp."""
    return ('<defs><radialGradient id="m" cx="0.5" cy="0.5" r="0.5">'
            '<stop offset="0" stop-color="#ffffff" stop-opacity="1"/>'
            '<stop offset="0.55" stop-color="#ffffff" stop-opacity="1"/>'
            '<stop offset="0.8" stop-color="#808080" stop-opacity="0.5"/>'
            '<stop offset="1" stop-color="#000000" stop-opacity="0"/></radialGradient></defs>'
            '<rect x="0" y="0" width="240" height="240" fill="url(#m)"/>')



# --- Tavern_Wall -----------------------------------------------------------------------------------

def board_game_box(x, y, w, h, lid=True):
    """The board-game box lying flat, seen from the front and a little above."""
    top = h * 0.62
    out = [R(x, y + top, w, h - top, RED_D, OUTL, 2), R(x, y, w, top, RED, OUTL, 2, rx=3)]
    if lid:
        out.append(R(x + 8, y + 6, w - 16, top - 12, CREAM, OUTL, 1.5, rx=3))
        out.append(T(x + w * 0.42, y + top * 0.62, "すごろく", top * 0.34, RED_D))
        out.append(G(die_face_body(top * 0.42, 5), f"translate({x + w * 0.78} {y + top * 0.28}) rotate(10)"))
    return "".join(out)


def wall_drawer(state="shut", box=False):
    """The wall drawer: frame 80..400 x 160..292, front 94..386 x 168..262 (shut)."""
    out = [R(80, 160, 320, 132, WOOD_D, OUTL, 2, rx=3), R(80, 286, 320, 6, "#2b1a0f", None)]
    if state == "shut":
        out.append(drawer_front(94, 168, 292, 94))
    elif state == "ajar":
        out.append(R(94, 168, 292, 94, "#0f0905", None))
        out.append(drawer_front(92, 173, 296, 94))
    else:
        out.append(R(94, 168, 292, 94, "#0f0905", None))
        out.append(P([(96, 170), (384, 170), (420, 262), (60, 262)], "#5e3b22", OUTL, 2))
        out.append(P([(96, 170), (384, 170), (388, 182), (92, 182)], "#3d2716", None))
        if box:
            out.append(shadow(264, 268, 104, 6, 0.4) + board_game_box(166, 204, 196, 66))
        out.append(drawer_front(56, 262, 368, 110, bottom_cut=True))
    return "".join(out)


def drawer_front(x, y, w, h, bottom_cut=False):
    out = [R(x, y, w, h, WOOD_L, OUTL, 2.5, rx=4), R(x + 10, y + 10, w - 20, h - 20, "none", WOOD, 2, rx=3)]
    cx = x + w / 2
    # the keyhole plate and the pull just under it, both on the drawer zone (shut: y 160..220)
    out.append(R(cx - 18, y + h * 0.06, 36, h * 0.32, BRASS, OUTL, 1.5, rx=6))
    out.append(C(cx, y + h * 0.17, h * 0.05, "#0d0b0a", None))
    out.append(P([(cx - h * 0.025, y + h * 0.18), (cx + h * 0.025, y + h * 0.18), (cx + h * 0.04, y + h * 0.32), (cx - h * 0.04, y + h * 0.32)], "#0d0b0a", None))
    out.append(R(cx - 40, y + h * 0.42, 80, h * 0.11, BRASS_D, OUTL, 1.5, rx=6))
    out.append(R(cx - 34, y + h * 0.44, 68, h * 0.04, BRASS_L, None, opacity=0.6))
    return "".join(out)


def scene_wall(drawer="shut", box=False, driver=False):
    out = [planks(0, 0, 480, 320, 40, seed=15), wall_lamp(420, 40, 0.8)]
    out.append(small_box_front(92, 96, 116, 70))
    out.append(R(92, 90, 116, 4, "none", None))
    out.append(R(206, 155, 84, 6, WOOD_D, OUTL, 1.5) + P([(216, 161), (226, 161), (216, 176)], WOOD_D, OUTL, 1)
               + P([(270, 161), (280, 161), (280, 176)], WOOD_D, OUTL, 1))
    if driver:
        out.append(shadow(248, 155, 32, 3, 0.4) + screwdriver(214, 147, 66, 0))
    out.append(wall_drawer(drawer, box))
    out.append(vignette(0.55))
    return "".join(out)


# --- Tavern_Minibox --------------------------------------------------------------------------------

def minibox_plate(x, y, w, h, bars=True):
    out = [R(x, y, w, h, BRASS, OUTL, 2, rx=6), R(x + 4, y + 4, w - 8, 6, BRASS_L, None, opacity=0.6)]
    if bars:
        for k in range(4):
            out.append(R(x + w * 0.2, y + h * 0.14 + k * h * 0.19, w * 0.6, h * 0.11, CREAM, OUTL, 1.2, rx=2))
    for fx, fy in ((0.12, 0.06), (0.88, 0.06), (0.12, 0.94), (0.88, 0.94)):
        out.append(C(x + w * fx, y + h * fy, 2.5, BRASS_D, None))
    return "".join(out)


def scene_minibox(lid="shut", opener=False):
    out = [planks(0, 0, 480, 320, 44, seed=17)]
    out.append(shadow(242, 282, 180, 10, 0.45))
    # the body and the lined inside
    out.append(R(72, 192, 334, 80, WOOD, OUTL, 2.5) + R(72, 262, 334, 10, WOOD_D, None))
    out.append(R(84, 204, 310, 4, WOOD_L, None, opacity=0.4))
    if lid == "open":
        out.append(P([(84, 100), (394, 100), (406, 192), (72, 192)], VELVET, OUTL, 2))
        out.append(P([(84, 100), (394, 100), (390, 118), (88, 118)], "#4a121b", None))
        out.append(P([(96, 150), (382, 150), (396, 192), (82, 192)], "#7e2833", None, opacity=0.8))
        if opener:
            out.append(shadow(236, 192, 64, 5, 0.5) + G(opener_shape(1.0), "translate(236 174) rotate(-4)"))
        # the lid raised, its inside facing us; its front band now on top, end on, carries the
        # plate's upper half (screwed to it) with it
        out.append(P([(64, 22), (418, 22), (394, 100), (84, 100)], WOOD_L, OUTL, 2.5))
        out.append(P([(80, 30), (402, 30), (386, 90), (94, 90)], VELVET, WOOD_D, 2))
        out.append(P([(60, 8), (422, 8), (418, 22), (64, 22)], WOOD, OUTL, 2.5))
        out.append(R(334, 4, 64, 20, BRASS, OUTL, 2, rx=4) + R(338, 7, 56, 4, BRASS_L, None, opacity=0.6))
        out.append(C(341.7, 18, 2.5, BRASS_D, None) + C(390.3, 18, 2.5, BRASS_D, None))
    else:
        lift = 6 if lid == "ajar" else 0
        if lift:
            out.append(R(72, 184, 334, 10, "#0d0805", None) + R(90, 188, 290, 3, "#ffd68a", None, opacity=0.25))
        out.append(P([(84, 62), (394, 62), (406, 160 - lift), (72, 160 - lift)], WOOD_L, OUTL, 2.5))
        out.append(P([(100, 70), (378, 70), (386, 150 - lift), (92, 150 - lift)], "none", WOOD, 2))
        out.append(R(72, 160 - lift, 334, 32, WOOD_L, OUTL, 2.5))
        out.append(R(72, 160 - lift, 334, 6, WOOD_LL, None, opacity=0.5))
        out.append(minibox_plate(330, 162 - lift, 70, 96))
    if lid == "open":
        out.append(G(minibox_plate(330, 162, 70, 96), "", clip_path="url(#lowerhalf)")
                   + defs('<clipPath id="lowerhalf"><rect x="320" y="192" width="100" height="80"/></clipPath>'))
    out.append(vignette(0.55))
    return "".join(out)


def opener_shape(s=1.0):
    """The bottle opener lying flat, about 130 x 44 at s 1: the head (a ring with the lip that lifts
    a cap) at the right, the keyhole-shaped slot at the left end of its handle."""
    out = [PATH("M-62,-8 Q-66,-14 -58,-14 L30,-10 L30,10 L-58,14 Q-66,14 -62,8 Z", BRASS, OUTL, 2),
           PATH("M-56,-9 L26,-6", "none", BRASS_L, 3),
           C(48, 0, 22, BRASS, OUTL, 2), C(48, 0, 22, "none", BRASS_L, 2, stroke_dasharray="18 120"),
           PATH("M36,-10 Q48,-18 60,-10 Q66,0 60,10 Q48,16 40,10 L44,2 L36,2 Z", "#1f130b", OUTL, 1.5),
           L(30, 0, 40, 0, OUTL, 1.5)]
    out.append(key_slot(-46, 0, 1.0))
    return G("".join(out), f"scale({s})")


def key_slot(cx, cy, s):
    """The slot in the opener's handle: a round hole with a square notch, where the key bit goes."""
    return (C(cx, cy, 5.5 * s, "#0d0b0a", OUTL, 1 * s) + R(cx - 1 * s, cy - 2.5 * s, 11 * s, 5 * s, "#0d0b0a", None)
            + R(cx + 7 * s, cy - 4 * s, 4 * s, 8 * s, "#0d0b0a", None))


# --- Tavern_Minibox_Key -----------------------------------------------------------------------------

SWITCHES = ((151.5, 40.5, 182.5, 41), (155, 93, 165.5, 37), (161, 140.5, 154, 39), (158.5, 182.3, 163, 46.5))


def scene_minibox_key(pressed=True):
    out = [planks(0, 0, 480, 320, 44, seed=17), shadow(244, 262, 130, 8, 0.5)]
    out.append(R(112, 12, 258, 244, BRASS, OUTL, 3, rx=14) + R(122, 22, 238, 10, BRASS_L, None, opacity=0.55, rx=4))
    out.append(R(124, 24, 234, 220, "none", BRASS_D, 2, rx=10))
    for fx, fy in ((132, 32), (350, 32), (132, 236), (350, 236)):
        out.append(screw(fx, fy, 5, 40, BRASS_D))
    for k, (x, y, w, h) in enumerate(SWITCHES):
        out.append(R(x - 4, y - 2, w + 8, h + 4, "#2a1a0c", OUTL, 1.5, rx=6))  # the slot
        for d in range(k + 1):  # engraved pips: one to four, top to bottom
            out.append(C(136 - d * 0 , y + h / 2 - (k * 4.5) + d * 9, 2.6, BRASS_D, None))
        if pressed:
            out.append(R(x + 3, y + 5, w - 6, h - 8, "#b9a47a", OUTL, 1.5, rx=5))
            out.append(R(x + 3, y + 5, w - 6, 5, "#8c7a55", None, rx=2))
        else:
            out.append(R(x + 1, y, w - 2, h - 5, CREAM, OUTL, 2, rx=5))
            out.append(R(x + 1, y + h - 7, w - 2, 6, "#a8946a", OUTL, 1.5, rx=3))
            out.append(R(x + 8, y + 4, w - 16, 4, "#ffffff", None, opacity=0.6, rx=2))
    out.append(vignette(0.5))
    return "".join(out)



# --- Tavern_Left_Shelf -------------------------------------------------------------------------------

def slot_34(x, y, s=1.0, handle=True, result=False, body=True):
    """The reel machine in three-quarter view, at the shelf's scale (s 1): its body 240..392 x 78..216
    when (x, y) = (240, 78); the window 315..385 x 124..140; the handle's block at (394, 160)."""
    def X(v):
        return x + (v - 240) * s

    def Y(v):
        return y + (v - 78) * s
    out = []
    if body:
        out += [shadow(X(318), Y(216), 84 * s, 5 * s, 0.45),
                P([(X(240), Y(92)), (X(296), Y(80)), (X(296), Y(214)), (X(240), Y(208))], RED_D, OUTL, 2 * s),
                P([(X(240), Y(92)), (X(296), Y(80)), (X(300), Y(70)), (X(250), Y(82))], BRASS_D, OUTL, 1.5 * s),
                R(X(296), Y(80), 96 * s, 134 * s, RED, OUTL, 2 * s, rx=6 * s),
                P([(X(300), Y(70)), (X(388), Y(70)), (X(392), Y(80)), (X(296), Y(80))], BRASS, OUTL, 1.5 * s),
                R(X(304), Y(88), 80 * s, 22 * s, CREAM, OUTL, 1.5 * s, rx=4 * s),
                T(X(344), Y(104), "LUCKY", 13 * s, RED_D),
                R(X(311), Y(120), 78 * s, 24 * s, BRASS, OUTL, 1.5 * s, rx=3 * s),
                R(X(315), Y(124), 70 * s, 16 * s, "#1a120c", None)]
        for k in range(5):
            out.append(R(X(316 + k * 14), Y(125), 12 * s, 14 * s, CREAM, None))
        out += [R(X(306), Y(156), 76 * s, 10 * s, "#7a1f1a", None, rx=3 * s),
                R(X(318), Y(182), 52 * s, 22 * s, IRON_D, OUTL, 1.5 * s, rx=3 * s),
                R(X(322), Y(186), 44 * s, 6 * s, IRON_L, None, opacity=0.5),
                R(X(384), Y(148), 14 * s, 24 * s, STEEL, OUTL, 1.2 * s, rx=2 * s)]
        if result:
            for k, sym in enumerate(RESULT):
                out.append(G(symbol(sym, 12 * s), f"translate({X(316 + k * 14)} {Y(126)}) scale(1 {14 / 12 * 0.92})"))
    if handle:
        out.append(lever(X(394), Y(160), X(432), Y(108), 5 * s, 9 * s, 15 * s))
    return "".join(out)


def wood_box(x, y, w, h, state="shut", fitting=True, memo=True, slot_inside=True):
    """The wooden box on the shelf, from the front: 62..214 x 20..212 at the shelf's place.
    state: shut, open (lid raised, the machine's top inside if slot_inside)."""
    out = [shadow(x + w / 2 + 6, y + h + 2, w * 0.55, 6, 0.45)]
    lid_h = 38
    if state == "shut":
        out.append(P([(x + 6, y), (x + w - 6, y), (x + w, y + 14), (x, y + 14)], WOOD_LL, OUTL, 2))
        out.append(R(x, y + 14, w, lid_h - 14, WOOD_L, OUTL, 2))
    else:
        out.append(P([(x - 4, y - 26), (x + w + 4, y - 26), (x + w - 6, y + 14), (x + 6, y + 14)], WOOD_L, OUTL, 2))
        out.append(P([(x + 6, y - 18), (x + w - 6, y - 18), (x + w - 14, y + 10), (x + 14, y + 10)], "#3b2415", WOOD_D, 1.5))
        out.append(R(x, y + 14, w, lid_h - 14, "#1c100a", OUTL, 2))
        out.append(P([(x + 6, y + 14), (x + w - 6, y + 14), (x + w - 2, y + lid_h), (x + 2, y + lid_h)], "#2a180e", None))
        if slot_inside:
            out.append(R(x + 26, y + 18, 100, 20, RED, OUTL, 1.5, rx=4) + R(x + 30, y + 18, 92, 6, BRASS, None)
                       + R(x + 128, y + 16, 8, 22, STEEL, OUTL, 1))
    out.append(R(x, y + lid_h, w, h - lid_h, WOOD, OUTL, 2.5))
    for k in range(1, 4):
        out.append(L(x + 4, y + lid_h + k * (h - lid_h) / 4, x + w - 4, y + lid_h + k * (h - lid_h) / 4, WOOD_D, 1.5))
    out.append(R(x, y + lid_h, 10, h - lid_h, IRON, OUTL, 1.2) + R(x + w - 10, y + lid_h, 10, h - lid_h, IRON, OUTL, 1.2))
    # the dial plate, three dials with red, blue and green bezels
    out.append(R(x + 14, y + 44, w - 28, 40, BRASS, OUTL, 1.5, rx=5))
    for k, col in enumerate(DIAL_COLOURS):
        cx = x + 36 + k * ((w - 72) / 2)
        out.append(C(cx, y + 64, 14, CHIP[col][0], OUTL, 1.2) + C(cx, y + 64, 10.5, BRASS_L, OUTL, 1)
                   + L(cx, y + 56, cx, y + 60, OUTL, 1.5) + P([(cx - 3, y + 44), (cx + 3, y + 44), (cx, y + 49)], CHIP[col][0], None))
    return "".join(out)


SHELF_TOP = 206


def shelf_wall():
    out = [planks(0, 0, 480, 320, 36, seed=19), wall_lamp(440, 30, 0.7)]
    out.append(P([(0, SHELF_TOP), (480, SHELF_TOP), (480, 234), (0, 234)], WOOD_L, OUTL, 2))
    out.append(R(0, 234, 480, 14, WOOD_D, OUTL, 2))
    out.append(R(0, SHELF_TOP + 4, 480, 3, WOOD_LL, None, opacity=0.4))
    out.append(P([(30, 248), (46, 248), (30, 290)], WOOD_D, OUTL, 1.5) + P([(434, 248), (450, 248), (450, 290)], WOOD_D, OUTL, 1.5))
    return "".join(out)


def scene_left_shelf(box="shut", fitting=False, memo=False, slot=False, result=False, handle=False, held=False):
    out = [shelf_wall()]
    if held:  # the machine lifted out and held in front of the open box
        out.append(wood_box(62, 20, 152, 192, "open", slot_inside=False))
        out.append(R(0, 0, 480, 320, NIGHT, None, opacity=0.25))
        out.append(slot_34(172, 58, 1.35, handle=True))
        out.append(vignette(0.55))
        return "".join(out)
    out.append(wood_box(62, 20, 152, 192, box, slot_inside=(box == "open_s")))
    if memo:
        out.append(P([(214, 206), (222, 192), (223, 204), (217, 210)], PAPER, OUTL, 1))  # under the box's right side
    if fitting:
        out.append(box_fitting_small(142, 208, 0.55, 16))
    if slot:
        out.append(slot_34(240, 78, 1.0, handle=False, result=result))
    if handle:
        out.append(slot_34(240, 78, 1.0, handle=True, body=False))
    out.append(vignette(0.55))
    return "".join(out)


# --- Tavern_Woodbox_Key ---------------------------------------------------------------------------

DIAL_CENTRES = ((109, 131), (242, 131), (373, 131))


def scene_woodbox_key(fitting=False, dials=False):
    out = [R(0, 0, 480, 320, WOOD, None)]
    for k in range(1, 6):
        out.append(L(0, 40 + k * 38, 480, 40 + k * 38, WOOD_D, 2))
    out.append(R(0, 0, 480, 36, WOOD_L, OUTL, 2) + R(0, 0, 22, 236, IRON, OUTL, 1.5) + R(458, 0, 22, 236, IRON, OUTL, 1.5))
    out.append(R(0, 236, 480, 84, WOOD_LL, OUTL, 2) + R(0, 236, 480, 8, "#2b1a0f", None, opacity=0.5))  # the shelf
    # the plate and the dials keep clear of the menu button (0..55 x 65..120) and the icon advert
    out.append(R(58, 60, 364, 142, BRASS, OUTL, 3, rx=14) + R(66, 67, 348, 7, BRASS_L, None, opacity=0.5, rx=4))
    for k, (cx, cy) in enumerate(DIAL_CENTRES):
        col = CHIP[DIAL_COLOURS[k]]
        out.append(C(cx, cy, DIAL_R, col[1], OUTL, 2) + C(cx, cy, DIAL_R - 3, col[0], OUTL, 1.5)
                   + C(cx, cy, DIAL_R - 6, "#2a1a0c", None))
        out.append(P([(cx - 8, cy - DIAL_R - 13), (cx + 8, cy - DIAL_R - 13), (cx, cy - DIAL_R)], col[0], OUTL, 1.5))
        if dials:
            out.append(G(dial_face(), f"translate({cx - 61.75} {cy - 61.75})"))
    for fx, fy in ((70, 72), (410, 72), (70, 190), (410, 190)):
        out.append(screw(fx, fy, 4.5, 40, BRASS_D))
    if fitting:
        out.append(box_fitting_small(240, 226, 1.1, 15))
    out.append(vignette(0.45))
    return "".join(out)


DIAL_R = 52  # a dial's coloured bezel; the menu button's corner lies 55 from dial 1's centre


def dial_face():
    """The turning dial in its 123.5 square: a knurled brass ring and the digits 0 to 5 clockwise
    from the top, inside the bezel (DIAL_R)."""
    c = 61.75
    out = [C(c, c, DIAL_R - 7, BRASS_D, OUTL, 2)]
    for k in range(48):
        a = math.radians(k * 7.5)
        out.append(L(c + 41 * math.sin(a), c - 41 * math.cos(a), c + 45 * math.sin(a), c - 45 * math.cos(a), OUTL, 1.3))
    out.append(C(c, c, 39, CREAM, OUTL, 2))
    for k in range(6):
        a = k * 60
        out.append(G(T(c, c - 20, str(k), 18, INK), f"rotate({a} {c} {c})"))
        out.append(G(L(c, c - 38, c, c - 34, INK, 2), f"rotate({a + 30} {c} {c})"))
    out.append(R(c - 5.5, c - 15, 11, 30, BRASS, OUTL, 1.5, rx=4) + C(c, c, 6, BRASS_L, OUTL, 1.5))
    return "".join(out)


# --- Tavern_Woodbox_Sita -----------------------------------------------------------------------------

def scene_woodbox_sita(state="on", memo=None):
    """state: on (fitting on), off (coming off), freed (box in place, no fitting), aside.
    The box's front face runs across the left, its right side recedes up to the right; memo 1
    pokes out from under that side."""
    out = [R(0, 0, 480, 320, WOOD_L, None)]
    for k in range(7):  # the shelf's top, boards running away from us
        out.append(L(0, 120 + k * 34, 480, 110 + k * 36, WOOD, 2))
    out.append(R(0, 0, 480, 320, "#000", None, opacity=0.12))
    if state == "aside":
        # the box pushed up to the left and tipped: its underside faces us, turned a little, with
        # the carving across it over the close-look zone (centred at (120, 60))
        under = [(-40, 22), (236, -52), (266, 60), (-10, 134)]
        out.append(shadow(130, 158, 150, 18, 0.4))
        out.append(P(under, WOOD_L, OUTL, 2.5))
        for t in (0.25, 0.5, 0.75):
            a = (under[0][0] + (under[3][0] - under[0][0]) * t, under[0][1] + (under[3][1] - under[0][1]) * t)
            b = (under[1][0] + (under[2][0] - under[1][0]) * t, under[1][1] + (under[2][1] - under[1][1]) * t)
            out.append(L(a[0], a[1], b[0], b[1], WOOD, 2))
        out.append(G(carving(0.37), "translate(130 58) rotate(-15) translate(-59.2 -16.3)"))
        out.append(P([(-10, 134), (266, 60), (274, 80), (-4, 156)], WOOD_D, OUTL, 2))
    else:
        out.append(P([(-10, 150), (300, 180), (490, 110), (490, 126), (300, 198), (-10, 168)], "#000", None, opacity=0.35))
        out.append(P([(300, -10), (490, -10), (490, 110), (300, 180)], WOOD_D, OUTL, 3))  # the side
        out.append(P([(-10, -10), (300, -10), (300, 180), (-10, 150)], WOOD, OUTL, 3))  # the front
        for k in range(1, 4):
            out.append(L(-10, k * 38, 300, k * 40 + 8, WOOD_D, 2))
            out.append(L(300, k * 44, 490, k * 30, "#3b2415", 2))
        out.append(P([(-10, 128), (300, 158), (300, 180), (-10, 150)], IRON, OUTL, 2))
        out.append(P([(300, 158), (490, 90), (490, 110), (300, 180)], IRON_D, OUTL, 2))
        if state == "on":
            out.append(fitting_lying("matrix(0.9 0.087 0 0.42 150 192)"))
        elif state == "off":
            out.append(fitting_lying("matrix(0.88 0.2 -0.1 0.41 120 196)", screws="out"))
            out.append("".join(loose_screw(sx, sy, 2.2, a) for sx, sy, a in ((40, 232, 20), (196, 238, -30), (214, 214, 60))))
    if memo == "edge":
        out.append(memo_edge_shape())
    out.append(vignette(0.5))
    return "".join(out)


def memo_edge_shape():
    """Memo 1's corner, showing below the box's right side (the side's edge runs from (300, 180) up
    to (490, 110))."""
    clip = defs('<clipPath id="belowside"><polygon points="300,182 490,112 490,320 300,320"/></clipPath>')
    paper = P([(338, 150), (392, 162), (384, 204), (350, 200)], PAPER, OUTL, 1.5)
    lines = L(352, 188, 380, 192, INK, 1.2, opacity=0.5) + L(356, 180, 384, 184, INK, 1.2, opacity=0.5)
    return clip + G(paper + lines, clip_path="url(#belowside)")


def carving(s=1.0):
    """The marks carved under the box, about 8..312 x 0..88 at s 1: the small box with an arrow, then
    its four switches as four lines, top to bottom, each marked with one to four pips as on the
    switches' plate, crossed by seven notches read left to right: lines 2, 1, 2, 4, 3, 3, 4."""
    def X(v):
        return v * s

    ink = "#231206"
    out = [R(X(8), X(26), X(50), X(40), "none", ink, X(3.5), rx=X(3)), L(X(8), X(42), X(58), X(42), ink, X(3))]
    out.append(R(X(43), X(45), X(11), X(18), "none", ink, X(2.5)))
    for k in range(4):
        out.append(L(X(45.5), X(48.5 + k * 4), X(51.5), X(48.5 + k * 4), ink, X(1.8)))
    out.append(PATH(f"M{X(64)},{X(46)} L{X(90)},{X(46)} M{X(81)},{X(38)} L{X(90)},{X(46)} L{X(81)},{X(54)}", "none", ink, X(3.5)))
    for k in range(4):
        y = X(11 + k * 22)
        for d in range(k + 1):
            out.append(C(X(104 + d * 5.5), y, X(2.3), ink, None))
        out.append(L(X(128), y, X(312), y, ink, X(3.5)))
    for i, row in enumerate(SWITCH_ANSWER):
        out.append(C(X(146 + i * 26), X(11 + (row - 1) * 22), X(8.5), ink, None))
    return "".join(out)


SWITCH_ANSWER = (2, 1, 2, 4, 3, 3, 4)


def scene_woodbox_sita_up():
    out = [R(0, 0, 480, 320, WOOD, None)]
    for k in range(1, 8):
        out.append(L(0, k * 42, 480, k * 42, WOOD_D, 2.5))
    out.append(R(0, 0, 480, 320, "#000", None, opacity=0.08))
    out.append(G(carving(1.3), "translate(32 103)"))
    out.append(vignette(0.5))
    return "".join(out)





# --- reel symbols --------------------------------------------------------------------------------

RESULT = ("chelly", "plum", "replay", "replay", "orange")  # reels 1 to 5 once stopped


def symbol(name, z=50):
    """One reel symbol on its square of reel paper, z wide."""
    s = z / 50
    out = [R(0, 0, z, z, "#f6ecd2", None), L(0, 0.5 * s, z, 0.5 * s, "#c9b88f", 1 * s), L(0, z - 0.5 * s, z, z - 0.5 * s, "#c9b88f", 1 * s)]
    if name == "chelly":
        out += [PATH(f"M{25 * s},{9 * s} Q{20 * s},{20 * s} {15 * s},{30 * s} M{25 * s},{9 * s} Q{30 * s},{22 * s} {35 * s},{31 * s}", "none", "#3f6b2a", 2.5 * s),
                PATH(f"M{25 * s},{9 * s} Q{34 * s},{4 * s} {40 * s},{10 * s} Q{32 * s},{14 * s} {25 * s},{9 * s} Z", "#5a9a3a", OUTL, 1 * s),
                C(15 * s, 34 * s, 9 * s, RED, OUTL, 1.5 * s), C(35 * s, 35 * s, 9 * s, RED, OUTL, 1.5 * s),
                C(12 * s, 31 * s, 2.5 * s, "#ffb0a8", None), C(32 * s, 32 * s, 2.5 * s, "#ffb0a8", None)]
    elif name == "orange":
        out += [C(25 * s, 28 * s, 16 * s, "#f08a1c", OUTL, 1.5 * s),
                PATH(f"M{25 * s},{12 * s} Q{34 * s},{4 * s} {40 * s},{10 * s} Q{32 * s},{16 * s} {25 * s},{12 * s} Z", "#4f8f34", OUTL, 1 * s),
                C(25 * s, 13 * s, 2 * s, "#6b4a1c", None), C(19 * s, 23 * s, 3.5 * s, "#ffc27a", None)]
        for k in range(5):
            out.append(C((18 + k * 3.5) * s, (32 + (k % 2) * 3) * s, 0.8 * s, "#c86a10", None))
    elif name == "plum":
        out += [E(25 * s, 29 * s, 14 * s, 15 * s, "#6b2f8f", OUTL, 1.5 * s),
                PATH(f"M{25 * s},{15 * s} Q{23 * s},{29 * s} {25 * s},{43 * s}", "none", "#4a1f66", 1.5 * s),
                PATH(f"M{25 * s},{15 * s} Q{30 * s},{6 * s} {36 * s},{8 * s}", "none", "#5a3a1c", 2 * s),
                E(19 * s, 24 * s, 3 * s, 5 * s, "#b58ad0", None)]
    elif name == "replay":
        out += [R(4 * s, 14 * s, 42 * s, 22 * s, "#2f5c9e", OUTL, 1.5 * s, rx=6 * s),
                T(25 * s, 29.5 * s, "REPLAY", 9.5 * s, "#ffffff"),
                PATH(f"M{9 * s},{11 * s} A{16 * s},{8 * s} 0 0 1 {41 * s},{11 * s}", "none", "#2f5c9e", 2 * s),
                P([(41 * s, 7 * s), (44 * s, 13 * s), (37 * s, 13 * s)], "#2f5c9e", None)]
    return "".join(out)


# --- item pictures -------------------------------------------------------------------------------

# the whole memo: 180 x 170, the tear at x about 90; a grid like the keypad with the order of the
# lower drawer's code; a drawer sketch on the left, the sign for "lower" on the right
MEMO_W, MEMO_H = 180, 170
MEMO_MARKS = {8: 1, 4: 2, 7: 3, 3: 4}  # keypad button: its place in the code


def tear(y0, y1, x, step=12, amp=5):
    pts = []
    y, k = y0, 0
    while y <= y1:
        pts.append((x + (amp if k % 2 else -amp) + (k % 3), y))
        y += step
        k += 1
    pts.append((x, y1))
    return pts


def memo_content():
    out = [R(0, 0, MEMO_W, MEMO_H, PAPER, None)]
    for k in range(1, 9):
        out.append(L(6, k * 18 + 4, MEMO_W - 6, k * 18 + 4, "#d8c497", 1))
    # the drawer sketch (lower drawer hatched) and the sign "下"
    out.append(R(12, 8, 30, 28, "none", INK, 2) + L(12, 22, 42, 22, INK, 2) + R(14, 24, 26, 10, INK, None, opacity=0.55)
               + L(27, 14, 27, 17, INK, 2) + L(27, 28, 27, 31, PAPER, 2))
    out.append(C(150, 22, 14, "none", RED_D, 2.5) + T(150, 29, "下", 19, RED_D))
    gx, gy, c = 30, 42, 40
    for k in range(4):
        out.append(L(gx, gy + k * c, gx + 3 * c, gy + k * c, INK, 2) + L(gx + k * c, gy, gx + k * c, gy + 3 * c, INK, 2))
    for button, order in MEMO_MARKS.items():
        col, row = (button - 1) % 3, (button - 1) // 3
        cx, cy = gx + col * c + c / 2, gy + row * c + c / 2
        out.append(C(cx, cy, 14, "none", RED_D, 2.5) + T(cx, cy + 7, str(order), 19, RED_D))
    return "".join(out)


def memo_piece(side):
    """The half sheet ('left' memo 1, 'right' memo 2) in the sheet's own coordinates."""
    t = tear(0, MEMO_H, 90)
    if side == "left":
        pts = [(0, 0)] + t + [(0, MEMO_H)]
    else:
        pts = [(MEMO_W, 0)] + t + [(MEMO_W, MEMO_H)]
    poly = " ".join(f"{x:.1f},{y:.1f}" for x, y in pts)
    cid = f"memo{side}"
    return (f'<defs><clipPath id="{cid}"><polygon points="{poly}"/></clipPath></defs>'
            + G(memo_content(), clip_path=f"url(#{cid})") + P(pts, "none", "#8f7c56", 1.2))


def memo_picture(which, z=200):
    """memo1 (left half), memo2 (right half) or joined, centred in a z square."""
    s = z / 200 * (1.05 if which != "joined" else 1.0)
    if which == "joined":
        body = memo_piece("left") + memo_piece("right")
        body += "".join(R(80, y, 22, 10, "#f5efd9", "#bdb393", 1, opacity=0.85, transform=f"rotate(-8 91 {y + 5})") for y in (8, 58, 100))
        return G(body, f"translate({z / 2 - MEMO_W / 2 * s} {z / 2 - MEMO_H / 2 * s}) scale({s})")
    cx = 45 if which == "memo1" else 135
    return G(memo_piece("left" if which == "memo1" else "right"),
             f"translate({z / 2} {z / 2}) scale({s * 1.1}) translate({-cx} {-MEMO_H / 2})")


def die3d(front, z=200, pad=0.18):
    """The dice in three-quarter view, `front` facing us (the top and right faces to match)."""
    top, right = {1: (3, 2), 2: (3, 1), 3: (2, 1), 4: (2, 6), 5: (3, 1)}[front]
    s = z * (1 - 2 * pad) / 1.3
    d = s * 0.3
    x0, y0 = z * pad, z * pad + d
    k = d / s
    out = [shadow(x0 + s * 0.6, y0 + s + 2, s * 0.7, s * 0.08, 0.3)]
    out.append(G(die_face_body(s, top, ivory="#fff8e6"), f"matrix(1 0 {-k} {k} {x0 + d} {y0 - d})"))
    out.append(G(die_face_body(s, right, ivory="#d6c59e"), f"matrix({k} {-k} 0 1 {x0 + s} {y0})"))
    out.append(G(die_face_body(s, front), f"translate({x0} {y0})"))
    return "".join(out)


def item_screwdriver(z):
    return G(screwdriver(0, 0, 150, 0), f"translate({z / 2} {z / 2}) scale({z / 170}) rotate(-40) translate(-75 0)")


def item_fitting(z):
    return G(big_fitting(angle=-12, at=(0, 0)), f"translate({z / 2} {z / 2 - z * 0.02}) scale({z / 215})")


def item_opener(z, bit=False):
    body = opener_shape(1.0)
    if bit:
        body += key_bit_shape(-46, 0, 1.0, out_to=-1)
    return G(body, f"translate({z / 2} {z / 2}) scale({z / 200 * 1.3}) rotate(-35) translate(4 0)")


def key_bit_shape(x, y, s, out_to=1):
    """The key bit: a brass blade with its teeth and a square tang; (x, y) the tang's end,
    the blade running away along out_to (1 right, -1 left)."""
    k = out_to
    pts = [(x, y - 2.5 * s), (x + k * 10 * s, y - 2.5 * s), (x + k * 10 * s, y - 4 * s), (x + k * 52 * s, y - 4 * s),
           (x + k * 52 * s, y + 4 * s), (x + k * 46 * s, y + 4 * s), (x + k * 46 * s, y + 10 * s), (x + k * 40 * s, y + 10 * s),
           (x + k * 40 * s, y + 6 * s), (x + k * 34 * s, y + 6 * s), (x + k * 34 * s, y + 11 * s), (x + k * 27 * s, y + 11 * s),
           (x + k * 27 * s, y + 4 * s), (x + k * 10 * s, y + 4 * s), (x + k * 10 * s, y + 2.5 * s), (x, y + 2.5 * s)]
    return P(pts, BRASS, OUTL, 1.2 * s) + L(x + k * 12 * s, y - 1.5 * s, x + k * 50 * s, y - 1.5 * s, BRASS_L, 1.2 * s)


def item_key_bit(z):
    return G(key_bit_shape(-26, 0, 1.0), f"translate({z / 2} {z / 2}) scale({z / 200 * 3.0}) rotate(-30)")


def item_match(z):
    s = z / 200
    box = (G(R(-60, -34, 120, 68, "#f1e2bd", OUTL, 2.5, rx=4) + R(-54, -28, 108, 56, RED, OUTL, 1.5, rx=3)
             + PATH("M0,14 Q-14,0 0,-20 Q14,0 0,14 Z", "#ffcf5a", OUTL, 1.5) + R(-60, 26, 120, 8, "#6b4a2a", OUTL, 1.5),
             "rotate(-12)")
           + G(R(-70, -3, 120, 6, "#e8c88a", OUTL, 1.5) + E(-72, 0, 8, 6, RED_D, OUTL, 1.5), "translate(10 46) rotate(-28)"))
    return G(box, f"translate({z / 2} {z / 2}) scale({s * 1.25})")


def coin_face():
    """The tavern's token coin, radius 70 about the origin: a beer mug stamped on it."""
    return (C(0, 0, 70, BRASS, OUTL, 3) + C(0, 0, 60, "none", BRASS_D, 3) + C(0, 0, 52, BRASS_L, None, opacity=0.35)
         + PATH("M-24,-26 L14,-26 L14,22 Q14,30 6,30 L-16,30 Q-24,30 -24,22 Z", BRASS_D, OUTL, 2)  # a mug
         + PATH("M14,-16 Q34,-16 34,2 Q34,18 14,18", "none", OUTL, 6) + PATH("M14,-16 Q34,-16 34,2 Q34,18 14,18", "none", BRASS_D, 3)
         + PATH("M-26,-26 Q-20,-40 -6,-34 Q4,-44 16,-30 L16,-24 L-26,-24 Z", CREAM, OUTL, 1.5)
            + "".join(C(50 * math.cos(math.radians(a)), 50 * math.sin(math.radians(a)), 3, BRASS_D, None) for a in range(0, 360, 30)))


def item_coin(z):
    return G(coin_face(), f"translate({z / 2} {z / 2}) scale({z / 200 * 1.2})")


HANDLE_BLOCK = (166, 66)  # the block's centre in the handle's 200 x 200 pictures


def item_handle(side="front", pulled=False, dice=False, z=200):
    s = z / 200
    bx, by = HANDLE_BLOCK
    ball = (78, 166) if pulled else (52, 134)
    out = []
    out.append(L(bx, by, ball[0], ball[1], OUTL, 19) + L(bx, by, ball[0], ball[1], STEEL, 15)
               + L(bx - 3, by - 3, ball[0] - 3, ball[1] - 3, STEEL_L, 4))
    out.append(C(ball[0], ball[1], 24, RED, OUTL, 2.5) + C(ball[0] - 8, ball[1] - 8, 8, RED_L, None) + C(ball[0] - 10, ball[1] - 10, 3, "#ffd9d0", None))
    out.append(R(bx - 26, by - 26, 52, 52, STEEL, OUTL, 2.5, rx=6) + R(bx - 22, by - 22, 44, 8, STEEL_L, None, opacity=0.7, rx=3))
    if side == "front":
        out.append(screw_head(bx, by, 10, "tight"))
    else:
        out.append(R(bx - 12, by - 12, 24, 24, "#151416", OUTL, 1.5, rx=2) + R(bx - 12, by - 12, 24, 4, "#000", None, opacity=0.6))
        if dice:
            out.append(G(die_face_body(20, 6, ivory="#eadbb8"), f"translate({bx - 10} {by - 10})"))
    return G("".join(out), f"scale({s})") if s != 1 else "".join(out)


def item_handle_socket(dice=False):
    """The back of the handle's block, close: the square socket at (117.5, 111.5). The page writes
    its text in black at (45, 5) of this picture: the block runs up past the picture's top, so
    that the text lies on plain light steel."""
    cx, cy = 117.5, 111.5
    out = [R(14, -20, 176, 210, STEEL, OUTL, 3, rx=14), R(22, 2, 160, 30, STEEL_L, None, opacity=0.7, rx=6)]
    out.append(L(160, 150, 220, 210, OUTL, 34) + L(160, 150, 220, 210, STEEL, 28))
    for fx, fy in ((30, 46), (174, 46), (30, 170), (174, 170)):
        out.append(C(fx, fy, 6, "#8f9197", OUTL, 1.2))
    out.append(R(cx - 30, cy - 32, 60, 64, "#2c2b2f", OUTL, 2, rx=4))
    out.append(R(cx - 26, cy - 28, 52, 56, "#121113", None, rx=3) + R(cx - 26, cy - 28, 52, 8, "#000", None, opacity=0.6))
    if dice:
        out.append(G(die_face_body(46, 6, ivory="#eadbb8"), f"translate({cx - 23} {cy - 23})"))
    return "".join(out)


def sugoroku_closed(w=300, h=200):
    """The board-game box, shut: its lid from above and a little in front."""
    out = [shadow(150, 178, 130, 12, 0.35), P([(40, 40), (260, 40), (280, 150), (20, 150)], RED, OUTL, 3),
           P([(20, 150), (280, 150), (280, 170), (20, 170)], RED_D, OUTL, 3),
           P([(58, 52), (242, 52), (258, 138), (42, 138)], CREAM, OUTL, 2),
           T(138, 110, "すごろく", 34, RED_D)]
    out.append(G(die3d(5, 60, 0.05), "translate(204 58)"))
    return "".join(out)


def sugoroku_open(w=300, h=200):
    """The box opened, on its page: the lid stands up behind the tray, all of it inside the page's
    frame and clear of the page's close button (top right, over x 250..298, y 0..48)."""
    out = [shadow(130, 178, 124, 12, 0.35)]
    out.append(P([(40, 24), (204, 24), (222, 72), (22, 72)], RED, OUTL, 2.5))  # the lid, its inside to us
    out.append(P([(50, 32), (194, 32), (208, 66), (36, 66)], "none", RED_D, 2))
    out.append(P([(22, 70), (222, 70), (238, 160), (14, 160)], RED_D, OUTL, 3))
    out.append(P([(32, 78), (212, 78), (224, 150), (26, 150)], "#3b1410", None))
    # the folded board (the board zone lies over it) and the pieces
    out.append(P([(56, 108), (150, 108), (154, 190), (50, 190)], "#e9dcb6", OUTL, 2.5))
    out.append(P([(60, 112), (146, 112), (149, 186), (54, 186)], "none", RED, 2))
    out.append(T(102, 155, "すごろく", 14, RED_D))
    for k, col in enumerate((RED, "#2f5c9e", "#2e8a4c", BRASS)):
        px = 168 + (k % 2) * 24
        py = 100 + (k // 2) * 24
        out.append(E(px, py + 10, 8, 3, "#000", None, opacity=0.35) + PATH(f"M{px - 7},{py + 10} L{px - 3},{py - 2} L{px + 3},{py - 2} L{px + 7},{py + 10} Z", col, OUTL, 1.5)
                   + C(px, py - 5, 5, col, OUTL, 1.5))
    out.append(G(die3d(3, 36, 0.05), "translate(178 140)"))
    return "".join(out)


UPPER_CODE = (5, 4, 1, 5, 6, 2)


def sugoroku_board(w=300, h=200):
    """The board: a track from ふりだし to あがり; six red squares show the upper drawer's code as
    dice faces, in the order of the track. On its page the close button covers x 250..298, y 0..48
    and the down button x 115..185, y 162.5..197.5: every square keeps clear of both."""
    out = [R(4, 4, w - 8, h - 8, "#efe2bd", OUTL, 3, rx=6), R(10, 10, w - 20, h - 20, "none", RED_D, 2, rx=4)]
    sq = 28
    step = 32
    rows = (26, 86, 146)  # the three runs of the track; a square joins each to the next
    path = [(32 + i * step, rows[0]) for i in range(7)]
    path.append((32 + 6 * step, (rows[0] + rows[1]) / 2))
    path += [(32 + i * step, rows[1]) for i in range(6, -1, -1)]
    path.append((32, (rows[1] + rows[2]) / 2))
    path += [(32 + i * step, rows[2]) for i in range(7)]
    red = {1: 0, 4: 1, 7: 2, 10: 3, 13: 4, 17: 5}
    for k, (x, y) in enumerate(path[:-1]):
        nx, ny = path[k + 1]
        out.append(L(x, y, nx, ny, "#b59a66", 3))
        mx, my = (x + nx) / 2, (y + ny) / 2  # an arrow head on each step, the way round the track
        a = math.degrees(math.atan2(ny - y, nx - x))
        out.append(G(P([(-2, -4), (3, 0), (-2, 4)], "#8a6a3a", None), f"translate({mx} {my}) rotate({a})"))
    for k, (x, y) in enumerate(path):
        if k in red:
            out.append(R(x - sq / 2, y - sq / 2, sq, sq, RED, OUTL, 1.5, rx=3))
            out.append(G(die_face_body(21, UPPER_CODE[red[k]]), f"translate({x - 10.5} {y - 10.5})"))
        else:
            out.append(R(x - sq / 2 + 2, y - sq / 2 + 2, sq - 4, sq - 4, "#fbf3dc", OUTL, 1.5, rx=3))
    sx, sy = path[0]
    gx, gy = path[-1]
    out.append(T(sx, sy - 1, "ふり", 8.5, INK) + T(sx, sy + 8, "だし", 8.5, INK))
    out.append(R(gx - 14, gy - 14, 28, 28, BRASS, OUTL, 1.5, rx=3) + T(gx, gy + 4, "あがり", 8, INK))
    # the upper drawer sketch and the sign "上", below the close button
    out.append(R(262, 62, 28, 26, "none", INK, 2) + L(262, 75, 290, 75, INK, 2) + R(264, 64, 24, 10, INK, None, opacity=0.55))
    out.append(C(276, 114, 13, "none", RED_D, 2.5) + T(276, 121, "上", 17, RED_D))
    return "".join(out)



# --- Tavern_Slot -----------------------------------------------------------------------------------

SMALL_REELS = [157.5 + 27.6 * k for k in range(5)]
SLOT_PIVOT = (358, 188)


def windows_mask(id_, rects):
    holes = "".join(f'<rect x="{x}" y="{y}" width="{w}" height="{h}" fill="black"/>' for x, y, w, h in rects)
    return f'<defs><mask id="{id_}"><rect x="0" y="0" width="480" height="320" fill="white"/>{holes}</mask></defs>'


def drums(reels, size, y0, y1):
    """The reel drums behind a window: cream bands, shaded top and bottom."""
    out = [R(0, 0, 480, 320, "#140c08", None), defs(grad("drum", [(0, "#7d7158"), (0.3, "#efe3c3"), (0.7, "#efe3c3"), (1, "#7d7158")]))]
    for x in reels:
        out.append(R(x, y0, size, y1 - y0, "url(#drum)", None))
    return "".join(out)


def slot_front(handle=None, key_bit=False):
    """The reel machine from the front, on the shelf. handle: None, rest, stuck, pulled."""
    out = [planks(0, 0, 480, 300, 36, seed=21), R(0, 292, 480, 28, WOOD_L, OUTL, 2), wall_lamp(60, 40, 0.7)]
    out.append(shadow(226, 300, 130, 8, 0.5))
    out.append(R(110, 56, 230, 240, RED, OUTL, 3, rx=10))
    out.append(PATH("M110,66 Q110,18 225,16 Q340,18 340,66 Z", RED_D, OUTL, 3))
    out.append(PATH("M132,60 Q134,30 225,28 Q316,30 318,60 Z", CREAM, OUTL, 2))
    out.append(T(225, 54, "LUCKY", 22, RED_D))
    out.append(R(110, 62, 230, 12, BRASS, OUTL, 2))
    out.append(R(140, 96, 172, 56, BRASS, OUTL, 2.5, rx=6) + R(146, 102, 160, 44, "#1a120c", None, rx=3))
    for x in SMALL_REELS:
        out.append(R(x - 1.5, 107, 27.6, 36, "#1a120c", None))
    out.append(L(146, 125, 152, 125, RED_L, 2) + L(300, 125, 306, 125, RED_L, 2))  # the pay line
    # a row of lamps under the window (round, flush, no button to press: the reels' switches are
    # in the close-up, which a tap here opens), inside the reels zone (y up to 180)
    out.append(R(128, 156, 194, 22, RED_D, OUTL, 2, rx=6))
    for k in range(5):
        out.append(C(160 + k * 32, 167, 5, "#f3c25a", OUTL, 1.2) + C(159 + k * 32, 166, 2, "#fff2c4", None))
    out.append(R(128, 184, 194, 30, RED_D, None, opacity=0.5, rx=6))
    out.append(R(176, 230, 104, 58, STEEL, OUTL, 2.5, rx=8) + R(184, 240, 88, 40, "#1c1a1c", OUTL, 1.5, rx=5))
    out.append(R(184, 240, 88, 8, "#000", None, opacity=0.5))
    if key_bit:
        out.append(shadow(228, 272, 34, 4, 0.5) + key_bit_shape(204, 266, 1.0, 1))
    out.append(R(336, 166, 14, 44, STEEL, OUTL, 2, rx=3))  # the boss on the right side
    px, py = SLOT_PIVOT
    if handle == "rest":
        out.append(lever(px, py, 412, 78, 9, 16, 28))
    elif handle == "stuck":
        out.append(lever(px, py, 402, 70, 9, 16, 28))
        out.append(L(420, 56, 432, 48, OUTL, 2.5) + L(424, 68, 438, 66, OUTL, 2.5) + L(414, 48, 420, 44, OUTL, 2.5))
        out.append(L(318, 150, 326, 156, OUTL, 2.5) + L(314, 166, 324, 166, OUTL, 2.5))
    elif handle == "pulled":
        out.append(lever(px, py, 432, 196, 11, 19, 28))
    out.append(vignette(0.5))
    return "".join(out)


def slot_front_png():
    """The machine's front for the reels: no handle, the five windows cut out."""
    holes = [(x, 108, 24.6, 34) for x in SMALL_REELS]
    return windows_mask("win", holes) + G(slot_front(), mask="url(#win)")


# --- Tavern_Slot_Up ----------------------------------------------------------------------------------

BIG_REELS = [95 + 59 * k for k in range(5)]
STOP_SWITCHES = ((88, 158.5, 56.5, 51.5), (150, 160.5, 54.5, 48), (209.5, 160.3, 57.5, 49), (269.5, 160.5, 54, 49.5),
                 (326.5, 158.5, 54.5, 49))


def slot_up(pressed=True):
    out = [R(0, 0, 480, 320, RED, None)]
    out.append(R(0, 0, 480, 80, RED_D, None) + R(0, 76, 480, 6, BRASS, OUTL, 1.5))
    # the sign starts right of the icon advert (up to x 73, y 75), so its cherry shows whole
    out.append(R(82, 12, 270, 56, CREAM, OUTL, 2.5, rx=10) + T(217, 54, "LUCKY", 36, RED_D))
    out.append(G(symbol("chelly", 34), "translate(90 23)") + G(symbol("plum", 34), "translate(310 23)"))
    # the coin slot
    out.append(R(364, 6, 82, 68, STEEL, OUTL, 2.5, rx=8) + R(370, 12, 70, 10, STEEL_L, None, opacity=0.6, rx=4))
    out.append(R(400, 20, 10, 34, "#0d0b0a", OUTL, 1.5, rx=3))
    out.append(T(384, 44, "COIN", 10, OUTL, transform="rotate(-90 384 40)"))
    out.append(P([(420, 30), (436, 30), (428, 42)], RED, OUTL, 1.2) + P([(420, 44), (436, 44), (428, 56)], RED, OUTL, 1.2))
    # the reel window
    out.append(R(76, 82, 330, 78, BRASS, OUTL, 3, rx=8))
    for x in BIG_REELS:
        out.append(R(x - 3, 88, 56, 64, "#1a120c", OUTL, 1.5, rx=3))
    out.append(L(80, 120, 88, 120, RED_L, 3) + L(394, 120, 402, 120, RED_L, 3))
    # the stop switches
    for x, y, w, h in STOP_SWITCHES:
        out.append(R(x, y, w, h, "#4a1410", OUTL, 2, rx=8))
        if pressed:
            out.append(R(x + 6, y + 10, w - 12, h - 14, "#8a7a5a", OUTL, 1.5, rx=6) + T(x + w / 2, y + h / 2 + 7, "STOP", 9.5, "#4a3a26"))
        else:
            out.append(R(x + 4, y + 3, w - 8, h - 12, CREAM, OUTL, 2, rx=7) + R(x + 4, y + h - 13, w - 8, 8, "#b3a27a", OUTL, 1.5, rx=3)
                       + R(x + 9, y + 7, w - 18, 5, "#ffffff", None, opacity=0.7, rx=2) + T(x + w / 2, y + h / 2 + 2, "STOP", 10, RED_D))
    # the pay table
    out.append(R(54, 222, 372, 84, RED_D, OUTL, 2.5, rx=8))
    for k, (sym, pay) in enumerate((("chelly", "2"), ("orange", "5"), ("plum", "8"), ("replay", "R"))):
        x = 72 + k * 90
        for j in range(3):
            out.append(G(symbol(sym, 20), f"translate({x + j * 21} 236)"))
        out.append(T(x + 32, 286, pay if pay != "R" else "もう1回", 13, CREAM))
    out.append(vignette(0.35))
    return "".join(out)


def slot_up_png():
    holes = [(x - 2, 89, 54, 62) for x in BIG_REELS]
    return windows_mask("winup", holes) + G(slot_up(True), mask="url(#winup)")


# --- Tavern_Slot_Handle_Nemoto ----------------------------------------------------------------------

NEMOTO_SCREW = (235, 150)


def scene_nemoto(handle=True, screw_state="raised"):
    """The handle's base on the machine's side. screw_state: tight, raised, askew."""
    out = [R(0, 0, 480, 320, RED, None), R(0, 0, 34, 320, STEEL, OUTL, 2), R(34, 0, 10, 320, BRASS, OUTL, 1.5)]
    out.append(R(44, 0, 436, 320, "#000", None, opacity=0.08))
    for y in (40, 280):
        out.append(L(60, y, 480, y, RED_D, 3))
    out.append(shadow(250, 186, 140, 10, 0.35))
    out.append(R(120, 122, 250, 60, BRASS, OUTL, 2.5, rx=6) + R(126, 126, 238, 8, BRASS_L, None, opacity=0.6, rx=3))
    for fx in (136, 354):
        for fy in (136, 168):
            out.append(screw(fx, fy, 6, 30, BRASS_D))
    cx, cy = NEMOTO_SCREW
    if not handle:
        out.append(R(210, 125, 50, 50, STEEL, OUTL, 2, rx=4) + R(214, 128, 42, 6, STEEL_L, None, opacity=0.6))
        out.append(C(cx, cy, 8, "#0d0b0a", OUTL, 1.5))
    else:
        out.append(L(258, 118, 340, -30, OUTL, 28) + L(258, 118, 340, -30, STEEL, 22) + L(252, 112, 334, -36, STEEL_L, 6))
        out.append(R(200, 115, 70, 70, STEEL, OUTL, 2.5, rx=8) + R(206, 120, 58, 10, STEEL_L, None, opacity=0.7, rx=4))
        if screw_state == "askew":
            out.append(L(202, 187, 270, 187, "#000", 3, opacity=0.6))
        out.append(screw_head(cx, cy, 16, screw_state))
    out.append(vignette(0.4))
    return "".join(out)


# --- Tavern_Bank --------------------------------------------------------------------------------------

BANK_LOCK = (190, 165)


def bank_body():
    out = [planks(0, 0, 480, 300, 36, seed=23), floorboards(0, 296, 480, 24), wall_lamp(440, 60, 0.7)]
    out.append(shadow(250, 304, 170, 8, 0.5))
    out.append(R(110, 296, 20, 14, WOOD_D, OUTL, 1.5) + R(370, 296, 20, 14, WOOD_D, OUTL, 1.5))
    out.append(R(100, 14, 300, 286, WOOD_D, OUTL, 3, rx=4))
    out.append(R(100, 14, 300, 12, IRON, OUTL, 2) + R(100, 288, 300, 12, IRON, OUTL, 2))
    for x in range(112, 400, 24):
        out.append(C(x, 20, 2.5, IRON_L, None) + C(x, 294, 2.5, IRON_L, None))
    return "".join(out)


def bank_door_face(x, y, w, h, lock_x, lock_y, handle=None, stretch=1.0):
    """The door's front with its lock; handle None, rest or pulled."""
    out = [R(x, y, w, h, WOOD, OUTL, 2.5)]
    for k in range(1, 5):
        out.append(L(x + 4, y + k * h / 5, x + w - 4, y + k * h / 5, WOOD_D, 2))
    out.append(R(x, y + 24, w, 12, IRON, OUTL, 1.5) + R(x, y + h - 36, w, 12, IRON, OUTL, 1.5))
    out.append(R(x + w - 8, y + 40, 12, 30, IRON, OUTL, 1.2) + R(x + w - 8, y + h - 80, 12, 30, IRON, OUTL, 1.2))
    lx, ly = lock_x, lock_y
    out.append(R(lx - 40, ly - 50, 80, 100, BRASS, OUTL, 2.5, rx=8) + R(lx - 34, ly - 44, 68, 8, BRASS_L, None, opacity=0.6, rx=3))
    for fx, fy in ((-30, -40), (30, -40), (-30, 40), (30, 40)):
        out.append(screw(lx + fx, ly + fy, 4, 40, BRASS_D))
    out.append(R(lx - 17, ly - 17, 34, 34, "#151112", OUTL, 2, rx=2) + R(lx - 17, ly - 17, 34, 5, "#000", None, opacity=0.6))
    if handle == "rest":
        out.append(lever(lx, ly, lx + 92, ly - 15, 9, 15, 36))
    elif handle == "pulled":
        out.append(lever(lx, ly, lx + 52.8, ly + 75.4, 9, 15, 36))
    return "".join(out)


def scene_bank(door="shut", handle=None, match=False, lower=False):
    """door: shut, ajar, open. handle: None, rest, pulled (on the door's lock)."""
    out = [bank_body()]
    if door == "shut":
        out.append(bank_door_face(122, 34, 256, 248, *BANK_LOCK, handle=handle))
    elif door == "ajar":
        out.append(R(122, 34, 256, 248, "#0d0805", None))
        out.append(G(bank_door_face(122, 34, 256, 248, *BANK_LOCK, handle=None),
                     "translate(134 31) scale(0.953 1.024) translate(-122 -34)"))
        lx, ly = 134 + (190 - 122) * 0.953, 31 + (165 - 34) * 1.024
        if handle:
            out.append(lever(lx, ly, lx + 92, ly - 15, 9, 15, 36))
    else:
        out.append(R(122, 34, 256, 248, "#2a1a0f", OUTL, 2.5))
        out.append(R(130, 40, 240, 88, "#1f130b", None))
        out.append(R(122, 126, 256, 10, WOOD, OUTL, 2))  # the compartment's floor
        if match:
            out.append(shadow(236, 127, 28, 3, 0.5) + G(R(-24, -9, 48, 18, "#f1e2bd", OUTL, 1.5, rx=2) + R(-20, -6, 40, 12, RED, None)
                                                        + PATH("M0,4 Q-5,0 0,-5 Q5,0 0,4 Z", "#ffcf5a", None), "translate(236 117) rotate(-4)"))
        out.append(R(130, 136, 240, 144, "#1f130b", None))
        out.append(bank_drawers_small(lower))
        # the door swung out at the right edge: its inside face
        out.append(P([(378, 34), (462, 16), (462, 300), (378, 282)], WOOD_D, OUTL, 2.5))
        out.append(P([(390, 60), (450, 46), (450, 270), (390, 256)], "none", PLANK_D, 2))
        out.append(P([(378, 34), (386, 32), (386, 284), (378, 282)], WOOD, OUTL, 1.5))
    out.append(vignette(0.5))
    return "".join(out)


def keypad_buttons(x0, y0, bw, bh, gap, rows=(0, 1, 2), digits=True, pressed=False, dy3=0):
    out = []
    for r in rows:
        for c in range(3):
            n = r * 3 + c + 1
            x, y = x0 + c * (bw + gap), y0 + r * (bh + gap) + (dy3 if r == 2 else 0)
            out.append(R(x, y, bw, bh, "#b9a47a" if pressed else CREAM, OUTL, max(0.6, bw * 0.05), rx=bw * 0.15))
            if digits:
                out.append(T(x + bw / 2, y + bh * 0.72, str(n), bh * 0.62, INK))
    return "".join(out)


def bank_drawers_small(lower=False):
    """The two drawers inside the opened bank, with the keypad across them."""
    out = [R(142, 142, 216, 58, WOOD_L, OUTL, 2, rx=2), C(168, 171, 5, BRASS, OUTL, 1.2) + C(332, 171, 5, BRASS, OUTL, 1.2)]
    out.append(R(225, 172, 50, 28, BRASS, OUTL, 1.2) + keypad_buttons(229, 175, 12, 9, 3, rows=(0, 1)))
    if not lower:
        out.append(R(142, 210, 216, 60, WOOD_L, OUTL, 2, rx=2) + C(168, 240, 5, BRASS, OUTL, 1.2) + C(332, 240, 5, BRASS, OUTL, 1.2))
        out.append(R(225, 211, 50, 16, BRASS, OUTL, 1.2) + keypad_buttons(229, 214 - 2 * 12, 12, 9, 3, rows=(2,)))
    else:
        out.append(P([(142, 210), (358, 210), (366, 232), (134, 232)], "#4a2e1a", OUTL, 1.5))
        out.append(R(134, 232, 232, 60, WOOD_L, OUTL, 2, rx=2) + C(162, 262, 5, BRASS, OUTL, 1.2) + C(338, 262, 5, BRASS, OUTL, 1.2))
        out.append(R(224, 233, 52, 16, BRASS, OUTL, 1.2) + keypad_buttons(228, 236 - 2 * 12, 13, 9, 3, rows=(2,)))
    return "".join(out)


# --- Tavern_Bank_Hikidasi ------------------------------------------------------------------------------

def hikidasi_front(x, y, w, h, rows, plate_y, dy3=0):
    """A drawer front with its pulls and its part of the keypad (rows of 3 buttons)."""
    out = [R(x, y, w, h, WOOD_L, OUTL, 2.5, rx=3), R(x + 8, y + 8, w - 16, h - 16, "none", WOOD, 2, rx=2)]
    for px in (x + w * 0.18, x + w * 0.82):
        out.append(R(px - 22, y + h * 0.45, 44, 12, BRASS_D, OUTL, 1.5, rx=5) + R(px - 18, y + h * 0.45 + 2, 36, 3, BRASS_L, None, opacity=0.6))
    bw, bh, gap = 24 * w / 380, 20 * w / 380, 2 * w / 380
    kx = x + w / 2 - (3 * bw + 2 * gap) / 2
    n = len(rows)
    out.append(R(kx - 6, plate_y - 6, 3 * bw + 2 * gap + 12, n * bh + (n - 1) * gap + 12, BRASS, OUTL, 1.5, rx=4))
    out.append(keypad_buttons(kx, plate_y - rows[0] * (bh + gap), bw, bh, gap, rows=rows))
    return "".join(out)


def scene_hikidasi(upper=False, lower=False, key=False, coin=False):
    out = [R(0, 0, 480, 320, "#1f130b", None), R(0, 0, 44, 320, WOOD_D, OUTL, 2), R(436, 0, 44, 320, WOOD_D, OUTL, 2)]
    out.append(R(44, 0, 392, 22, WOOD, OUTL, 2) + R(44, 140, 392, 12, WOOD, OUTL, 1.5) + R(44, 268, 392, 52, WOOD, OUTL, 2))
    if lower:
        out.append(P([(50, 152), (430, 152), (450, 220), (30, 220)], "#4a2e1a", OUTL, 2))
        out.append(P([(56, 156), (424, 156), (440, 216), (40, 216)], FELT_D, None))
        if coin:
            # the same coin as in the panel, lying flat in the drawer
            out.append(shadow(308, 210, 20, 5, 0.5) + G(coin_face(), "matrix(0.25 0 0 0.16 306 204)"))
        out.append(hikidasi_front(30, 220, 420, 120, (2,), 228))
    else:
        out.append(hikidasi_front(50, 152, 380, 116, (2,), 158))
    if upper:
        out.append(P([(52, 24), (428, 24), (440, 64), (40, 64)], "#4a2e1a", OUTL, 2))
        out.append(P([(58, 28), (422, 28), (432, 62), (48, 62)], FELT_D, None))
        if key:
            out.append(shadow(244, 58, 50, 4, 0.5) + G(door_key_shape(), "translate(241 46) scale(0.62) rotate(-4)"))
        out.append(shadow(240, 186, 200, 4, 0.0))
        out.append(hikidasi_front(40, 64, 400, 120, (0, 1), 64 + 64))
    else:
        out.append(hikidasi_front(50, 24, 380, 116, (0, 1), 86))
    out.append(vignette(0.5))
    return "".join(out)


def door_key_shape():
    """The door key: the antique shop's key (its page picture is "img/antique/item_key_b.png"),
    drawn by the antique shop's own script so that the two stay one key."""
    return stage_art("antique").ornate_key(0, 0, 1)


# --- Tavern_Bank_Hikidasi_Key -----------------------------------------------------------------------

KEY_COLS = (141, 209, 277)
KEY_ROWS = (34, 106, 224)
KEY_SIZE = (62, 58)


def scene_keypad(pressed=True, lower_open=False):
    out = [R(0, 0, 480, 192, WOOD_L, None)]
    for k in range(1, 5):
        out.append(L(0, k * 40, 480, k * 40, WOOD, 2))
    out.append(R(0, 192, 480, 12, "#120a05", None))
    out.append(R(126, 20, 228, 160, BRASS, OUTL, 3, rx=10) + R(134, 26, 212, 6, BRASS_L, None, opacity=0.6, rx=3))
    for fx, fy in ((136, 30), (344, 30), (136, 170), (344, 170)):
        out.append(screw(fx, fy, 4.5, 40, BRASS_D))
    if lower_open:
        out.append(R(24, 196, 432, 124, "#1f130b", None))
        out.append(P([(30, 204), (450, 204), (476, 320), (4, 320)], "#4a2e1a", OUTL, 2))
        out.append(P([(44, 214), (436, 214), (456, 320), (24, 320)], FELT_D, None))
        out.append(R(0, 196, 24, 124, "#1f130b", None) + R(456, 196, 24, 124, "#1f130b", None))
    else:
        out.append(R(0, 204, 480, 116, WOOD_L, None))
        for k in range(1, 3):
            out.append(L(0, 204 + k * 40, 480, 204 + k * 40, WOOD, 2))
        out.append(R(126, 212, 228, 82, BRASS, OUTL, 3, rx=10) + R(134, 216, 212, 6, BRASS_L, None, opacity=0.6, rx=3))
    for n in range(1, 10):
        r, c = (n - 1) // 3, (n - 1) % 3
        if r == 2 and lower_open:
            continue
        out.append(key_button(KEY_COLS[c], KEY_ROWS[r], n, pressed))
    out.append(vignette(0.4))
    return "".join(out)


def key_button(x, y, n, pressed):
    w, h = KEY_SIZE
    out = [R(x + 2, y + 2, w - 4, h - 4, "#3a2612", OUTL, 1.5, rx=8)]
    if pressed:
        out.append(R(x + 6, y + 8, w - 12, h - 12, "#b9a47a", OUTL, 1.5, rx=7) + T(x + w / 2, y + h / 2 + 11, str(n), 26, "#5a4a32"))
    else:
        out.append(R(x + 4, y + 3, w - 8, h - 11, CREAM, OUTL, 2, rx=7) + R(x + 4, y + h - 13, w - 8, 8, "#b3a27a", OUTL, 1.5, rx=3)
                   + R(x + 10, y + 7, w - 20, 5, "#ffffff", None, opacity=0.7, rx=2) + T(x + w / 2, y + h / 2 + 7, str(n), 28, INK))
    return "".join(out)


# --- Tavern_Bank_Key ----------------------------------------------------------------------------------

def scene_bank_key(handle=False, screw_state="tight", dice=False):
    out = [R(0, 0, 480, 320, WOOD, None)]
    for k in range(1, 6):
        out.append(L(0, k * 54, 480, k * 54, WOOD_D, 2.5))
    out.append(R(0, 0, 480, 26, IRON, OUTL, 2) + R(0, 294, 480, 26, IRON, OUTL, 2))
    out.append(shadow(246, 284, 130, 6, 0.4))
    out.append(R(110, 40, 260, 240, BRASS, OUTL, 3, rx=14) + R(120, 48, 240, 10, BRASS_L, None, opacity=0.55, rx=4))
    out.append(R(124, 54, 232, 212, "none", BRASS_D, 2, rx=10))
    for fx, fy in ((130, 60), (350, 60), (130, 260), (350, 260)):
        out.append(screw(fx, fy, 7, 40, BRASS_D, 1.5))
    # small engravings over the socket: the dice under the handle
    out.append(R(196, 72, 24, 24, "none", BRASS_D, 2, rx=4) + C(208, 84, 3, BRASS_D, None))
    out.append(T(240, 92, "+", 20, BRASS_D))
    out.append(L(262, 90, 286, 76, BRASS_D, 4) + C(288, 75, 5, BRASS_D, None) + R(256, 84, 12, 12, BRASS_D, None, rx=2))
    out.append(R(204, 124, 72, 72, "#2a2426", OUTL, 2.5, rx=4) + R(210, 130, 60, 60, "#121013", None, rx=3)
               + R(210, 130, 60, 10, "#000", None, opacity=0.6))
    if dice:
        out.append(G(die_face_body(56, 1, ivory="#eadbb8"), "translate(212 132)"))
    if handle:
        out.append(lever(240, 160, 432, 150, 15, 26, 0))
        out.append(R(202, 122, 76, 76, STEEL, OUTL, 2.5, rx=8) + R(208, 127, 64, 10, STEEL_L, None, opacity=0.7, rx=4))
        if screw_state == "askew":
            out.append(L(204, 200, 278, 200, "#000", 3, opacity=0.6))
        out.append(screw_head(240, 160, 14, screw_state))
    out.append(vignette(0.4))
    return "".join(out)


# === outputs ===================================================================================

def out_main():
    out.full("tavern_main.jpg", scene_main())
    out.crop("tavern_main_slot.jpg", scene_main(slot=True), 111, 113, 38, 26.5)
    out.crop("tavern_main_slot_handle.jpg", scene_main(slot=True, handle=True), 138, 113, 12.5, 17.5)
    out.crop("tavern_main_kanagu.jpg", scene_main(fitting=True), 86, 131, 18, 10.5)
    out.crop("tavern_main_driver.jpg", scene_main(driver=True), 374, 104, 13.5, 6)


def out_left():
    out.full("tavern_left.jpg", scene_left())
    out.crop("tavern_left_cap.jpg", scene_left(cap=True), 115, 99, 14, 10)
    out.crop("tavern_left_bank_open.jpg", scene_left(bank_open=True), 276, 148, 105, 84.5)
    out.crop("tavern_left_bank_open_handle.jpg", scene_left(bank_open=True, bank_handle=True), 322, 188, 23.5, 19)
    out.crop("tavern_left_kanagu.jpg", scene_left(fitting=True), 352, 81, 27, 18)
    out.crop("tavern_left_bank_handle.jpg", scene_left(bank_handle=True), 290, 185, 25.5, 18.5)
    out.crop("tavern_left_slot.png", slot_left_png(), 412, 55, 67.5, 52)
    out.crop("tavern_left_slot_handle.jpg", scene_left(slot=True, slot_handle=True), 454, 53, 26.5, 40.5)


def out_right():
    out.full("tavern_right.jpg", scene_right())
    out.crop("tavern_right_driver.jpg", scene_right(driver=True), 168, 78, 22.5, 12)
    out.full("tavern_pokerchip.jpg", scene_pokerchip())


def out_door():
    out.full("tavern_door.jpg", scene_door())
    out.crop("tavern_door_hiku.jpg", scene_door(ajar=True), 96.5, 0, 285, 320)
    out.full("tavern_door_open1.jpg", scene_door(opened=1))
    out.full("tavern_door_open2.jpg", scene_door(opened=2))
    # the clear zooms this one to three times its size about its centre: made at that size
    out.full("tavern_door_open3.jpg", scene_door(opened=3), zoom=3)


def out_alcohol():
    out.full("tavern_alcohol.jpg", scene_alcohol())
    out.full("tavern_alcohol_full.jpg", scene_alcohol(poured=True))
    out.crop("tavern_alcohol_cap.jpg", scene_alcohol(cap=True), 256.5, 34, 37, 16)
    out.crop("tavern_alcohol_saikoro.jpg", scene_alcohol(poured=True, dice=True), 175, 205, 55, 31)
    out.full("tavern_alcohol_sosogu.jpg", scene_alcohol_pour(1))
    out.full("tavern_alcohol_sosogu_full.jpg", scene_alcohol_pour(2))
    out.save("tavern_alcohol_bottle.jpg", BOTTLE_UP[2], BOTTLE_UP[3], bottle_closeup(cap=False))
    out.crop("tavern_alcohol_bottle_cap.jpg", bottle_closeup(cap=True), 330 - BOTTLE_UP[0], 19 - BOTTLE_UP[1], 68.5, 54)
    out.save("tavern_alcohol_glass.jpg", GLASS_UP[2], GLASS_UP[3], glass_closeup())


def out_floor():
    out.full("tavern_floor.jpg", scene_floor())
    out.crop("tavern_floor_open.jpg", scene_floor(open_=True), 0, 0, 428.5, 300)
    out.crop("tavern_floor_kanagu.jpg", scene_floor("screwed"), 93, 160, 78, 78)
    out.crop("tavern_floor_kanagu_totyuu.jpg", scene_floor("loose"), 96, 151, 94, 85.5)
    out.full("tavern_floor_up.jpg", scene_floor_up())
    out.crop("tavern_floor_up_kanagu_totyuu.jpg", scene_floor_up("loose"), 104, 34, 246.5, 210.5)
    out.crop("tavern_floor_up_kanagu.jpg", scene_floor_up("screwed"), 109.5, 38.5, 135.5, 213.5)
    out.full("tavern_floor_naka.jpg", cellar(lit=False))
    out.full("tavern_floor_fire.jpg", cellar(lit=True))
    out.save("circlemask.png", 240, 240, circle_mask())


def out_wall():
    out.full("tavern_wall.jpg", scene_wall())
    out.crop("tavern_wall_tyotto_open.jpg", scene_wall("ajar"), 77.5, 161, 324, 131.5)
    out.crop("tavern_wall_open.jpg", scene_wall("open"), 49, 163, 380.5, 157)
    out.crop("tavern_wall_sugoroku.jpg", scene_wall("open", box=True), 155, 200, 216.5, 77)
    out.crop("tavern_wall_driver.jpg", scene_wall(driver=True), 209, 105.5, 73, 55.5)
    out.full("tavern_minibox.jpg", scene_minibox())
    out.crop("tavern_minibox_open.jpg", scene_minibox("open"), 62, 0, 358, 200)
    out.crop("tavern_minibox_tyotto_open.jpg", scene_minibox("ajar"), 51.5, 57, 356, 136)
    out.crop("tavern_minibox_sennnuki.jpg", scene_minibox("open", opener=True), 165.2, 145, 136, 57.5)
    out.full("tavern_minibox_key.jpg", scene_minibox_key(True))
    up = scene_minibox_key(False)
    for k, (x, y, w, h) in enumerate(SWITCHES):
        out.crop(f"tavern_minibox_switch{k + 1}.jpg", up, x, y, w, h)


def out_shelf():
    out.full("tavern_left_shelf.jpg", scene_left_shelf())
    out.crop("tavern_left_shelf_memo.jpg", scene_left_shelf(memo=True), 214, 168, 10, 39)
    out.crop("tavern_left_shelf_kanagu.jpg", scene_left_shelf(fitting=True), 100, 188.5, 85.5, 38)
    out.crop("tavern_left_shelf_slot.jpg", scene_left_shelf(slot=True), 233, 76, 180, 142.5)
    out.crop("tavern_left_shelf_slot_after.jpg", scene_left_shelf(slot=True, result=True), 313, 122, 74.5, 19.5)
    out.crop("tavern_left_shelf_slot_handle.jpg", scene_left_shelf(slot=True, handle=True), 386, 95, 58.5, 77)
    out.crop("tavern_woodbox_open_s.jpg", scene_left_shelf(box="open_s"), 51, 0, 173.5, 109)
    out.crop("tavern_woodbox_open.jpg", scene_left_shelf(box="open"), 54.5, 0, 175.5, 103)
    out.full("tavern_woodbox_open_slot.jpg", scene_left_shelf(held=True))
    out.full("tavern_woodbox_key.jpg", scene_woodbox_key())
    out.crop("tavern_woodbox_key_kanagu.jpg", scene_woodbox_key(fitting=True), 240 - 86.25, 226 - 17.25, 172.5, 34.5)
    out.save("tavern_woodbox_key_mawasu.png", 123.5, 123.5, dial_face())
    out.full("tavern_woodbox_sita.jpg", scene_woodbox_sita("freed"))
    out.full("tavern_woodbox_sita_open.jpg", scene_woodbox_sita("aside"))
    out.crop("tavern_woodbox_sita_kanagu.jpg", scene_woodbox_sita("on"), 46.5, 112, 183.5, 128)
    out.crop("tavern_woodbox_sita_kanagu_totyuu.jpg", scene_woodbox_sita("off"), 13.5, 106, 218.5, 142)
    out.full("tavern_woodbox_sita_up.jpg", scene_woodbox_sita_up())


def out_slot():
    out.crop("tavern_slot.jpg", drums(SMALL_REELS, 24.6, 100, 143.5), 148, 100, 158, 43.5)
    out.save("tavern_slot_nuki.png", 480, 320, slot_front_png())
    out.crop("tavern_slot_key_kakera.jpg", slot_front(key_bit=True), 185, 231.5, 87.5, 51.5)
    out.crop("tavern_slot_handle.jpg", slot_front("rest"), 339, 53.5, 95, 159)
    out.crop("tavern_slot_handle_hikenai.jpg", slot_front("stuck"), 311, 44, 129, 161.5)
    out.crop("tavern_slot_handle_hiku.jpg", slot_front("pulled"), 325.5, 89.5, 128, 136)
    out.crop("tavern_slot_up.jpg", drums(BIG_REELS, 50, 85, 160.5), 73, 85, 335, 75.5)
    out.save("tavern_slot_up_nuki.png", 480, 320, slot_up_png())
    up = slot_up(False)
    for k, (x, y, w, h) in enumerate(STOP_SWITCHES):
        out.crop(f"tavern_slot_switch{k + 1}.jpg", up, x, y, w, h)
    for name in ("chelly", "orange", "plum", "replay"):
        out.save(f"slot_{name}.png", 50, 50, symbol(name))
    out.full("tavern_slot_handle_nemoto.jpg", scene_nemoto(True, "raised"))
    out.full("tavern_slot_handle_nemoto_nasi.jpg", scene_nemoto(False))
    out.crop("tavern_slot_handle_nemoto_totyuu.jpg", scene_nemoto(True, "askew"), 122.5, 116.3, 279.5, 100.5)
    out.crop("tavern_slot_handle_neji.jpg", scene_nemoto(True, "tight"), 115.5, 113, 258, 78)


def out_bank():
    out.full("tavern_bank.jpg", scene_bank("shut"))
    out.crop("tavern_bank_handle.jpg", scene_bank("shut", "rest"), 164, 128, 138, 62)
    out.crop("tavern_bank_handle_hiku.jpg", scene_bank("shut", "pulled"), 164, 140, 100, 122)
    out.full("tavern_bank_open1.jpg", scene_bank("ajar", "rest"))
    out.crop("tavern_bank_open1_nasi.jpg", scene_bank("ajar"), 170, 126, 138, 68)
    out.full("tavern_bank_open2.jpg", scene_bank("open"))
    out.crop("tavern_bank_match.jpg", scene_bank("open", match=True), 204, 98, 64, 32)
    out.crop("tavern_bank_open2_sita_open.jpg", scene_bank("open", lower=True), 128, 206, 244, 92)
    out.full("tavern_bank_hikidasi.jpg", scene_hikidasi())
    out.full("tavern_bank_hikidasi_sita_open.jpg", scene_hikidasi(lower=True))
    out.full("tavern_bank_hikidasi_ue_open.jpg", scene_hikidasi(upper=True))
    out.full("tavern_bank_hikidasi_open.jpg", scene_hikidasi(upper=True, lower=True))
    out.crop("tavern_bank_hikidasi_item_key.jpg", scene_hikidasi(upper=True, key=True), 186, 30, 110, 32)
    out.crop("tavern_bank_hikidasi_sita_open_coin.jpg", scene_hikidasi(lower=True, coin=True), 284, 188, 44, 32)
    out.full("tavern_bank_hikidasi_key.jpg", scene_keypad(pressed=True))
    up = scene_keypad(pressed=False)
    for n in range(1, 10):
        r, c = (n - 1) // 3, (n - 1) % 3
        out.crop(f"tavern_bank_hikidasi_{n}.jpg", up, KEY_COLS[c], KEY_ROWS[r], *KEY_SIZE)
    out.crop("tavern_bank_hikidasi_key_sita_open.jpg", scene_keypad(lower_open=True), 24, 196, 432, 124)
    out.full("tavern_bank_key.jpg", scene_bank_key())
    out.full("tavern_bank_key_handle.jpg", scene_bank_key(handle=True))
    out.crop("tavern_bank_key_handle_totyuu.jpg", scene_bank_key(handle=True, screw_state="askew"), 196, 116, 170, 132)
    out.crop("tavern_bank_key_saikoro.jpg", scene_bank_key(dice=True), 200, 120, 80, 80)
    out.crop("tavern_bank_key_neji_nasi.jpg", scene_bank_key(handle=True, screw_state="raised"), 192, 112, 96, 96)


# On the open strip the tavern's places are 42 apart and the 48-unit boxes hang 3 units below
# the screen: a drawing keeps to x 4.5..43.5 and y 1..44 of its box (a unit to spare each side).
STRIP_PLACE = (4.5, 1, 43.5, 44)


def strip_fit(body, drawn):
    return fit_into(body, drawn, STRIP_PLACE)


def out_items():
    # each strip picture's drawing, as drawn at 48 (x0, y0, x1, y1), for strip_fit
    def both(name, draw, drawn, big=None):
        out.save(f"item_mini_{name}.png", 48, 48, strip_fit(draw(48), drawn))
        out.save(big or f"item_{name}_b.png", 200, 200, draw(200))

    both("sennnuki", item_opener, (6, 7.5, 44.5, 38.5))
    both("sennnuki_key", lambda z: item_opener(z, bit=True), (-1, 7.5, 44.5, 42.5))
    both("driver", item_screwdriver, (6, 9.5, 41, 39.5))
    both("kanagu", item_fitting, (6.5, -0.5, 42.5, 47))
    both("key_kakera", item_key_bit, (6.5, 11.5, 42.5, 35.5))
    both("match", item_match, (4, 10, 44, 50.5))
    both("coin", item_coin, (3, 3, 45, 45), "item_coin.png")
    for k in range(1, 6):
        out.save(f"item_saikoro{k}_b.png", 200, 200, die3d(k, 200))
    out.save("item_mini_saikoro1.png", 48, 48, strip_fit(die3d(1, 48, 0.08), (0.5, 3.5, 44.5, 49)))
    out.save("item_mini_memo1.png", 48, 48, strip_fit(memo_picture("memo1", 48), (11, 0, 38.5, 48)))
    out.save("item_mini_memo2.png", 48, 48, strip_fit(memo_picture("memo2", 48), (10, 0, 37, 48)))
    out.save("item_mini_memo_gattai.png", 48, 48, strip_fit(memo_picture("joined", 48), (2, 3, 46, 45)))
    out.save("item_memo1.png", 200, 200, memo_picture("memo1"))
    out.save("item_memo2.png", 200, 200, memo_picture("memo2"))
    out.save("item_memo_gattai.png", 200, 200, memo_picture("joined"))
    # the handle's page pictures; the three dice pictures are cut from the handle's pictures
    out.save("item_mini_handle.png", 48, 48, strip_fit(item_handle("front", z=48), (6, 9, 46.5, 38.5)))
    out.save("item_handle_omote_b.png", 200, 200, item_handle("front"))
    out.save("item_handle_omote_hiku_b.png", 200, 200, item_handle("front", pulled=True))
    out.save("item_handle_ura_b.png", 200, 200, item_handle("back"))
    out.save("item_handle_ura_hiku_b.png", 200, 200, item_handle("back", pulled=True))
    out.save("item_handle_ura_up_b.png", 200, 200, item_handle_socket())
    bx, by = HANDLE_BLOCK
    out.crop("item_handle_saikoro_b.jpg", item_handle("back", dice=True), bx - 10.75, by - 10.25, 21.5, 20.5)
    out.crop("item_handle_saikoro_hiku_b.jpg", item_handle("back", pulled=True, dice=True), bx - 10.5, by - 9.25, 21, 18.5)
    out.crop("item_handle_ura_saikoro_b.jpg", item_handle_socket(dice=True), 117.5 - 24.25, 111.5 - 26.75, 48.5, 53.5)
    # the opener's hole
    out.save("item_sennnuki_ana_b.png", 200, 200, opener_hole(False))
    out.save("item_sennnuki_ana_key_b.png", 200, 200, opener_hole(True))
    # the board-game box
    out.save("item_mini_sugoroku.png", 48, 48, strip_fit(G(sugoroku_closed(), "translate(0 8) scale(0.16)"), (2.5, 14, 45.5, 38.5)))
    out.save("item_sugoroku_close.png", 300, 200, sugoroku_closed())
    out.save("item_sugoroku_open.png", 300, 200, sugoroku_open())
    out.save("item_sugoroku_up.png", 300, 200, sugoroku_board())
    # memos lying in the views
    out.save("tavern_floor_naka_memo2.png", 97.5, 59, G(memo_piece("right"), "translate(6 53) rotate(-88) scale(0.5) translate(-90 0)"))
    out.crop("tavern_woodbox_sita_memo_tyotto.png", memo_edge_shape(), 345, 139, 45.5, 66.5)
    out.save("tavern_woodbox_sita_memo.png", 101.5, 77, G(memo_piece("left"), "translate(8 70) rotate(-80) scale(0.5)"))


def out_shell():
    # the item page's down button (70 x 35), which backs out of a close-up; the turn-over arrow
    # beside it is the shell's "img/yajirusi_000.png"
    body = (R(2, 2, 66, 31, "#3b2a20", "#d9a441", 2.5, rx=10) + R(6, 6, 58, 23, "none", "#d9a441", 1, rx=7, stroke_opacity=0.45)
            + PATH("M24,12 L35,23 L46,12", "none", "#f3e6c8", 4))
    shell.save("under_button.png", 70, 35, body)


def opener_hole(bit):
    """The end of the opener's handle, close: the slot at (90, 70)."""
    body = G(opener_shape(1.0), "translate(237 70) scale(3.2)")
    if bit:
        body += G(key_bit_shape(-46, 0, 1.0, out_to=-1), "translate(237 70) scale(3.2)")
    return body


OUTPUTS = [out_main, out_left, out_right, out_door, out_alcohol, out_floor, out_wall, out_shelf, out_slot, out_bank,
           out_items, out_shell]

if __name__ == "__main__":
    only = sys.argv[1:]
    for fn in OUTPUTS:
        if not only or fn.__name__[4:] in only:
            fn()
    print(len(out.written) + len(shell.written), "pictures")
    if not only and out.stale():
        print("not written by this run (delete them):", " ".join(out.stale()))
