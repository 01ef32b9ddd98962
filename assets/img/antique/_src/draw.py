#!/usr/bin/env python3
"""Draws the antique shop's pictures as SVG sources.

Each view is one function that draws the whole 480 x 320 scene in a given state. Full pictures
are written as they are; overlays are crops of the scene drawn in the overlay's state, so they
sit on the base picture without a seam. Run from anywhere:  python3 -B draw.py
Writes assets/img/antique/*.svg (and *.jpg.svg for JPEG pictures).
"""
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.dirname(HERE)  # assets/img/antique
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "..", "tools", "assets"))

from drawkit import FONT, A, C, E, G, L, Out, P, PATH, R, T, bilin, defs, fit_into, grad, qrect  # noqa: E402,F401

# palette
OUTL = "#2a1c13"
WALNUT = "#3b2a20"
WOOD_D = "#5e3b25"
WOOD = "#8a5a3b"
WOOD_L = "#a87448"
WOOD_LL = "#c08a58"
CREAM = "#f3e6c8"
PAPER = "#efe2c2"
WALL = "#e6d1a6"
WALL_S = "#dbc393"
GREEN = "#2f5a46"
GREEN_D = "#234536"
GREEN_L = "#3f735a"
TEAL = "#2f7f7a"
BRASS = "#d9a441"
BRASS_L = "#f0cd72"
BRASS_D = "#9a6f22"
IRON = "#4a4a4f"
IRON_L = "#77777e"
NAVY = "#1f2a3a"
RED = "#b8322a"
RED_D = "#7e1f1b"
ORANGE = "#e4832a"
BLUE = "#2f5f9e"
WHITE = "#f7f3ea"
BURG = "#8c2a2f"
BURG_D = "#5f1a1f"
SKY = "#bfe0ef"

pictures = Out(OUT)
save, full, crop, written = pictures.save, pictures.full, pictures.crop, pictures.written


# --- shared backgrounds ---------------------------------------------------------------------

def wallpaper(x, y, w, h, step=24):
    out = [R(x, y, w, h, WALL, None)]
    i = x
    while i < x + w:
        out.append(R(i + step * 0.4, y, step * 0.2, h, WALL_S, None))
        i += step
    return "".join(out)


def wainscot(x, y, w, h, panel=80):
    out = [R(x, y, w, h, GREEN, None), R(x, y, w, 6, GREEN_D, None)]
    i = x + 10
    while i + panel - 10 <= x + w + 1:
        out.append(R(i, y + 14, panel - 20, h - 26, GREEN_L, GREEN_D, 2, rx=3))
        i += panel
    return "".join(out)


def floor(x, y, w, h, plank=22):
    out = [R(x, y, w, h, WOOD, None)]
    j = y
    k = 0
    while j < y + h:
        out.append(L(x, j, x + w, j, WOOD_D, 1.5))
        off = (k * 57) % 110
        i = x + off
        while i < x + w:
            out.append(L(i, j, i, j + plank, WOOD_D, 1.2))
            i += 110
        j += plank
        k += 1
    return "".join(out)


def shadow(cx, cy, rx, ry, op=0.25):
    return E(cx, cy, rx, ry, "#000", None, opacity=op)


# --- padlock --------------------------------------------------------------------------------

FRAMES = (BLUE, ORANGE, RED)  # padlock window frames, left to right


def padlock_small(cx, top, s=1.0, opened=False):
    """A small brass padlock hanging from its shackle; top is the shackle's top, s the scale."""
    w, h = 28 * s, 24 * s
    by = top + 11 * s
    rise = 7 * s if opened else 0
    out = []
    sh = PATH(f"M{cx - 8 * s:.1f},{by + 2 - (rise + 4 * s if opened else 0):.1f} L{cx - 8 * s:.1f},{top + 6 * s - rise:.1f} "
              f"A{8 * s:.1f},{6 * s:.1f} 0 0 1 {cx + 8 * s:.1f},{top + 6 * s - rise:.1f} "
              f"L{cx + 8 * s:.1f},{by + 2:.1f}", "none", IRON, max(1.5, 3 * s))
    out.append(sh)
    out.append(R(cx - w / 2, by, w, h, BRASS, OUTL, max(1, 1.6 * s), rx=3 * s))
    ww = 6.5 * s
    for i, c in enumerate(FRAMES):
        wx = cx - w / 2 + 3 * s + i * (ww + 1.5 * s)
        out.append(R(wx, by + 8 * s, ww, 8 * s, c, None))
        out.append(R(wx + 1.2 * s, by + 9.5 * s, ww - 2.4 * s, 5 * s, CREAM, None))
    return "".join(out)


# --- exit door (front) -----------------------------------------------------------------------

def door_front(fx, fy, fw, fh, bolt_y, s, lock, ajar=0.0, knob_y=None):
    """Frame rect fx,fy,fw,fh (its bottom is the floor); lock: 'shut' (padlock hanging),
    'off' (no padlock), 'drawn' (bolt drawn). ajar: 0..1, gap at the top of the knob side."""
    t = 8 + 4 * s
    lx, ly, lw, lh = fx + t, fy + t, fw - 2 * t, fh - t
    out = [R(fx, fy, fw, fh, WOOD_D, OUTL, 2), R(lx - 2, ly - 2, lw + 4, lh + 2, WALNUT, None)]
    if ajar > 0:
        g = 10 * ajar
        # dark gap that tapers to nothing at the bolt
        out.append(P([(lx + lw - g * 2, ly), (lx + lw, ly), (lx + lw, bolt_y), (lx + lw - 1, bolt_y)], "#120b07", None))
        out.append(P([(lx + lw - g * 1.4, ly + 2), (lx + lw - g * 0.6, ly + 2), (lx + lw - 1, bolt_y - 20)], "#fff4c8", None, opacity=0.9))
        leaf = P([(lx, ly), (lx + lw - g * 2, ly), (lx + lw - 1, bolt_y), (lx + lw, ly + lh), (lx, ly + lh)], GREEN, OUTL, 2)
    else:
        leaf = R(lx, ly, lw, lh, GREEN, OUTL, 2)
    out.append(leaf)
    # panels
    px, pw = lx + lw * 0.14, lw * 0.72
    out.append(R(px, ly + lh * 0.07, pw, lh * 0.36, GREEN_L, GREEN_D, 2, rx=3))
    out.append(R(px, ly + lh * 0.52, pw, lh * 0.30, GREEN_L, GREEN_D, 2, rx=3))
    # window in the upper panel
    out.append(R(px + pw * 0.18, ly + lh * 0.11, pw * 0.64, lh * 0.2, "#cfe3df", GREEN_D, 2, rx=2))
    out.append(L(px + pw * 0.5, ly + lh * 0.11, px + pw * 0.5, ly + lh * 0.31, GREEN_D, 2))
    # knob
    ky = knob_y if knob_y is not None else ly + lh * 0.5
    kx = lx + lw - 14 * s
    out.append(R(kx - 5 * s, ky - 16 * s, 10 * s, 32 * s, BRASS_D, OUTL, 1.5, rx=4 * s))
    out.append(C(kx, ky - 4 * s, 6 * s, BRASS, OUTL, 1.5))
    out.append(C(kx - 1.5 * s, ky - 5.5 * s, 2 * s, BRASS_L, None))
    out.append(R(kx - 1.5 * s, ky + 5 * s, 3 * s, 6 * s, OUTL, None))
    out.append(bolt_hw(lx + lw, bolt_y, s, lock))
    return "".join(out)


def bolt_hw(ox, oy, s, lock):
    """Barrel bolt with its keeper; origin at the leaf's right edge on the bolt line.
    lock: 'shut' padlock on, 'open' padlock opened on it, 'off' no padlock, 'drawn' bolt drawn."""
    out = []
    sh = -16 if lock == "drawn" else 0

    def X(d):
        return ox + d * s

    def Y(d):
        return oy + d * s
    out.append(R(X(-2), Y(-11), 14 * s, 22 * s, IRON, OUTL, 1.5, rx=2 * s))
    out.append(R(X(-76), Y(-9), 62 * s, 18 * s, IRON_L, OUTL, 1.5, rx=2 * s))
    for rx_ in (-70, -20):
        out.append(C(X(rx_), Y(-5.5), 1.6 * s, IRON, None))
        out.append(C(X(rx_), Y(5.5), 1.6 * s, IRON, None))
    out.append(R(X(-70 + sh), Y(-4), 80 * s, 8 * s, "#a3a3ab", OUTL, 1.5, rx=3 * s))
    hx = -40 + sh
    out.append(R(X(hx - 3), Y(-2), 6 * s, 16 * s, "#a3a3ab", OUTL, 1.2))
    out.append(C(X(hx), Y(16), 4 * s, "#c4c4cb", OUTL, 1.2))
    out.append(R(X(-26), Y(8), 14 * s, 5 * s, IRON, OUTL, 1.2))
    if lock in ("shut", "open"):
        out.append(padlock_small(X(-19), Y(6), s, opened=(lock == "open")))
    return "".join(out)


# --- boots ----------------------------------------------------------------------------------

def boot(x, base, s, flip=False):
    """A tall riding boot, toe to the right (flip: to the left); x is the shaft's left edge."""
    sw_, sh_ = 34 * s, 118 * s
    top = base - sh_ - 14 * s
    shaft = PATH(f"M{x},{top} L{x + sw_},{top} L{x + sw_ + 2 * s},{base - 20 * s} "
                 f"Q{x + sw_ + 36 * s},{base - 20 * s} {x + sw_ + 40 * s},{base - 6 * s} "
                 f"L{x + sw_ + 40 * s},{base} L{x - 2 * s},{base} Z", "#4a2e1f", OUTL, 2)
    cuff = R(x - 2 * s, top, sw_ + 4 * s, 16 * s, "#6b4330", OUTL, 2, rx=2)
    sole = R(x - 3 * s, base - 4 * s, sw_ + 44 * s, 5 * s, "#241610", None)
    heel = R(x - 2 * s, base - 10 * s, 14 * s, 10 * s, "#241610", None)
    shine = PATH(f"M{x + 6 * s},{top + 22 * s} L{x + 8 * s},{base - 28 * s}", "none", "#7a5440", 3 * s)
    body = shaft + heel + sole + cuff + shine
    if flip:
        cx = x + sw_ / 2
        return G(body, f"translate({2 * cx} 0) scale(-1 1)")
    return body


def boots_pair(cx, base, s):
    return (shadow(cx, base, 70 * s, 7 * s) + boot(cx - 52 * s, base, s, flip=True)
            + boot(cx + 18 * s, base, s))


# --- Antique_Left ---------------------------------------------------------------------------

def scene_left(lock="shut"):
    out = [wallpaper(0, 0, 480, 200), wainscot(0, 196, 480, 66), floor(0, 262, 480, 58)]
    out.append(R(0, 258, 480, 6, WALNUT, None))
    # wall lamp and a coat hook
    out.append(R(140, 52, 8, 30, BRASS_D, OUTL, 1.5))
    out.append(PATH("M128,52 L160,52 L152,30 L136,30 Z", CREAM, OUTL, 2))
    out.append(C(144, 58, 16, "#fff3c4", None, opacity=0.35))
    out.append(R(400, 80, 40, 8, WOOD_D, OUTL, 1.5))
    for hx in (408, 430):
        out.append(PATH(f"M{hx},88 L{hx},100 Q{hx},106 {hx + 5},104", "none", BRASS, 3))
    out.append(shadow(290, 263, 80, 5, 0.2))
    out.append(door_front(222, 18, 136, 244, 234, 0.62, lock, knob_y=150))
    out.append(boots_pair(118, 266, 0.62))
    return "".join(out)


# --- Antique_Door ---------------------------------------------------------------------------

def scene_door(lock="shut", ajar=0.0):
    out = [wallpaper(0, 0, 480, 200), wainscot(0, 196, 480, 96), floor(0, 292, 480, 28)]
    out.append(R(0, 288, 480, 6, WALNUT, None))
    out.append(door_front(128, 6, 224, 286, 224, 1.0, lock, ajar=ajar, knob_y=160))
    return "".join(out)


def outside(x, y, w, h):
    """The street seen through the open door: sky, a low sun, roofs, cobbles."""
    return "".join([
        defs(grad("sky", [(0, "#9fd3ea"), (1, "#fff2c9")])),
        R(x, y, w, h, "url(#sky)", None),
        C(x + w * 0.62, y + h * 0.42, h * 0.12, "#fff8dc", None),
        C(x + w * 0.62, y + h * 0.42, h * 0.2, "#fff8dc", None, opacity=0.4),
        P([(x, y + h * 0.62), (x + w * 0.2, y + h * 0.5), (x + w * 0.35, y + h * 0.6), (x + w * 0.55, y + h * 0.52),
           (x + w * 0.8, y + h * 0.6), (x + w, y + h * 0.5), (x + w, y + h * 0.7), (x, y + h * 0.7)], "#a9b7a0", None),
        R(x, y + h * 0.7, w, h * 0.3, "#d8c7a0", None),
        L(x, y + h * 0.8, x + w, y + h * 0.8, "#c2ae86", 2),
        L(x, y + h * 0.9, x + w, y + h * 0.9, "#c2ae86", 2),
    ])


def scene_door_open(stage):
    if stage == 3:
        return outside(0, 0, 480, 320) + R(0, 0, 480, 320, "#fffbe8", None, opacity=0.35)
    out = [wallpaper(0, 0, 480, 200), wainscot(0, 196, 480, 96), floor(0, 292, 480, 28)]
    out.append(R(0, 288, 480, 6, WALNUT, None))
    out.append(R(128, 6, 224, 286, WOOD_D, OUTL, 2))
    out.append(outside(140, 18, 200, 274))
    out.append(P([(140, 292), (340, 292), (400, 320), (80, 320)], "#fff2c0", None, opacity=0.5))
    if stage == 1:
        # leaf swung half way in, seen edge-on on the hinge side
        out.append(P([(140, 18), (226, 34), (226, 282), (140, 292)], GREEN, OUTL, 2))
        out.append(P([(152, 40), (214, 52), (214, 140), (152, 134)], GREEN_L, GREEN_D, 2))
        out.append(P([(152, 164), (214, 170), (214, 250), (152, 256)], GREEN_L, GREEN_D, 2))
        out.append(C(214, 160, 5, BRASS, OUTL, 1.5))
    else:
        out.append(P([(140, 18), (168, 8), (168, 304), (140, 292)], GREEN, OUTL, 2))
    return "".join(out)


# --- clock ----------------------------------------------------------------------------------

ROMAN = ["XII", "I", "II", "III", "IIII", "V", "VI", "VII", "VIII", "IX", "X", "XI"]


def hand(cx, cy, length, width, angle, fill, tail=0.18):
    w = width / 2
    d = (f"M{cx - w:.1f},{cy + length * tail:.1f} L{cx - w * 0.6:.1f},{cy - length * 0.8:.1f} "
         f"L{cx:.1f},{cy - length:.1f} L{cx + w * 0.6:.1f},{cy - length * 0.8:.1f} "
         f"L{cx + w:.1f},{cy + length * tail:.1f} Z")
    return PATH(d, fill, OUTL, max(1, width * 0.18), transform=f"rotate({angle} {cx} {cy})")


def clock_hands(cx, cy, r, hour, minute, second):
    return (hand(cx, cy, r * 0.85, r * 0.035 + 1, second, RED_D, 0.25)
            + hand(cx, cy, r * 0.75, r * 0.07 + 1, minute, WALNUT)
            + hand(cx, cy, r * 0.5, r * 0.1 + 1, hour, WALNUT))


def clock_cap(cx, cy, r):
    return C(cx, cy, r * 0.08 + 1, BRASS, OUTL, 1.5) + C(cx - r * 0.02, cy - r * 0.02, r * 0.03, BRASS_L, None)


def clock_face(cx, cy, r, hands=None):
    out = [C(cx, cy, r * 1.12, BRASS, OUTL, 2), C(cx, cy, r * 1.02, BRASS_D, None), C(cx, cy, r, CREAM, OUTL, 1.5)]
    for i in range(60):
        a = math.radians(i * 6)
        r0 = r * (0.9 if i % 5 == 0 else 0.94)
        out.append(L(cx + r0 * math.sin(a), cy - r0 * math.cos(a), cx + r * 0.97 * math.sin(a),
                     cy - r * 0.97 * math.cos(a), WALNUT, r * (0.025 if i % 5 == 0 else 0.01) + 0.3))
    for i, s in enumerate(ROMAN):
        a = math.radians(i * 30)
        rr = r * (0.77 if s == "VI" else 0.74)  # VI steps out a little to clear the keyhole
        out.append(T(cx + rr * math.sin(a), cy - rr * math.cos(a) + r * 0.06, s, round(r * 0.15, 1), WALNUT, weight="bold"))
    # keyhole below the centre, small enough that the VI under it reads whole
    out.append(C(cx, cy + r * 0.6, r * 0.085, BRASS, OUTL, 1.2))
    out.append(C(cx, cy + r * 0.6, r * 0.04, "#1a120c", None))
    if hands is not None:
        out.append(clock_hands(cx, cy, r, *hands))
        out.append(clock_cap(cx, cy, r))
    return "".join(out)


def drawer(x, y, w, h, state, knob=True, inside="", open_y=None, open_h=None):
    """A drawer front at x,y,w,h; state 'shut', 'ajar' or 'open' (pulled out and lower)."""
    if state == "shut":
        return (R(x, y, w, h, WOOD_L, OUTL, 2, rx=2) + (C(x + w / 2, y + h / 2, 4 + h * 0.06, BRASS, OUTL, 1.5) if knob else ""))
    if state == "ajar":
        return (R(x, y, w, h, "#120b07", None) + R(x - 1, y + 5, w + 2, h, WOOD_L, OUTL, 2, rx=2)
                + (C(x + w / 2, y + 5 + h / 2, 4 + h * 0.06, BRASS, OUTL, 1.5) if knob else ""))
    # open: the interior in perspective, the front lower and a little wider
    fy = open_y if open_y is not None else y + h * 0.72
    fh = open_h if open_h is not None else h * 0.72
    fx, fw = x - w * 0.05, w * 1.1
    out = [R(x, y, w, h, "#1a100a", None),
           P([(x + 3, y + 3), (x + w - 3, y + 3), (fx + fw - 4, fy), (fx + 4, fy)], "#6e4730", OUTL, 1.5),
           P([(x + 3, y + 3), (x + w - 3, y + 3), (x + w - 3, y + 8), (x + 3, y + 8)], "#4a2e1f", None),
           inside,
           R(fx, fy, fw, fh, WOOD_L, OUTL, 2, rx=2)]
    if knob:
        out.append(C(fx + fw / 2, fy + fh / 2, 4 + h * 0.06, BRASS, OUTL, 1.5))
    return "".join(out)


def small_key(cx, cy, s, angle=0, color=BRASS, dark=BRASS_D):
    """A key lying flat, bow to the left; about 52 x 20 at s = 1."""
    b = (C(cx - 16 * s, cy, 9 * s, color, OUTL, 1.5) + C(cx - 16 * s, cy, 4 * s, dark, OUTL, 1)
         + R(cx - 8 * s, cy - 2.5 * s, 34 * s, 5 * s, color, OUTL, 1.5)
         + P([(cx + 16 * s, cy + 2 * s), (cx + 26 * s, cy + 2 * s), (cx + 26 * s, cy + 9 * s), (cx + 22 * s, cy + 9 * s),
              (cx + 22 * s, cy + 6 * s), (cx + 19 * s, cy + 6 * s), (cx + 19 * s, cy + 9 * s), (cx + 16 * s, cy + 9 * s)], color, OUTL, 1.2))
    return G(b, f"rotate({angle} {cx} {cy})") if angle else b


def clock_obj(drawer_state="shut", hands=(0, 0, 0), key=True):
    """Wall clock on its cabinet; face centre (240, 95), radius 54."""
    out = [shadow(240, 268, 84, 6, 0.2),
           PATH("M166,40 L176,22 Q240,2 304,22 L314,40 Z", WOOD_D, OUTL, 2),
           R(176, 36, 128, 164, WOOD, OUTL, 2, rx=4),
           R(184, 44, 112, 148, WOOD_D, None, rx=3),
           R(212, 160, 56, 30, "#2b1a10", OUTL, 1.5, rx=3),
           L(240, 160, 240, 176, BRASS_D, 2), C(240, 180, 7, BRASS, OUTL, 1.2),
           clock_face(240, 95, 54, hands),
           R(165, 198, 150, 70, WOOD, OUTL, 2, rx=3),
           R(160, 196, 160, 8, WOOD_D, OUTL, 2, rx=2)]
    # the side-table key, the same clover-bowed key as in the panel
    inside = ornate_key(242, 226, 0.3) if (drawer_state == "open" and key) else ""
    out.append(drawer(185, 212, 110, 44, drawer_state, inside=inside, open_y=240, open_h=28))
    return "".join(out)


# --- painting with the birds ---------------------------------------------------------------

BIRDS = "RRLLRRL"


def bird(x, y, s, facing):
    body = (PATH(f"M{x - 22 * s},{y + 2 * s} L{x - 34 * s},{y + 10 * s} L{x - 30 * s},{y - 2 * s} Z", NAVY, OUTL, 1.5)
            + E(x - 4 * s, y, 20 * s, 13 * s, TEAL, OUTL, 1.5)
            + PATH(f"M{x - 14 * s},{y - 4 * s} Q{x - 4 * s},{y + 10 * s} {x + 8 * s},{y - 2 * s}", GREEN_D, None)
            + C(x + 14 * s, y - 10 * s, 9 * s, TEAL, OUTL, 1.5)
            + P([(x + 21 * s, y - 13 * s), (x + 31 * s, y - 9 * s), (x + 21 * s, y - 6 * s)], ORANGE, OUTL, 1.2)
            + C(x + 16 * s, y - 12 * s, 2 * s, OUTL, None)
            + L(x - 6 * s, y + 12 * s, x - 6 * s, y + 20 * s, OUTL, 1.5) + L(x + 2 * s, y + 12 * s, x + 2 * s, y + 20 * s, OUTL, 1.5))
    if facing == "L":
        return G(body, f"translate({2 * x} 0) scale(-1 1)")
    return body


def painting_obj():
    """The framed painting; frame 70..410 x 20..250."""
    out = [defs(grad("psky", [(0, "#f6d9a6"), (1, "#f3e6c8")])),
           R(70, 20, 340, 230, BRASS, OUTL, 3, rx=4), R(80, 30, 320, 210, BRASS_D, None),
           R(90, 40, 300, 190, "url(#psky)", OUTL, 2),
           C(330, 90, 24, "#f7c77b", None),
           P([(90, 200), (170, 170), (250, 190), (330, 165), (390, 185), (390, 230), (90, 230)], "#b9c79a", None),
           PATH("M92,176 Q200,160 300,170 T388,160", "none", WOOD_D, 6)]
    for i, f in enumerate(BIRDS):
        x = 122 + i * 40
        out.append(bird(x, 166 - 0.7 * i - 16 + (4 if i % 2 else 0), 0.68, f))
    return "".join(out)


# --- desk ------------------------------------------------------------------------------------

def colour_lock_small(x, y, s=1.0):
    out = [R(x, y, 46 * s, 26 * s, BRASS, OUTL, 1.2, rx=2 * s)]
    for i in range(4):
        out.append(R(x + (3 + i * 8.5) * s, y + 8 * s, 7 * s, 10 * s, WHITE, OUTL, 0.8))
    out.append(C(x + 40.5 * s, y + 13 * s, 3.5 * s, BRASS_D, OUTL, 0.8))
    return "".join(out)


def paint_box_small(x, y, w, h):
    return R(x, y, w, h, "#6a2f22", OUTL, 1.5, rx=2) + R(x + w * 0.4, y + h * 0.35, w * 0.2, h * 0.3, BRASS, None)


def desk_obj(left="shut", right="shut", brush=True, book=True):
    out = [shadow(240, 300, 200, 8, 0.2)]
    for lx_ in (66, 396):
        out.append(R(lx_, 150, 18, 150, WOOD_D, OUTL, 2))
    out.append(R(60, 86, 360, 74, WOOD, OUTL, 2))
    out.append(R(50, 70, 380, 18, WOOD_L, OUTL, 2, rx=3))
    # a lit candle on the desk; no inkwell: its quill looked like a brush to take
    out.append(R(110, 30, 12, 40, CREAM, OUTL, 1.5) + PATH("M116,30 Q112,20 116,14 Q120,20 116,30", ORANGE, None)
               + E(116, 70, 18, 4, BRASS, OUTL, 1.5))
    lin = ""
    if left == "open":
        # the brush lying in front of the paint box: the panel's brush, bristles to the right
        lin = (paint_box_small(160, 108, 56, 30)
               + (G(brush_shape(-5, -43, 10, 86), "translate(148 122) rotate(90)") if brush else ""))
    rin = ""
    if right == "open" and book:
        # the desk book lying flat: the burgundy cover of its page, gold frame and corners
        rin = (R(286, 110, 82, 28, BURG, OUTL, 1.5, rx=2) + R(288, 112, 78, 4, "#f0e0c0", None)
               + R(296, 117, 62, 17, "none", BRASS, 1.2, rx=1.5)
               + P([(286, 138), (292, 138), (286, 133)], BRASS, None) + P([(368, 138), (362, 138), (368, 133)], BRASS, None))
    out.append(drawer(85, 100, 140, 50, left, inside=lin, open_y=150, open_h=50))
    out.append(drawer(255, 100, 140, 50, right, inside=rin, open_y=150, open_h=50))
    if left != "open":
        dy = 5 if left == "ajar" else 0
        out.append(C(104, 113 + dy, 6, BRASS, OUTL, 1.2) + R(102.5, 112 + dy, 3, 7, "#1a120c", None))
    if right != "open":
        dy = 5 if right == "ajar" else 0
        out.append(colour_lock_small(347, 102 + dy))
    return "".join(out)


# --- side table ------------------------------------------------------------------------------

def pot(cx, base, s, lid=True, water=False):
    w, h = 90 * s, 100 * s
    out = [shadow(cx, base, w * 0.55, 6 * s, 0.25),
           PATH(f"M{cx - w * 0.3},{base - h} Q{cx - w * 0.62},{base - h * 0.55} {cx - w * 0.4},{base} "
                f"L{cx + w * 0.4},{base} Q{cx + w * 0.62},{base - h * 0.55} {cx + w * 0.3},{base - h} Z", TEAL, OUTL, 2),
           PATH(f"M{cx - w * 0.42},{base - h * 0.5} Q{cx},{base - h * 0.4} {cx + w * 0.42},{base - h * 0.5}", "none", CREAM, 3 * s),
           E(cx, base - h, w * 0.32, 8 * s, "#256661", OUTL, 2)]
    if water:
        out.append(E(cx, base - h + 1, w * 0.27, 5.5 * s, "#7fc4de", None))
        out.append(E(cx - w * 0.08, base - h, w * 0.08, 1.6 * s, WHITE, None))
    if lid:
        out.append(E(cx, base - h - 2 * s, w * 0.35, 8 * s, "#2b746f", OUTL, 2))
        out.append(C(cx, base - h - 10 * s, 6 * s, BRASS, OUTL, 1.5))
    return "".join(out)


def side_table_obj(state="shut"):
    """state: shut, ajar, open, water."""
    out = [shadow(250, 278, 110, 6, 0.2)]
    for lx_ in (156, 330):
        out.append(R(lx_, 250, 14, 28, WOOD_D, OUTL, 2))
    out.append(R(150, 74, 200, 180, WOOD, OUTL, 2, rx=2))
    out.append(R(140, 60, 220, 16, WOOD_L, OUTL, 2, rx=3))
    if state in ("shut", "ajar"):
        if state == "ajar":
            out.append(R(170, 86, 160, 160, "#120b07", None))
            out.append(P([(170, 86), (334, 82), (334, 250), (170, 246)], WOOD_L, OUTL, 2))
        else:
            out.append(R(170, 86, 160, 160, WOOD_L, OUTL, 2, rx=2))
        out.append(R(186, 102, 128, 128, WOOD, WOOD_D, 2, rx=3))
        out.append(C(310, 166, 8, BRASS, OUTL, 1.5) + R(308, 164, 4, 9, "#1a120c", None))
    else:
        out.append(R(170, 86, 160, 160, "#2a1a10", OUTL, 2))
        out.append(R(170, 170, 160, 6, WOOD_D, None))
        out.append(P([(170, 86), (100, 72), (100, 262), (170, 246)], WOOD_L, OUTL, 2))
        out.append(P([(160, 100), (110, 90), (110, 246), (160, 234)], WOOD, WOOD_D, 2))
        if state == "open":
            out.append(pot(250, 240, 0.9))
    if state == "water":
        out.append(pot(250, 266, 1.2, lid=False, water=True))
        out.append(E(372, 262, 34, 8, "#2b746f", OUTL, 2) + C(372, 254, 6, BRASS, OUTL, 1.5))
    return "".join(out)


# --- bookcase --------------------------------------------------------------------------------

SLOT_X = [150 + 36 * i for i in range(5)]


def shelf_book(i, player=False, standalone=False):
    """A book standing in slot i (0-based); standalone: drawn in the slot's own 36 x 118 box.
    A slide moves a book from one slot's picture to the next, so every shelf book is the same
    book in every slot, and so is every player book: only the kind tells them apart (the shelf's
    books green and shorter, the player's burgundy, taller, with brass corners)."""
    x0 = 0 if standalone else SLOT_X[i]
    y0 = 0 if standalone else 52
    w = 26 if player else 24
    h = 104 if player else 94
    x = x0 + (36 - w) / 2
    y = y0 + 118 - h
    c, d = (BURG, BURG_D) if player else (GREEN, GREEN_D)
    out = [R(x, y, w, h, c, OUTL, 1.5, rx=2),
           R(x + 2, y + 10, w - 4, 4, BRASS, None), R(x + 2, y + h - 16, w - 4, 4, BRASS, None),
           R(x + w * 0.25, y + h * 0.34, w * 0.5, h * 0.24, d, None, rx=2)]
    if player:
        out.append(P([(x, y), (x + 7, y), (x, y + 7)], BRASS, None))
        out.append(P([(x + w, y), (x + w - 7, y), (x + w, y + 7)], BRASS, None))
        out.append(C(x + w / 2, y + h * 0.46, 3, BRASS_L, None))
    return "".join(out)


def memo_in_slot():
    """The memo behind slot 1: the same sheet as its page, five spines on it."""
    return G(memo_sheet(30, 42, detail=False), "translate(153.5 127)")


def bookcase_obj(upper="open", drawer_state="shut", books=None, memo=False, scraper=False):
    """Hung cabinet 120..360 x 8..290; upper compartment 150..330 x 30..170."""
    out = [R(122, 286, 236, 6, "#000", None, opacity=0.15),
           R(120, 18, 240, 270, WALNUT, OUTL, 2),
           R(114, 8, 252, 16, WOOD_D, OUTL, 2, rx=2),
           R(150, 30, 180, 140, "#24170e", OUTL, 2),
           R(150, 166, 180, 6, WOOD_D, None),
           R(124, 176, 232, 14, WOOD_D, OUTL, 1.5)]
    if memo:
        out.append(memo_in_slot())
    if books:
        for i, b in enumerate(books):
            if b:
                out.append(shelf_book(i, player=(b < 0)))
    if upper == "closed":
        out.append(R(146, 26, 188, 148, WOOD, OUTL, 2, rx=2))
        out.append(R(160, 40, 160, 120, "#a9c8c0", WOOD_D, 3, rx=3, opacity=0.9))
        out.append(L(240, 40, 240, 160, WOOD_D, 3) + L(160, 100, 320, 100, WOOD_D, 3))
        out.append(PATH("M172,52 L200,52 L176,80 Z", WHITE, None, opacity=0.5))
        out.append(C(322, 100, 5, BRASS, OUTL, 1.5))
    elif upper == "open":
        out.append(upper_wing())
    ins = ""
    if drawer_state == "open" and scraper:
        ins = scraper_shape(240, 219, 0.8)
    out.append(drawer(160, 198, 160, 56, drawer_state, inside=ins, open_y=232, open_h=34))
    return "".join(out)


def upper_wing(dx=0, dy=0):
    return (P([(146 + dx, 26 + dy), (100 + dx, 18 + dy), (100 + dx, 180 + dy), (146 + dx, 174 + dy)], WOOD, OUTL, 2)
            + P([(140 + dx, 38 + dy), (108 + dx, 32 + dy), (108 + dx, 164 + dy), (140 + dx, 162 + dy)], "#a9c8c0", WOOD_D, 2)
            + C(104 + dx, 100 + dy, 3.5, BRASS, OUTL, 1.2))


def scraper_shape(cx, cy, s, angle=0):
    b = (R(cx - 40 * s, cy - 6 * s, 46 * s, 12 * s, WOOD_L, OUTL, 1.5, rx=5 * s)
         + R(cx + 4 * s, cy - 5 * s, 8 * s, 10 * s, IRON, OUTL, 1.2)
         + P([(cx + 12 * s, cy - 6 * s), (cx + 40 * s, cy - 13 * s), (cx + 40 * s, cy + 13 * s), (cx + 12 * s, cy + 6 * s)], "#c9cdd2", OUTL, 1.5)
         + L(cx + 38 * s, cy - 11 * s, cx + 38 * s, cy + 11 * s, WHITE, 1.5 * s))
    return G(b, f"rotate({angle} {cx} {cy})") if angle else b


# --- bag -------------------------------------------------------------------------------------

def bag_obj(state="shut", lock_open=False, book=True):
    """state: shut or open. Body 110..370 x 110..275; lock plate at (240, 192)."""
    out = [shadow(240, 276, 140, 8, 0.25),
           PATH("M186,116 Q186,62 240,62 Q294,62 294,116", "none", "#4a2a1a", 12),
           PATH("M186,116 Q186,62 240,62 Q294,62 294,116", "none", "#7a4a30", 6)]
    if state == "open":
        out.append(PATH("M120,118 Q240,20 360,118 Z", "#b07850", OUTL, 2))  # flap folded back, its lining
        out.append(PATH("M140,110 Q240,44 340,110", "none", "#8f5d3d", 2))
    out.append(PATH("M110,130 Q110,112 130,112 L350,112 Q370,112 370,130 L376,262 Q376,276 360,276 L120,276 Q104,276 104,262 Z", "#7a4a30", OUTL, 2))
    out.append(PATH("M118,250 L362,250", "none", "#5f3822", 2, stroke_dasharray="6 5"))
    if state == "open":
        out.append(E(240, 122, 118, 16, "#24140c", OUTL, 2))
        if book:
            out.append(bag_book_shape())
        out.append(PATH("M122,124 Q240,150 358,124", "none", "#7a4a30", 6))
    else:
        out.append(PATH("M108,112 L372,112 L372,178 Q372,206 344,206 L136,206 Q108,206 108,178 Z", "#8c5838", OUTL, 2))
        out.append(PATH("M118,122 L362,122 L362,176 Q362,196 342,196 L138,196 Q118,196 118,176 Z", "none", "#6a3f27", 2, stroke_dasharray="6 5"))
        out.append(bag_lock(lock_open))
    return "".join(out)


def bag_book_shape():
    return (P([(196, 150), (204, 114), (292, 118), (286, 154)], BURG, OUTL, 2)
            + P([(204, 114), (292, 118), (290, 124), (203, 120)], "#f0e0c0", OUTL, 1)
            + P([(196, 150), (204, 114), (208, 115), (200, 151)], BRASS, None))


def bag_lock(opened):
    out = [R(214, 172, 52, 40, BRASS, OUTL, 2, rx=5), R(220, 178, 40, 28, BRASS_D, None, rx=3)]
    # the bird on the plate
    out.append(G(bird(0, 0, 1, "R"), "translate(242 194) scale(0.42)", opacity=0.7))
    if opened:
        # the tongue has sprung out of its catch and tipped towards us: the catch gapes empty
        out.append(R(228, 175, 24, 11, "#1a120c", OUTL, 1.2, rx=2) + R(231, 177, 18, 3, "#3a2a18", None)
                   + P([(231, 164), (249, 164), (254, 172), (226, 172)], BRASS_L, OUTL, 1.5)
                   + E(240, 169.5, 4, 1.6, BRASS_D, None))
    else:
        out.append(R(230, 164, 20, 16, BRASS_L, OUTL, 1.5, rx=3) + C(240, 175, 3.2, BRASS_D, OUTL, 1))
    return "".join(out)


def ceiling_shade():
    """The shade under the ceiling in the close views that show messages: the message bar's white
    text (at 0.6 over its black band at 0.6) reads at 4.5 : 1 only over a mid-tone, not over the
    cream paper."""
    return ('<defs><linearGradient id="ceilshade" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#3b2a20" stop-opacity="0.36"/>'
              '<stop offset="0.55" stop-color="#3b2a20" stop-opacity="0.27"/><stop offset="1" stop-color="#3b2a20" stop-opacity="0"/></linearGradient></defs>'
            + R(0, 0, 480, 96, "url(#ceilshade)", None))


def room_back(floor_y=262, wain=66):
    return wallpaper(0, 0, 480, floor_y - wain + 4) + wainscot(0, floor_y - wain, 480, wain) + floor(0, floor_y, 480, 320 - floor_y) + R(0, floor_y - 4, 480, 6, WALNUT, None)


def sc(body, tx, ty, s):
    return G(body, f"translate({tx:.2f} {ty:.2f}) scale({s})")


# --- Antique_Right ---------------------------------------------------------------------------

def scene_right(clock_solved=False):
    hands = (300, 90, 180) if clock_solved else (0, 0, 0)
    out = [room_back()]
    out.append(sc(painting_obj(), 166.9, 21.4, 0.33))
    out.append(sc(clock_obj("shut", hands), 5.2, 26.1, 0.42))
    out.append(sc(side_table_obj("shut"), 0, 138.6, 0.44))
    out.append(sc(desk_obj(), 145.6, 134.4, 0.44))
    out.append(sc(bookcase_obj("closed", books=[1, 1, 1, 0, 0]), 290, 9, 0.5))
    out.append(sc(bag_obj("shut"), 313.8, 156.1, 0.42))
    return "".join(out)


# --- Antique_Main ----------------------------------------------------------------------------

MAIN_DOOR = ((64, 52), (112, 70), (112, 244), (64, 268))


def easel_canvas(cx, cy, w, h, angle, painting):
    return G(R(cx - w / 2 - 4, cy - h / 2 - 4, w + 8, h + 8, WOOD_L, OUTL, 2)
             + G(painting, f"translate({cx - w / 2} {cy - h / 2})"), f"rotate({angle} {cx} {cy})")


def canvas_paint(w, h, stage):
    """What the canvas shows: stage 0 dry, 1 darkening with the picture coming, 2 the picture."""
    if stage == 0:
        return (R(0, 0, w, h, "#f4ecd9", None)
                + L(w * 0.1, h * 0.2, w * 0.9, h * 0.24, "#e8dcc1", 1) + L(w * 0.1, h * 0.7, w * 0.8, h * 0.66, "#e8dcc1", 1))
    pic = house_painting(w, h)
    if stage == 1:
        return R(0, 0, w, h, "#d9cba9", None) + G(pic, opacity=0.45) + R(0, 0, w, h, "#7d6a4a", None, opacity=0.25)
    return pic


def house_painting(w, h):
    """Dusk street with a house: four windows in a row, orange, white, red, orange."""
    s = w / 200.0
    out = [R(0, 0, w, h, NAVY, None),
           R(0, h * 0.45, w, h * 0.55, "#2b3a4e", None),
           C(w * 0.85, h * 0.18, 10 * s, "#f7e7b5", None)]
    for i in range(9):
        out.append(C((17 + i * 23) * s % w, (8 + (i * 37) % 40) * s, 1.2 * s, "#f7e7b5", None))
    hx, hy, hw, hh = w * 0.14, h * 0.3, w * 0.72, h * 0.62
    out.append(P([(hx - 6 * s, hy), (hx + hw / 2, hy - 30 * s), (hx + hw + 6 * s, hy)], RED_D, None))
    out.append(R(hx, hy, hw, hh, "#c8a57a", None))
    cols = (ORANGE, WHITE, RED, ORANGE)
    ww = hw / 4 - 10 * s
    for i, c in enumerate(cols):
        x = hx + 5 * s + i * (hw / 4)
        out.append(R(x, hy + 14 * s, ww, 26 * s, WALNUT, None))
        out.append(R(x + 2 * s, hy + 16 * s, ww - 4 * s, 22 * s, c, None))
        out.append(L(x + ww / 2, hy + 16 * s, x + ww / 2, hy + 38 * s, WALNUT, 1.5 * s))
    out.append(R(hx + hw / 2 - 9 * s, hy + hh - 34 * s, 18 * s, 34 * s, WALNUT, None))
    out.append(R(0, h * 0.92, w, h * 0.08, "#1b2433", None))
    return "".join(out)


def main_left_wall(lock):
    out = [P([(0, 0), (124, 0), (124, 238), (0, 300)], "#dcc597", None),
           P([(0, 232), (124, 184), (124, 238), (0, 300)], GREEN_D, None),
           L(0, 232, 124, 184, GREEN, 3)]
    for i in range(6):
        u = i / 6
        out.append(L(124 * u, 0, 124 * u, 232 - 48 * u, "#d1b886", 5))
    q = MAIN_DOOR
    out.append(P([(60, 48), (115, 66), (115, 244), (60, 272)], WOOD_D, OUTL, 2))
    out.append(P(list(q), GREEN, OUTL, 2))
    out.append(qrect(q, 0.15, 0.07, 0.85, 0.43, GREEN_L, GREEN_D, 1.5))
    out.append(qrect(q, 0.15, 0.52, 0.85, 0.82, GREEN_L, GREEN_D, 1.5))
    out.append(qrect(q, 0.3, 0.11, 0.7, 0.3, "#cfe3df", GREEN_D, 1.2))
    kx, ky = bilin(q, 0.86, 0.5)
    out.append(C(kx, ky, 3, BRASS, OUTL, 1))
    # bolt at the foot
    sh = -0.14 if lock == "drawn" else 0
    out.append(qrect(q, 0.98, 0.855, 1.08, 0.905, IRON, OUTL, 1))
    out.append(qrect(q, 0.45, 0.865, 0.88, 0.895, IRON_L, OUTL, 1))
    out.append(qrect(q, 0.5 + sh, 0.872, 1.03 + sh, 0.888, "#a3a3ab", OUTL, 0.8))
    if lock == "shut":
        px, py = bilin(q, 0.78, 0.9)
        out.append(PATH(f"M{px - 3},{py + 7} L{px - 3},{py + 2} A3,3 0 0 1 {px + 3},{py + 2} L{px + 3},{py + 7}", "none", IRON, 1.5))
        out.append(R(px - 5, py + 6, 10, 9, BRASS, OUTL, 1, rx=1.5))
    return "".join(out)


def main_right_wall():
    out = [P([(380, 0), (480, 0), (480, 300), (380, 238)], "#dcc597", None),
           P([(380, 184), (480, 232), (480, 300), (380, 238)], GREEN_D, None),
           L(380, 184, 480, 232, GREEN, 3)]
    for i in range(1, 5):
        u = i / 5
        out.append(L(380 + 100 * u, 0, 380 + 100 * u, 184 + 48 * u, "#d1b886", 5))
    # the bookcase edge and the clock, seen from the side
    out.append(P([(448, 8), (480, 0), (480, 170), (448, 150)], WALNUT, OUTL, 2))
    out.append(P([(452, 30), (478, 24), (478, 96), (452, 100)], WOOD, OUTL, 1.5))
    out.append(P([(398, 30), (424, 24), (424, 96), (398, 92)], WOOD, OUTL, 2))
    out.append(E(411, 56, 9, 14, CREAM, OUTL, 1.5))
    out.append(P([(394, 182), (440, 196), (440, 262), (394, 236)], WOOD, OUTL, 2))
    return "".join(out)


def scene_main(lock="shut", canvas=0, stain=False):
    out = [wallpaper(124, 0, 256, 174), wainscot(124, 170, 256, 68),
           P([(0, 300), (124, 238), (380, 238), (480, 300), (480, 320), (0, 320)], WOOD, None)]
    for i in range(9):
        x0 = 124 + i * 32
        out.append(L(x0, 238, (x0 - 240) * 2.6 + 240, 320, WOOD_D, 1.5))
    for y in (252, 270, 292):
        out.append(L(0, y, 480, y, WOOD_D, 1.2, opacity=0.6))
    out.append(R(124, 234, 256, 5, WALNUT, None))
    out.append(main_left_wall(lock))
    out.append(main_right_wall())
    # a rug under the easel
    out.append(E(240, 262, 120, 18, GREEN_D, OUTL, 2) + E(240, 262, 106, 13, "none", BRASS_D, 2))
    # easel
    out.append(L(240, 40, 240, 248, WOOD_D, 6))
    out.append(L(222, 44, 190, 262, WOOD_L, 7) + L(258, 44, 290, 262, WOOD_L, 7))
    out.append(R(186, 160, 108, 8, WOOD_L, OUTL, 1.5))
    out.append(easel_canvas(240, 112, 128, 96, 6, canvas_paint(128, 96, 2 if canvas else 0)))
    # stool and paint on the floor
    if stain:
        out.append(stain_blob(330, 254, 0.26))
    return "".join(out)


def stain_blob(cx, cy, s):
    blobs = [(-60, -10, 70, 34, RED), (10, -22, 80, 36, ORANGE), (40, 18, 70, 30, BLUE), (-30, 26, 76, 28, WHITE),
             (-70, 30, 40, 20, ORANGE), (70, -20, 36, 20, RED), (-10, 0, 80, 40, "#9a6d5a")]
    out = []
    for dx, dy, rx, ry, c in blobs:
        out.append(E(cx + dx * s * 1.4, cy + dy * s * 0.9, rx * s * 1.2, ry * s * 0.8, c, None, opacity=0.95))
    out.append(E(cx, cy, 100 * s * 1.3, 40 * s, "none", "#6b4b3b", 2 * s + 0.5, opacity=0.6))
    return "".join(out)


# --- Antique_Canvas --------------------------------------------------------------------------

def scene_canvas(stage=0, lock="shut"):
    out = [wallpaper(40, 0, 440, 204), wainscot(40, 200, 440, 72), floor(0, 272, 480, 48)]
    out.append(R(0, 268, 480, 6, WALNUT, None))
    # the left wall's corner with the door's edge
    out.append(R(0, 0, 40, 272, GREEN, OUTL, 2))
    out.append(R(34, 0, 14, 272, WOOD_D, OUTL, 2))
    out.append(R(6, 20, 22, 90, GREEN_L, GREEN_D, 2, rx=2))
    out.append(R(6, 136, 22, 80, GREEN_L, GREEN_D, 2, rx=2))
    out.append(bolt_hw(40, 236, 0.55, "shut" if lock == "shut" else "off"))
    out.append(E(250, 300, 150, 14, "#000", None, opacity=0.15))
    out.append(L(250, 30, 250, 300, WOOD_D, 9))
    out.append(L(222, 40, 170, 310, WOOD_L, 11) + L(278, 40, 330, 310, WOOD_L, 11))
    out.append(G(R(160, 206, 180, 12, WOOD_L, OUTL, 2), "rotate(6 250 128)"))
    out.append(easel_canvas(250, 128, 200, 150, 6, canvas_paint(200, 150, stage)))
    out.append(ceiling_shade())
    return "".join(out)


def scene_canvas_up():
    out = [R(0, 0, 480, 320, WALL, None),
           R(64, 10, 400, 300, WOOD_L, OUTL, 3),
           G(house_painting(384, 284), "translate(72 18)")]
    return "".join(out)


# --- Antique_Floor ---------------------------------------------------------------------------

WRITINGS = (("D", RED), ("N", ORANGE), ("E", BLUE), ("S", WHITE))


def floor_close(stage):
    """stage 0 stained, 1 half scraped, 2 scraped."""
    out = [R(0, 0, 480, 320, WOOD, None)]
    for k, y in enumerate(range(0, 320, 44)):
        out.append(L(0, y, 480, y, WOOD_D, 2.5))
        for x in range((k * 97) % 190 - 190, 480, 190):
            out.append(L(x, y, x, y + 44, WOOD_D, 2))
        out.append(L(0, y + 20, 480, y + 24, "#93633f", 1.5, opacity=0.6))
    if stage >= 1:
        for i, (ch, c) in enumerate(WRITINGS):
            x = 128 + i * 56
            out.append(T(x + 28, 130 + 47, ch, 50, c, stroke=OUTL, stroke_width=1.5, opacity=0.92))
        for i in range(8):
            out.append(L(126 + i * 28, 116, 146 + i * 28, 204, "#a0704c", 1.2, opacity=0.5))
    if stage == 0:
        out.append(stain_blob(240, 158, 0.85))
    elif stage == 1:
        out.append(G(stain_blob(240, 158, 0.85), clip_path="url(#half)"))
        out.insert(0, defs('<clipPath id="half"><rect x="250" y="0" width="230" height="320"/></clipPath>'))
        out.append(scraper_shape(300, 210, 1.3, -30))
    return "".join(out)


# --- Antique_Door_Sita ------------------------------------------------------------------------

def scene_door_sita(lock="off"):
    out = [R(0, 0, 400, 276, GREEN, None),
           R(30, 20, 340, 60, GREEN_L, GREEN_D, 3, rx=4),
           R(394, 0, 86, 276, WOOD_D, OUTL, 2), R(394, 0, 8, 276, WALNUT, None),
           floor(0, 276, 480, 44), R(0, 272, 480, 6, WALNUT, None)]
    out.append(E(240, 275, 260, 8, "#000", None, opacity=0.2))
    out.append(bolt_hw(394, 136, 3.0, lock))
    return "".join(out)


# --- Antique_Door_Key -----------------------------------------------------------------------

WHEEL_X = (160, 220, 280)


def key_button(x, y, up, pressed):
    w, h = 45, 38
    if pressed:
        return (R(x, y, w, h, BRASS_D, OUTL, 2, rx=6) + R(x + 3, y + 4, w - 6, h - 6, "#7d5a1c", None, rx=5)
                + P([(x + w / 2, y + 13 + 2), (x + w / 2 - 9, y + 27 + 2), (x + w / 2 + 9, y + 27 + 2)] if up else
                    [(x + w / 2, y + 27 + 2), (x + w / 2 - 9, y + 13 + 2), (x + w / 2 + 9, y + 13 + 2)], "#4a3510", None))
    return (R(x, y, w, h, BRASS_L, OUTL, 2, rx=6) + R(x + 3, y + h - 8, w - 6, 5, BRASS, None, rx=2)
            + P([(x + w / 2, y + 10), (x + w / 2 - 10, y + 25), (x + w / 2 + 10, y + 25)] if up else
                [(x + w / 2, y + 27), (x + w / 2 - 10, y + 12), (x + w / 2 + 10, y + 12)], WALNUT, None))


def scene_door_key(pressed=True, opened=False):
    out = [R(0, 0, 480, 320, GREEN, None), R(0, 0, 480, 320, GREEN_D, None, opacity=0.4)]
    for y in range(0, 320, 64):
        out.append(L(0, y, 480, y, GREEN_D, 2))
    dy = 53 if opened else 0
    # shackle: the short left leg comes free when opened
    out.append(PATH(f"M176,{74 if opened else 80} L176,50 A64,46 0 0 1 304,50 L304,{84 + dy}", "none", IRON, 18))
    out.append(PATH(f"M176,{74 if opened else 80} L176,50 A64,46 0 0 1 304,50 L304,{84 + dy}", "none", IRON_L, 8))
    out.append(R(120, 70 + dy, 240, 176, BRASS, OUTL, 3, rx=22))
    out.append(R(130, 80 + dy, 220, 156, BRASS, BRASS_D, 2, rx=16))
    out.append(R(126, 226 + dy, 228, 12, BRASS_D, None, rx=6))
    for i, x in enumerate(WHEEL_X):
        c = FRAMES[i]
        out.append(R(x - 6, 126 + dy, 51, 51, c, OUTL, 2, rx=6))
        out.append(R(x - 1, 131 + dy, 41, 41, "#2a1c13", None, rx=2))
        out.append(key_button(x - 3, 84 + dy, True, pressed and not opened))
        out.append(key_button(x - 3, 181 + dy, False, pressed and not opened))
    return "".join(out)


# --- Antique_Book ---------------------------------------------------------------------------

def scene_book(**kw):
    out = [wallpaper(0, 0, 480, 250), wainscot(0, 246, 480, 74)]
    out.append(bookcase_obj(**kw))
    return "".join(out)


# --- Antique_Bag ------------------------------------------------------------------------------

def scene_bag(**kw):
    out = [wainscot(0, 0, 480, 150, panel=120), floor(0, 150, 480, 170, plank=34), R(0, 146, 480, 6, WALNUT, None)]
    out.append(bag_obj(**kw))
    return "".join(out)


def switch_button(x, y, left, pressed):
    w, h = 80, 66
    if pressed:
        return (R(x, y, w, h, BRASS_D, OUTL, 2, rx=12) + R(x + 5, y + 6, w - 10, h - 10, "#7d5a1c", None, rx=10)
                + P([(x + 26, y + 35), (x + 52, y + 22), (x + 52, y + 48)] if left else [(x + 54, y + 35), (x + 28, y + 22), (x + 28, y + 48)], "#4a3510", None))
    return (R(x, y, w, h, BRASS_L, OUTL, 2, rx=12) + R(x + 5, y + h - 12, w - 10, 7, BRASS, None, rx=3)
            + P([(x + 24, y + 32), (x + 52, y + 18), (x + 52, y + 46)] if left else [(x + 56, y + 32), (x + 28, y + 18), (x + 28, y + 46)], WALNUT, None))


def scene_bag_switch(pressed=True, opened=False):
    out = [R(0, 0, 480, 320, "#8c5838", None)]
    for y in range(14, 320, 26):
        out.append(L(0, y, 480, y + 4, "#7a4a30", 2, opacity=0.6))
    out.append(PATH("M20,20 L460,20 L460,300 L20,300 Z", "none", "#6a3f27", 3, stroke_dasharray="10 8"))
    out.append(R(100, 40, 280, 230, BRASS, OUTL, 3, rx=20))
    out.append(R(112, 52, 256, 206, BRASS, BRASS_D, 2, rx=14))
    for (x, y) in ((122, 62), (358, 62), (122, 248), (358, 248)):
        out.append(C(x, y, 6, BRASS_L, OUTL, 1.5))
    # the clasp's slot and tongue
    out.append(R(206, 56, 68, 60, "#4a3510", OUTL, 2, rx=6))
    if opened:
        out.append(G(R(214, 24, 52, 72, BRASS_L, OUTL, 2, rx=8) + C(240, 40, 6, BRASS_D, OUTL, 1.5), "rotate(-28 240 28)"))
    else:
        out.append(R(214, 24, 52, 80, BRASS_L, OUTL, 2, rx=8) + C(240, 88, 7, BRASS_D, OUTL, 1.5))
    out.append(G(bird(0, 0, 1, "R"), "translate(246 244) scale(0.6)", opacity=0.55))
    out.append(switch_button(130, 160, True, pressed))
    out.append(switch_button(270, 160, False, pressed))
    return "".join(out)


# --- Antique_Boots ----------------------------------------------------------------------------

def boot_opening(cx, cy, key):
    out = [PATH(f"M{cx - 120},{cy + 20} Q{cx - 130},{cy + 150} {cx},{cy + 150} Q{cx + 130},{cy + 150} {cx + 120},{cy + 20} Z", "#4a2e1f", OUTL, 3),
           E(cx, cy, 124, 78, "#6b4330", OUTL, 3), E(cx, cy + 4, 106, 64, "#1a0f0a", OUTL, 2),
           E(cx, cy + 20, 70, 36, "#2e1c12", None)]
    if key:
        out.append(small_key(cx, cy + 24, 1.2, -12, IRON_L, IRON))
    return "".join(out)


def scene_boots(state="rest", key=True):
    out = [wainscot(0, 0, 480, 150, panel=120), floor(0, 150, 480, 170, plank=34), R(0, 146, 480, 6, WALNUT, None)]
    if state == "rest":
        out.append(boots_pair(240, 268, 1.7))
    else:
        side = 60 if state == "right" else 420
        out.append(G(boot(0, 0, 1.7, flip=(state == "left")), f"translate({side - 28} 268)", opacity=0.95))
        out.append(boot_opening(240, 150, key and state == "right"))
    return "".join(out)


# --- side table, clock, clock face, desk ----------------------------------------------------------

def scene_side(state="shut"):
    return room_back(262, 90) + side_table_obj(state) + ceiling_shade()


def scene_clock(**kw):
    return wallpaper(0, 0, 480, 320, 30) + clock_obj(**kw)


def clock_switch(x, y, shape, pressed):
    w, h = 52, 42
    base = (R(x, y, w, h, "#7d5a1c" if pressed else BRASS_L, OUTL, 2, rx=8)
            + ("" if pressed else R(x + 4, y + h - 9, w - 8, 5, BRASS, None, rx=2)))
    c = "#4a3510" if pressed else WALNUT
    cx, cy = x + w / 2, y + h / 2 + (1 if pressed else -1)
    if shape == "circle":
        sym = C(cx, cy, 10, "none", c, 4)
    elif shape == "square":
        sym = R(cx - 10, cy - 10, 20, 20, "none", c, 4)
    else:
        sym = P([(cx, cy - 11), (cx - 12, cy + 9), (cx + 12, cy + 9)], "none", c, 4)
    return base + sym


SWITCH_X = (148, 214, 280)


def scene_clock_up(pressed=True):
    out = [R(0, 0, 480, 320, WOOD_D, None), R(30, 0, 420, 320, WOOD, OUTL, 2),
           R(44, 0, 392, 320, WOOD_D, None, opacity=0.35)]
    out.append(clock_face(240, 118, 100))
    out.append(R(134, 224, 212, 54, WALNUT, OUTL, 2, rx=8))
    for x, s in zip(SWITCH_X, ("circle", "square", "triangle")):
        out.append(clock_switch(x, 230, s, pressed))
    return "".join(out)


def scene_desk(**kw):
    return room_back(262, 90) + desk_obj(**kw) + ceiling_shade()


def scene_desk_color(enter_pressed=True, colours=(None, None, None, None)):
    out = [R(0, 0, 480, 320, WOOD_L, None)]
    for y in range(10, 320, 30):
        out.append(L(0, y, 480, y + 6, WOOD, 2, opacity=0.7))
    out.append(R(66, 90, 396, 130, BRASS, OUTL, 3, rx=14))
    out.append(R(76, 100, 376, 110, BRASS, BRASS_D, 2, rx=10))
    for i in range(4):
        x = 84 + i * 74
        out.append(R(x - 4, 118, 72, 72, BRASS_D, OUTL, 2, rx=4))
        c = colours[i] or WHITE
        out.append(R(x, 122, 64, 64, c, OUTL, 1.5, rx=2))
        out.append(R(x + 4, 126, 56, 8, "#ffffff", None, opacity=0.35, rx=2))
    x, y = 388, 126
    if enter_pressed:
        out.append(R(x, y, 58, 56, "#7d5a1c", OUTL, 2, rx=28) + P([(x + 24, y + 18), (x + 24, y + 40), (x + 40, y + 29)], "#4a3510", None))
    else:
        out.append(R(x, y, 58, 56, BRASS_L, OUTL, 2, rx=28) + P([(x + 23, y + 16), (x + 23, y + 38), (x + 40, y + 27)], WALNUT, None))
    return "".join(out)


# --- Antique_Desk_Left_Up ------------------------------------------------------------------------

# Tubes 1 and 4 are both the red of the colour lock (their messages both say red); the
# fourth is a second, squeezed tube of it, so that its close-up is a picture of its own.
TUBES = (("red", RED), ("white", WHITE), ("orange", ORANGE), ("red2", RED), ("blue", BLUE))
SQUEEZED = "red2"
TUBE_X = (165, 215, 265, 315, 365)


def tube(x, y, w, h, colour, squeezed=False):
    """Upright paint tube in the box w x h at x, y; cap at the top."""
    cx = x + w / 2
    out = (R(cx - 9, y + 4, 18, 14, "#333", OUTL, 1.5, rx=2)
           + PATH(f"M{cx - 12},{y + 18} L{cx + 12},{y + 18} L{cx + 16},{y + h - 14} L{cx - 16},{y + h - 14} Z", "#d9dde2", OUTL, 1.5)
           + R(cx - 15, y + h - 16, 30, 8, "#b8bcc2", OUTL, 1.2)
           + R(cx - 12, y + 40, 25, 40, colour, OUTL, 1.2))
    if squeezed:
        out += (L(cx - 13, y + 88, cx + 9, y + 94, "#8e949b", 1.5) + L(cx - 8, y + 98, cx + 14, y + 92, "#8e949b", 1.5))
    return out


def paint_box(open_=False):
    if not open_:
        return (shadow(286, 262, 140, 8, 0.3) + R(150, 110, 272, 150, "#6a2f22", OUTL, 2.5, rx=4)
                + R(158, 118, 256, 134, "#7e3a2a", "#552318", 2, rx=3)
                + R(266, 170, 40, 22, BRASS, OUTL, 1.5, rx=3) + T(286, 150, "PAINTS", 16, BRASS_L))
    out = [shadow(286, 262, 140, 8, 0.3),
           # the raised lid's lining is darker than the box's, for the tubes' messages over it
           R(150, 16, 272, 100, "#7e3a2a", OUTL, 2.5, rx=4), R(160, 26, 252, 80, "#a98458", "#552318", 2, rx=3),
           R(150, 112, 272, 148, "#6a2f22", OUTL, 2.5, rx=4), R(156, 118, 260, 136, "#e9d8b4", "#552318", 2, rx=2)]
    for (name, c), x in zip(TUBES, TUBE_X):
        out.append(tube(x, 134, 44, 118, c, name == SQUEEZED))
    return "".join(out)


def brush_shape(x, y, w, h, wet=False):
    """Upright brush filling w x h: bristles at the top."""
    cx = x + w / 2
    bristle = "#3a5f8a" if wet else "#e2cfa2"
    out = [R(cx - 6, y + h * 0.3, 12, h * 0.68, "#9e2f2a", OUTL, 1.5, rx=5),
           R(cx - 7, y + h * 0.2, 14, h * 0.12, "#c9cdd2", OUTL, 1.5),
           PATH(f"M{cx - 7},{y + h * 0.2} Q{cx - 9},{y + h * 0.07} {cx},{y} Q{cx + 9},{y + h * 0.07} {cx + 7},{y + h * 0.2} Z", bristle, OUTL, 1.5)]
    if wet:
        out.append(PATH(f"M{cx + 10},{y + h * 0.04} q4,7 0,10 q-4,-3 0,-10 Z", "#7fc4de", OUTL, 1))
    return "".join(out)


def scene_desk_left_up(open_=False, brush=True, tube_close=None):
    out = [R(0, 0, 480, 320, "#6e4730", None)]
    for x in range(0, 480, 60):
        out.append(L(x, 0, x + 10, 320, "#5e3b25", 2, opacity=0.6))
    out.append(R(0, 0, 480, 10, WOOD_D, None) + R(0, 300, 480, 20, WOOD_L, OUTL, 2))
    out.append(paint_box(open_))
    if brush:
        out.append(G(brush_shape(86, 76, 40, 186), "rotate(-4 106 170)"))
    return "".join(out)


def tube_close(colour, squeezed=False):
    """A tube large over the open box: 258 x 130 picture."""
    w, h = 258, 130
    out = (R(0, 0, w, h, "#e9d8b4", "#552318", 2)
           + R(6, 6, w - 12, h - 12, "#f6ead0", "#c9b48a", 1.5, rx=6)
           + R(24, 50, 26, 30, "#333", OUTL, 2, rx=3)
           + PATH("M50,42 L190,34 L206,40 L206,90 L190,96 L50,88 Z", "#d9dde2", OUTL, 2)
           + R(78, 44, 80, 42, colour, OUTL, 1.5)
           + PATH("M18,66 Q6,58 10,48 Q16,40 22,50", colour, OUTL, 1.5)
           + E(230, 98, 18, 10, colour, OUTL, 1.5))
    if squeezed:
        out += (L(166, 40, 176, 92, "#8e949b", 2) + L(180, 37, 170, 62, "#8e949b", 1.6)
                + L(182, 70, 192, 94, "#8e949b", 1.6))
    return out


# --- winding key -------------------------------------------------------------------------------

def winding_key_front(cx, cy, s):
    """The key's butterfly bow seen face on, as it sits in the keyhole."""
    return (PATH(f"M{cx - 4 * s},{cy - 6 * s} Q{cx - 26 * s},{cy - 22 * s} {cx - 25 * s},{cy} Q{cx - 26 * s},{cy + 22 * s} {cx - 4 * s},{cy + 6 * s} Z", BRASS, OUTL, 2)
            + PATH(f"M{cx + 4 * s},{cy - 6 * s} Q{cx + 26 * s},{cy - 22 * s} {cx + 25 * s},{cy} Q{cx + 26 * s},{cy + 22 * s} {cx + 4 * s},{cy + 6 * s} Z", BRASS, OUTL, 2)
            + C(cx - 15 * s, cy, 4 * s, BRASS_D, None) + C(cx + 15 * s, cy, 4 * s, BRASS_D, None)
            + C(cx, cy, 8 * s, BRASS_L, OUTL, 2) + C(cx, cy, 3 * s, BRASS_D, None))


def winding_key_side(cx, cy, s):
    """Butterfly bow on top, shaft down; about 60 x 90 at s = 1, centred."""
    top = cy - 45 * s
    return (R(cx - 5 * s, top + 34 * s, 10 * s, 50 * s, BRASS, OUTL, 2)
            + R(cx - 7 * s, top + 80 * s, 14 * s, 10 * s, BRASS_D, OUTL, 2)
            + R(cx - 8 * s, top + 30 * s, 16 * s, 8 * s, BRASS_D, OUTL, 2)
            + PATH(f"M{cx - 4 * s},{top + 32 * s} Q{cx - 34 * s},{top + 34 * s} {cx - 30 * s},{top + 12 * s} Q{cx - 24 * s},{top - 2 * s} {cx - 4 * s},{top + 16 * s} Z", BRASS, OUTL, 2)
            + PATH(f"M{cx + 4 * s},{top + 32 * s} Q{cx + 34 * s},{top + 34 * s} {cx + 30 * s},{top + 12 * s} Q{cx + 24 * s},{top - 2 * s} {cx + 4 * s},{top + 16 * s} Z", BRASS, OUTL, 2)
            + C(cx - 18 * s, top + 18 * s, 4 * s, BRASS_D, None) + C(cx + 18 * s, top + 18 * s, 4 * s, BRASS_D, None)
            + C(cx, top + 22 * s, 6 * s, BRASS_L, OUTL, 2)
            # polished brass catches the light along the shaft and the wings' upper edges
            + L(cx - 2 * s, top + 40 * s, cx - 2 * s, top + 78 * s, "#fbe6a6", 2.2 * s)
            + PATH(f"M{cx - 9 * s},{top + 15 * s} Q{cx - 20 * s},{top + 3 * s} {cx - 27 * s},{top + 11 * s}", "none", "#fbe6a6", 2.2 * s)
            + PATH(f"M{cx + 9 * s},{top + 15 * s} Q{cx + 20 * s},{top + 3 * s} {cx + 27 * s},{top + 11 * s}", "none", "#fbe6a6", 2.2 * s))


def ornate_key(cx, cy, s):
    """The side-table key: brass, a clover bow; about 150 x 60 at s = 1, lying flat."""
    out = []
    for dx, dy in ((-52, -14), (-52, 14), (-66, 0)):
        out.append(C(cx + dx * s, cy + dy * s, 15 * s, BRASS, OUTL, 2.5))
    out.append(C(cx - 52 * s, cy, 12 * s, BRASS_L, OUTL, 2))
    out.append(C(cx - 52 * s, cy, 5 * s, WALNUT, None))
    out.append(R(cx - 40 * s, cy - 6 * s, 100 * s, 12 * s, BRASS, OUTL, 2.5, rx=3 * s))
    out.append(R(cx - 36 * s, cy - 9 * s, 8 * s, 18 * s, BRASS_D, OUTL, 2))
    out.append(P([(cx + 30 * s, cy + 5 * s), (cx + 66 * s, cy + 5 * s), (cx + 66 * s, cy + 28 * s), (cx + 56 * s, cy + 28 * s),
                  (cx + 56 * s, cy + 18 * s), (cx + 46 * s, cy + 18 * s), (cx + 46 * s, cy + 28 * s), (cx + 30 * s, cy + 28 * s)], BRASS, OUTL, 2.5))
    return "".join(out)


def plain_key(cx, cy, s, thick=False):
    """The small iron key: ring bow, short bit; about 140 x 50 at s = 1."""
    k, sw = "#a9b1ba", (7 if thick else 3)
    return (C(cx - 44 * s, cy, 24 * s, k, OUTL, sw) + C(cx - 44 * s, cy, 10 * s, "#3a3a40", OUTL, sw)
            + R(cx - 22 * s, cy - 8 * s, 86 * s, 16 * s, k, OUTL, sw, rx=3 * s)
            + P([(cx + 40 * s, cy + 4 * s), (cx + 64 * s, cy + 4 * s), (cx + 64 * s, cy + 28 * s), (cx + 52 * s, cy + 28 * s),
                 (cx + 52 * s, cy + 18 * s), (cx + 40 * s, cy + 18 * s)], k, OUTL, sw))


def memo_sheet(w, h, detail=True):
    """The memo: a sheet with five book spines, red green green red green."""
    out = [P([(w * 0.08, h * 0.06), (w * 0.92, h * 0.1), (w * 0.88, h * 0.94), (w * 0.1, h * 0.9)], PAPER, OUTL, 2)]
    base = h * 0.72
    cols = (BURG, GREEN, GREEN, BURG, GREEN)
    bw = w * 0.11
    for i, c in enumerate(cols):
        x = w * 0.2 + i * w * 0.125
        bh = h * (0.42 if c == BURG else 0.36)
        out.append(R(x, base - bh, bw, bh, c, OUTL, max(1, w / 100), rx=1))
        if detail:
            out.append(R(x + 2, base - bh + h * 0.05, bw - 4, h * 0.025, BRASS, None))
    out.append(L(w * 0.16, base, w * 0.84, base, WALNUT, max(1.2, w / 70)))
    if detail:
        out.append(L(w * 0.2, h * 0.2, w * 0.7, h * 0.21, "#b3a27e", 2))
        out.append(L(w * 0.2, h * 0.8, w * 0.62, h * 0.81, "#b3a27e", 2))
    return "".join(out)


def book_cover(w, h):
    """A burgundy book standing upright in the middle of its w x h box."""
    small = h < 100  # the strip's picture: the book and its shadow stay inside the box
    bw, bh = h * 0.68, h * (0.84 if small else 0.92)
    x, y = (w - bw) / 2, (h - bh) / 2
    d = 1.5 if small else 4
    return (R(x + d, y + d, bw, bh, "#000", None, opacity=0.25, rx=4)
            + R(x, y, bw, bh, BURG, OUTL, 2.5, rx=4)
            + R(x, y, bw * 0.1, bh, BURG_D, None)
            + R(x + bw * 0.2, y + bh * 0.1, bw * 0.7, bh * 0.8, "none", BRASS, 2, rx=3)
            # a title stamped in gold (no emblem: a ring on it read as the clock's circle switch)
            + R(x + bw * 0.35, y + bh * 0.3, bw * 0.4, bh * 0.045, BRASS, None, rx=1)
            + R(x + bw * 0.41, y + bh * 0.39, bw * 0.28, bh * 0.03, BRASS, None, rx=1)
            + R(x + bw * 0.41, y + bh * 0.66, bw * 0.28, bh * 0.02, BRASS, None)
            + P([(x, y), (x + bw * 0.18, y), (x, y + bw * 0.18)], BRASS, OUTL, 1)
            + P([(x + bw, y), (x + bw * 0.82, y), (x + bw, y + bw * 0.18)], BRASS, OUTL, 1)
            + P([(x, y + bh), (x + bw * 0.18, y + bh), (x, y + bh - bw * 0.18)], BRASS, OUTL, 1)
            + P([(x + bw, y + bh), (x + bw * 0.82, y + bh), (x + bw, y + bh - bw * 0.18)], BRASS, OUTL, 1))


INK = "#8d7c5e"        # the book's writing
PAGE_EDGE = "#b3a27e"
PAGE_BACK = "#d9c59b"  # the back of a lifted page
FOLD = 27              # how far a page's lifted corner reaches


def soft_shadow(id_, blur):
    """A filter that turns what it is given into its own blurred black shadow."""
    return (f'<filter id="{id_}" x="-30%" y="-30%" width="160%" height="160%">'
            '<feColorMatrix type="matrix" values="0 0 0 0 0  0 0 0 0 0  0 0 0 0 0  0 0 0 1 0"/>'
            f'<feGaussianBlur stdDeviation="{blur}"/></filter>')


def lifted_corner(cx, cy, inward):
    """A page's bottom outer corner (cx, cy) curled up off the page below; inward is +1 when
    the page lies right of the corner (a left page), -1 when it lies left of it."""
    a = (cx + inward * FOLD, cy)
    b = (cx, cy - FOLD)
    tip = (cx + inward * FOLD * 1.06, cy - FOLD * 1.06)
    c1 = (cx + inward * FOLD * 1.2, cy - FOLD * 0.4)
    c2 = (cx + inward * FOLD * 0.4, cy - FOLD * 1.2)
    flap = (f"M{a[0]:.1f},{a[1]:.1f} Q{c1[0]:.1f},{c1[1]:.1f} {tip[0]:.1f},{tip[1]:.1f} "
            f"Q{c2[0]:.1f},{c2[1]:.1f} {b[0]:.1f},{b[1]:.1f} Z")
    gid = "curlL" if inward > 0 else "curlR"
    # the curl's back is darker at the fold and lighter where it turns towards the light
    g = (f'<linearGradient id="{gid}" gradientUnits="userSpaceOnUse" x1="{(a[0] + b[0]) / 2:.1f}" y1="{(a[1] + b[1]) / 2:.1f}" '
         f'x2="{tip[0]:.1f}" y2="{tip[1]:.1f}"><stop offset="0" stop-color="#c9b286"/>'
         f'<stop offset="0.6" stop-color="{PAGE_BACK}"/><stop offset="1" stop-color="#f4e9cf"/></linearGradient>')
    return (defs(g)
            + P([a, (cx, cy), b], "#e4d5b1", PAGE_EDGE, 1)  # the next page, uncovered, in the curl's shade
            + G(PATH(flap, "#000", None), "translate(2 2.5)", filter="url(#fold)", opacity=0.35)
            + PATH(flap, f"url(#{gid})", OUTL, 1.2))


def spread(w=270, h=180, left="", right="", turns=True):
    """An open book: two pages on the cover, the page block's edges showing under them.
    With turns, each page's outer bottom corner is lifted: both halves read as pages to turn."""
    x0, x1, xm, top, bot = 12, w - 12, w / 2, 10, h - 10
    out = [defs(soft_shadow("fold", 1.5),
                '<linearGradient id="gutter" x1="0" y1="0" x2="1" y2="0">'
                '<stop offset="0" stop-color="#000" stop-opacity="0"/>'
                '<stop offset="0.5" stop-color="#000" stop-opacity="0.16"/>'
                '<stop offset="1" stop-color="#000" stop-opacity="0"/></linearGradient>'),
           R(4, 6, w - 8, h - 8, BURG, OUTL, 2, rx=5)]
    for k in (3, 2, 1):  # the pages still to come, stepping out to the cover's edge
        out.append(R(x0 - 1.6 * k, top + k, xm - x0, bot - top, PAPER, PAGE_EDGE, 1))
        out.append(R(xm + 1.6 * k, top + k, x1 - xm, bot - top, PAPER, PAGE_EDGE, 1))
    out += [R(x0, top, xm - x0, bot - top, PAPER, OUTL, 1.5),
            R(xm, top, x1 - xm, bot - top, PAPER, OUTL, 1.5),
            G(left, f"translate({x0} {top})"), G(right, f"translate({xm} {top})"),
            R(xm - 9, top, 18, bot - top, "url(#gutter)", None),
            L(xm, top, xm, bot, PAGE_EDGE, 2)]
    if turns:
        out.append(lifted_corner(x0, bot, +1))
        out.append(lifted_corner(x1, bot, -1))
    return "".join(out)


PW, PH = 123, 160  # one page inside a spread
ROW_Y = [18 + i * 16.25 for i in range(9)]  # the page's lines of writing


class Lcg:
    """Small repeatable numbers, so that every build writes the same pages."""

    def __init__(self, seed):
        self.v = seed * 7919 + 17

    def next(self, lo, hi):
        self.v = (self.v * 1103515245 + 12345) % (1 << 31)
        return lo + (self.v >> 8) % (hi - lo + 1)


def writing(seed, rows=range(9), ends=(), x0=14, x1=PW - 14):
    """Lines of words. A row in ends closes a paragraph (short, the next row indented); every
    other row, and always the page's last, runs on to the margin."""
    rnd = Lcg(seed)
    out = []
    rows = list(rows)
    for i in rows:
        y = ROW_Y[i]
        start = x0 + (10 if (i - 1) in ends and (i - 1) in rows else 0)
        stop = x1 if (i not in ends or i == rows[-1]) else x0 + rnd.next(40, 70)
        x = start
        while x < stop - 4:
            wd = rnd.next(5, 19)
            if x + wd > stop - 6:
                wd = stop - x
            out.append(L(x, y, x + wd, y, INK, 2.2))
            x += wd + 4
    return "".join(out)


def vase_sketch(cx, top, s=1.0):
    """A pencil sketch of a vase, the kind of thing an antique dealer's book shows."""
    def p(x, y):
        return f"{cx + x * s:.1f},{top + y * s:.1f}"
    return (PATH(f"M{p(-8, 0)} L{p(8, 0)} Q{p(6, 10)} {p(16, 24)} Q{p(26, 40)} {p(10, 52)} L{p(-10, 52)} "
                 f"Q{p(-26, 40)} {p(-16, 24)} Q{p(-6, 10)} {p(-8, 0)} Z", "none", INK, 1.8)
            + PATH(f"M{p(-19, 30)} Q{p(0, 36)} {p(19, 30)}", "none", INK, 1.2)
            + L(cx - 22 * s, top + 54 * s, cx + 22 * s, top + 54 * s, INK, 1.2))


def cup_sketch(cx, top, s=1.0):
    def p(x, y):
        return f"{cx + x * s:.1f},{top + y * s:.1f}"
    return (PATH(f"M{p(-20, 0)} L{p(20, 0)} Q{p(18, 22)} {p(0, 26)} Q{p(-18, 22)} {p(-20, 0)} Z", "none", INK, 1.8)
            + PATH(f"M{p(19, 5)} Q{p(30, 6)} {p(26, 14)} Q{p(22, 19)} {p(15, 17)}", "none", INK, 1.6)
            + PATH(f"M{p(-30, 30)} Q{p(0, 36)} {p(30, 30)}", "none", INK, 1.4))


def hollow_page(key):
    """The left page of the hollow spread: a box cut down through the pages, the winding key
    lying in it. Cut 18..106 x 30..134 (page units); its floor 26..100 x 38..128."""
    ox0, oy0, ox1, oy1 = 18, 30, 106, 134
    ix0, iy0, ix1, iy1 = 26, 38, 100, 128
    out = [writing(1, ends=(3,)),
           defs('<linearGradient id="hfloor" x1="0" y1="0" x2="1" y2="1">'
                '<stop offset="0" stop-color="#3e2f1f"/><stop offset="0.35" stop-color="#5b4630"/>'
                '<stop offset="1" stop-color="#6e5739"/></linearGradient>', soft_shadow("keyshadow", 1.6)),
           R(ox0 - 1, oy0 - 1, ox1 - ox0 + 2, oy1 - oy0 + 2, "none", OUTL, 1.5),
           # the four walls of cut paper: far ones in shade, near ones lit
           P([(ox0, oy0), (ox1, oy0), (ix1, iy0), (ix0, iy0)], "#a58d66", None),
           P([(ox0, oy0), (ix0, iy0), (ix0, iy1), (ox0, oy1)], "#b39b72", None),
           P([(ox1, oy0), (ox1, oy1), (ix1, iy1), (ix1, iy0)], "#dcc9a2", None),
           P([(ox0, oy1), (ix0, iy1), (ix1, iy1), (ox1, oy1)], "#e6d5b0", None)]
    for k in range(1, 4):  # the page layers in the walls
        t = k / 4
        out.append(L(ox0 + (ix0 - ox0) * t, oy0 + (iy0 - oy0) * t, ox1 + (ix1 - ox1) * t, oy0 + (iy0 - oy0) * t, "#8f7854", 0.8))
        out.append(L(ox0 + (ix0 - ox0) * t, oy0 + (iy0 - oy0) * t, ox0 + (ix0 - ox0) * t, oy1 + (iy1 - oy1) * t, "#9c845d", 0.8))
        out.append(L(ox1 + (ix1 - ox1) * t, oy0 + (iy0 - oy0) * t, ox1 + (ix1 - ox1) * t, oy1 + (iy1 - oy1) * t, "#c4b08a", 0.8))
        out.append(L(ox0 + (ix0 - ox0) * t, oy1 + (iy1 - oy1) * t, ox1 + (ix1 - ox1) * t, oy1 + (iy1 - oy1) * t, "#cdb994", 0.8))
    out.append(R(ix0, iy0, ix1 - ix0, iy1 - iy0, "url(#hfloor)", "#2e2216", 1))
    if key:
        k = G(winding_key_side(0, 0, 0.75), "translate(62 82) rotate(-20)")
        out.append(G(k, "translate(3 4)", filter="url(#keyshadow)", opacity=0.55))
        out.append(k)
    return "".join(out)


def cipher_page_left():
    """The clock's three switches, as drawn under its face, each pointing at a numeral."""
    out = []
    for i, (shape, num) in enumerate((("circle", "X"), ("square", "III"), ("triangle", "VI"))):
        cy = 34 + i * 38
        out.append(G(clock_switch(0, 0, shape, False), f"translate(10 {cy - 13}) scale(0.62)"))
        out.append(L(48, cy, 62, cy, INK, 2) + P([(68, cy), (61, cy - 4.5), (61, cy + 4.5)], INK, None))
        out.append(T(94, cy + 8, num, 22, WALNUT))
    return "".join(out)


def cipher_page_right():
    """A sketch of the clock's face, its numerals as on the clock, the three marked with the
    switches' shapes."""
    cx, cy, r = PW / 2, 64, 50
    out = [C(cx, cy, r, "none", WALNUT, 2.5), C(cx, cy, r - 4, "none", INK, 1), C(cx, cy, 2.5, WALNUT, None)]
    at = {}
    for i, s in enumerate(ROMAN):
        a = math.radians(i * 30)
        x, y = cx + 35 * math.sin(a), cy - 35 * math.cos(a)
        at[s] = (x, y)
        out.append(T(x, y + 3.8, s, 10.5, WALNUT))
    mark = RED_D
    x, y = at["X"]
    out.append(C(x, y, 8.5, "none", mark, 1.8))
    x, y = at["III"]
    out.append(R(x - 9, y - 7.5, 18, 15, "none", mark, 1.8))
    x, y = at["VI"]
    out.append(P([(x, y - 15), (x - 13, y + 8), (x + 13, y + 8)], "none", mark, 1.8))
    out.append(writing(3, rows=(7, 8)))
    return "".join(out)


# === outputs ===


def out_left():
    full("antique_left.jpg", scene_left("shut"))
    crop("antique_left_key_nasi.jpg", scene_left("off"), 288, 222, 84, 48)
    crop("antique_left_kannnuki.jpg", scene_left("drawn"), 288, 222, 84, 48)


def out_door():
    full("antique_door.jpg", scene_door("shut"))
    crop("antique_door_tyotto.jpg", scene_door("shut", ajar=1.0), 128, 6, 226, 288)
    crop("antique_door_key_nasi.jpg", scene_door("off"), 232, 208, 126, 62)
    crop("antique_door_kannnuki.jpg", scene_door("drawn"), 232, 208, 126, 62)
    full("antique_door_open1.jpg", scene_door_open(1))
    full("antique_door_open2.jpg", scene_door_open(2))
    # the clear zooms this one to three times its size about its centre: made at that size
    full("antique_door_open3.jpg", scene_door_open(3), zoom=3)




def out_main():
    full("antique_main.jpg", scene_main())
    crop("antique_main_key_nasi.jpg", scene_main(lock="off"), 64, 222, 52, 44)
    crop("antique_main_kannnuki.jpg", scene_main(lock="drawn"), 64, 222, 52, 44)
    crop("antique_main_canvas.jpg", scene_main(canvas=1), 168, 54, 144, 116)
    crop("antique_main_floor.jpg", scene_main(stain=True), 284, 234, 92, 38)


def out_right():
    full("antique_right.jpg", scene_right())
    crop("antique_right_clock_seikai.jpg", scene_right(True), 80, 40, 52, 52)
    full("antique_wall.jpg", R(0, 0, 480, 320, WALL, None) + wallpaper(0, 0, 480, 320, 30) + painting_obj())


def out_canvas():
    full("antique_canvas.jpg", scene_canvas(0))
    full("antique_canvas_mae.jpg", scene_canvas(1))
    full("antique_canvas_ato.jpg", scene_canvas(2))
    crop("antique_canvas_key_nasi.jpg", scene_canvas(0, lock="off"), 0, 222, 48, 44)
    full("antique_canvas_up.jpg", scene_canvas_up())
    full("antique_floor.jpg", floor_close(0))
    full("antique_floor_totyuu.jpg", floor_close(1))
    full("antique_floor_after.jpg", floor_close(2))


def out_sita():
    full("antique_door_sita.jpg", scene_door_sita("off"))
    crop("antique_door_sita_key.jpg", scene_door_sita("shut"), 280, 110, 112, 160)
    crop("antique_door_sita_key_open.jpg", scene_door_sita("open"), 280, 110, 112, 160)
    crop("antique_door_sita_open.jpg", scene_door_sita("drawn"), 60, 96, 380, 108)




def out_door_key():
    full("antique_door_key.jpg", scene_door_key(pressed=True))
    full("antique_door_key_open.jpg", scene_door_key(opened=True))
    up = scene_door_key(pressed=False)
    names = (("hidarisita", 0, 181), ("mannnakasita", 1, 181), ("migisita", 2, 181),
             ("hidariue", 0, 84), ("mannnakaue", 1, 84), ("migiue", 2, 84))
    for n, i, y in names:
        crop(f"antique_door_key_{n}.jpg", up, WHEEL_X[i] - 3, y, 45, 38)


def out_book():
    full("antique_book.jpg", scene_book(upper="none"))
    crop("antique_book_ue_close.jpg", scene_book(upper="closed"), 144, 24, 192, 152)
    save("antique_book_ue_open.png", 54, 166, upper_wing(-96, -16))
    for i in range(5):
        save(f"antique_book{i + 1}.png", 36, 118, shelf_book(i, False, True))
        save(f"antique_book1_book{i + 1}.png", 36, 118, shelf_book(i, True, True))
    crop("antique_book_memo.jpg", scene_book(upper="none", memo=True), 152, 126, 32, 44)
    crop("antique_book_tyotto_open.jpg", scene_book(upper="none", drawer_state="ajar"), 140, 186, 200, 84)
    crop("antique_book_sita_open.jpg", scene_book(upper="none", drawer_state="open"), 140, 186, 200, 84)
    crop("antique_book_sukureipa.jpg", scene_book(upper="none", drawer_state="open", scraper=True), 196, 204, 88, 30)


def out_bag():
    full("antique_bag.jpg", scene_bag(state="shut"))
    full("antique_bag_open.jpg", scene_bag(state="open", book=False))
    crop("antique_bag_key_open.jpg", scene_bag(state="shut", lock_open=True), 210, 164, 60, 56)
    crop("antique_bag_book1.jpg", scene_bag(state="open", book=True), 180, 112, 120, 62)
    full("antique_bag_switch.jpg", scene_bag_switch(pressed=True))
    up = scene_bag_switch(pressed=False)
    crop("antique_bag_button_left.jpg", up, 130, 160, 80, 66)
    crop("antique_bag_button_right.jpg", up, 270, 160, 80, 66)
    crop("antique_bag_switch_open.jpg", scene_bag_switch(pressed=False, opened=True), 180, 20, 120, 110)


def out_boots():
    full("antique_boots.jpg", scene_boots("rest"))
    full("antique_boots_left.jpg", scene_boots("right", key=False))
    full("antique_boots_right.jpg", scene_boots("left", key=False))
    crop("antique_boots_key.jpg", scene_boots("right", key=True), 204, 150, 72, 44)


def out_side():
    full("antique_side_desk.jpg", scene_side("shut"))
    full("antique_side_desk_open.jpg", scene_side("open"))
    full("antique_side_desk_water.jpg", scene_side("water"))
    crop("antique_side_desk_tyotto.jpg", scene_side("ajar"), 160, 80, 180, 172)


def out_clock():
    full("antique_clock.jpg", scene_clock())
    crop("antique_clock_seikai.jpg", scene_clock(hands=(300, 90, 180)), 180, 35, 120, 120)
    crop("antique_clock_hikidasi_akanai.jpg", scene_clock(drawer_state="ajar"), 168, 200, 144, 72)
    crop("antique_clock_open.jpg", scene_clock(drawer_state="open", key=False), 168, 200, 144, 72)
    crop("antique_clock_key.jpg", scene_clock(drawer_state="open", key=True), 212, 214, 56, 24)
    full("antique_clock_up.jpg", scene_clock_up(True))
    up = scene_clock_up(False)
    for x, n in zip(SWITCH_X, ("maru", "sikaku", "sankaku")):
        crop(f"antique_clock_switch_{n}.jpg", up, x, 230, 52, 42)
    save("antique_clock_byousinn.png", 200, 200, hand(100, 100, 85, 4.5, 0, RED_D, 0.25))
    save("antique_clock_tyousinn.png", 200, 200, hand(100, 100, 75, 8, 0, WALNUT))
    save("antique_clock_tannsinn.png", 200, 200, hand(100, 100, 50, 11, 0, WALNUT))
    save("antique_clock_center.png", 28, 28, C(14, 14, 11, BRASS, OUTL, 2) + C(11, 11, 4, BRASS_L, None))
    save("antique_clock_zennmai.png", 56, 56, winding_key_front(28, 28, 1.0))


def out_desk():
    full("antique_desk.jpg", scene_desk())
    full("antique_desk_left.jpg", scene_desk(left="open", brush=False))
    full("antique_desk_right.jpg", scene_desk(right="open", book=False))
    full("antique_desk_open.jpg", scene_desk(left="open", right="open", brush=False, book=False))
    crop("antique_desk_left_tyotto.jpg", scene_desk(left="ajar"), 78, 94, 154, 66)
    crop("antique_desk_right_tyotto.jpg", scene_desk(right="ajar"), 248, 94, 154, 66)
    crop("antique_desk_left_brush.jpg", scene_desk(left="open", brush=True), 100, 110, 110, 34)
    crop("antique_desk_book2.jpg", scene_desk(right="open", book=True), 280, 106, 94, 40)
    full("antique_desk_color.jpg", scene_desk_color(True))
    for n, c in (("red", RED), ("orange", ORANGE), ("blue", BLUE)):
        crop(f"antique_color_{n}.jpg", scene_desk_color(True, (c, c, c, c)), 84, 122, 64, 64)
    crop("antique_color_enter.jpg", scene_desk_color(False), 388, 126, 58, 56)
    full("antique_desk_left_up.jpg", scene_desk_left_up(False, brush=False))
    crop("antique_desk_left_up_open.jpg", scene_desk_left_up(True, brush=False), 142, 14, 290, 252)
    for n, c in TUBES:
        save(f"antique_enogu_{n}.jpg", 258, 130, tube_close(c, n == SQUEEZED))
    save("antique_desk_left_up_brush.png", 72, 204, G(brush_shape(16, 10, 40, 186), "rotate(-4 36 103)"))


def item(rel, size, body):
    save(rel, size, size, body)


def small_key_place(z):
    """The small key turned -30 degrees spans about x -66..72, y -42..50 (its tip right and up);
    centred in the z box, and on the strip a little smaller so that the tip stays inside."""
    s = z / (156 if z < 60 else 160)
    return f"translate({z / 2 - 3 * s:.2f} {z / 2 - 4 * s:.2f}) scale({s:.4f}) rotate(-30)"


# On the open strip the shop's places are 47 apart and the 48-unit boxes hang 3 units below the
# screen: a drawing keeps to the top 44 units of its box. The door key's small picture also
# shows in the tavern (places 42 apart) and in the abandoned building (35 apart, its place the
# last before the screen's right edge), so it keeps to the narrowest of them.
STRIP_PLACE = (2, 1, 46, 44)
KEY_DRAWN = (7.3, 7.3, 42.2, 45.8)  # the key at -58 degrees, as drawn at 48
KEY_STRIP_PLACE = (7.5, 1, 40.5, 44)


def out_items():
    # strip pictures 48 x 48 and close-ups 200 x 200 of the same drawing; `drawn` is the strip
    # drawing's extent (x0, y0, x1, y1) before it is fitted into its place
    def both(mini, big, draw, drawn, place=STRIP_PLACE):
        item(mini, 48, fit_into(draw(48), drawn, place))
        item(big, 200, draw(200))

    both("item_mini_zennmai.png", "item_zennmai_b.png",
         lambda z: G(winding_key_side(0, 0, 1), f"translate({z / 2} {z / 2}) scale({z / 100}) rotate(-20)"), (4.5, 2, 35.5, 46))
    both("item_mini_memo.png", "item_memo_b.png", lambda z: memo_sheet(z, z, z > 60), (2.5, 1.5, 45.5, 46.5))
    item("item_key_mini.png", 48, fit_into(G(ornate_key(0, 0, 1), "translate(24 24) scale(0.3) rotate(-58)"),
                                           KEY_DRAWN, KEY_STRIP_PLACE))
    item("item_key_b.png", 200, G(ornate_key(0, 0, 1), "translate(100.0 100.0) scale(1.25) rotate(-30)"))
    both("item_minimini_key.png", "item_mini_key_b.png",
         lambda z: G(plain_key(0, 0, 1, thick=z < 60), small_key_place(z)), (2.5, 10, 45.5, 38))
    both("item_mini_sukureipa.png", "item_sukureipa_b.png",
         lambda z: G(scraper_shape(0, 0, 1), f"translate({z / 2} {z / 2}) scale({z / 88}) rotate(-35)"), (4.5, 5, 46.5, 38.5))
    both("item_mini_brush.png", "item_brush_b.png",
         lambda z: G(brush_shape(-20, -93, 40, 186), f"translate({z / 2} {z / 2}) scale({z / (200 if z > 60 else 165)}) rotate(40)"),
         (6, 3, 42, 45))
    both("item_mini_water_brush.png", "item_water_brush_b.png",
         lambda z: G(brush_shape(-20, -93, 40, 186, wet=True), f"translate({z / 2} {z / 2}) scale({z / (200 if z > 60 else 165)}) rotate(40)"),
         (6, 3, 42.5, 45))
    item("item_mini_book.png", 48, fit_into(book_cover(48, 48), (6, 2.5, 42, 46), STRIP_PLACE))
    save("item_book_b.png", 270, 180, book_cover(270, 180))
    hollow_right = writing(2, ends=(4,))
    save("item_book_open_ana_b.png", 270, 180, spread(left=hollow_page(False), right=hollow_right))
    crop("item_book_open_zennmai.jpg", spread(left=hollow_page(True), right=hollow_right), 31, 42, 84, 100)
    save("item_book_open_b.png", 270, 180, spread(left=writing(4, ends=(2, 6)), right=writing(5, ends=(5,))))
    save("item_book_open2_b.png", 270, 180, spread(left=writing(6, ends=(4,)),
                                                   right=writing(7, rows=(0, 1, 7, 8), ends=(1,)) + vase_sketch(PW / 2, 40, 1.0)))
    save("item_book_open_angou_b.png", 270, 180, spread(left=cipher_page_left(), right=cipher_page_right()))
    # the desk book only opens and shuts: no page of it turns
    save("item_book2_open.png", 270, 180, spread(left=writing(8, ends=(3, 7)),
                                               right=writing(9, rows=(0, 1, 6, 7, 8), ends=(1, 8)) + cup_sketch(PW / 2, 50, 1.1),
                                               turns=False))


OUTPUTS = [out_left, out_door, out_main, out_right, out_canvas, out_sita, out_door_key, out_book, out_bag,
           out_boots, out_side, out_clock, out_desk, out_items]

if __name__ == "__main__":
    only = sys.argv[1:]
    for fn in OUTPUTS:
        if not only or fn.__name__[4:] in only:
            fn()
    print(len(written), "pictures")
