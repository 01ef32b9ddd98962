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
FONT = "Noto Sans CJK JP"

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

written = []


def _svg(w, h, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" '
            f'viewBox="0 0 {w} {h}">\n{body}\n</svg>\n')


def save(rel, w, h, body):
    """rel like 'antique_main.jpg' or 'item_book_b.png'."""
    name = rel[:-4] + (".jpg.svg" if rel.endswith(".jpg") else ".svg")
    path = os.path.join(OUT, name)
    text = _svg(w, h, body)
    old = None
    if os.path.exists(path):
        with open(path, encoding="utf-8") as f:
            old = f.read()
    if old != text:
        with open(path, "w", encoding="utf-8") as f:
            f.write(text)
    written.append(name)


def full(rel, body):
    save(rel, 480, 320, body)


def crop(rel, body, x, y, w, h):
    save(rel, w, h, f'<g transform="translate({-x} {-y})">\n{body}\n</g>')


# --- shape helpers -------------------------------------------------------------------------

def A(**kw):
    out = []
    for k, v in kw.items():
        if v is None:
            continue
        out.append(f'{k.replace("_", "-")}="{v}"')
    return " ".join(out)


def R(x, y, w, h, fill, stroke=OUTL, sw=2, rx=0, **kw):
    return f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{rx}" {A(fill=fill, stroke=stroke if stroke else None, stroke_width=sw if stroke else None, **kw)}/>'


def C(cx, cy, r, fill, stroke=OUTL, sw=2, **kw):
    return f'<circle cx="{cx}" cy="{cy}" r="{r}" {A(fill=fill, stroke=stroke if stroke else None, stroke_width=sw if stroke else None, **kw)}/>'


def E(cx, cy, rx, ry, fill, stroke=OUTL, sw=2, **kw):
    return f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" {A(fill=fill, stroke=stroke if stroke else None, stroke_width=sw if stroke else None, **kw)}/>'


def P(pts, fill, stroke=OUTL, sw=2, **kw):
    s = " ".join(f"{x:.1f},{y:.1f}" for x, y in pts)
    return f'<polygon points="{s}" {A(fill=fill, stroke=stroke if stroke else None, stroke_width=sw if stroke else None, stroke_linejoin="round", **kw)}/>'


def PATH(d, fill, stroke=OUTL, sw=2, **kw):
    return f'<path d="{d}" {A(fill=fill, stroke=stroke if stroke else None, stroke_width=sw if stroke else None, stroke_linejoin="round", stroke_linecap="round", **kw)}/>'


def L(x1, y1, x2, y2, stroke=OUTL, sw=2, **kw):
    return f'<line x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}" {A(stroke=stroke, stroke_width=sw, stroke_linecap="round", **kw)}/>'


def T(x, y, s, size, fill=OUTL, anchor="middle", weight="bold", **kw):
    return (f'<text x="{x}" y="{y}" text-anchor="{anchor}" font-family="{FONT}" '
            f'font-weight="{weight}" font-size="{size}" {A(fill=fill, **kw)}>{s}</text>')


def G(body, tr=None, **kw):
    t = f' transform="{tr}"' if tr else ""
    return f'<g{t} {A(**kw)}>{body}</g>'


def grad(id_, stops, vertical=True):
    x2, y2 = ("0", "1") if vertical else ("1", "0")
    s = "".join(f'<stop offset="{o}" stop-color="{c}"/>' for o, c in stops)
    return f'<linearGradient id="{id_}" x1="0" y1="0" x2="{x2}" y2="{y2}">{s}</linearGradient>'


def defs(*items):
    return "<defs>" + "".join(items) + "</defs>"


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
    by = top + 11 * s + (7 * s if opened else 0)
    out = []
    sh = PATH(f"M{cx - 8 * s:.1f},{by + 2:.1f} L{cx - 8 * s:.1f},{top + 6 * s:.1f} "
              f"A{8 * s:.1f},{6 * s:.1f} 0 0 1 {cx + 8 * s:.1f},{top + 6 * s:.1f} "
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
    # bolt: origin at the leaf's right edge on the bolt line
    ox, oy = lx + lw, bolt_y
    sh = -16 if lock == "drawn" else 0

    def X(d):
        return ox + d * s

    def Y(d):
        return oy + d * s
    out.append(R(X(-2), Y(-11), 14 * s, 22 * s, IRON, OUTL, 1.5, rx=2))      # keeper on the frame
    out.append(R(X(-76), Y(-9), 62 * s, 18 * s, IRON_L, OUTL, 1.5, rx=2))    # plate
    out.append(R(X(-70 + sh), Y(-4), 80 * s, 8 * s, "#9a9aa2", OUTL, 1.5, rx=3 * s))  # bar
    hx = -40 + sh
    out.append(R(X(hx - 3), Y(-2), 6 * s, 16 * s, "#9a9aa2", OUTL, 1.2))
    out.append(C(X(hx), Y(16), 4 * s, "#b9b9c0", OUTL, 1.2))
    out.append(R(X(-26), Y(8), 14 * s, 5 * s, IRON, OUTL, 1.2))              # staple
    if lock == "shut":
        out.append(padlock_small(X(-19), Y(6), s))
    return "".join(out)


def bilin(q, u, v):
    """Point at (u, v) in the quad q = (TL, TR, BR, BL)."""
    (x0, y0), (x1, y1), (x2, y2), (x3, y3) = q
    tx, ty = x0 + (x1 - x0) * u, y0 + (y1 - y0) * u
    bx, by = x3 + (x2 - x3) * u, y3 + (y2 - y3) * u
    return tx + (bx - tx) * v, ty + (by - ty) * v


def qrect(q, u0, v0, u1, v1, fill, stroke=OUTL, sw=1.5, **kw):
    return P([bilin(q, u0, v0), bilin(q, u1, v0), bilin(q, u1, v1), bilin(q, u0, v1)], fill, stroke, sw, **kw)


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
    for i in (1, 2, 3):
        full(f"antique_door_open{i}.jpg", scene_door_open(i))


OUTPUTS = [out_left, out_door]

if __name__ == "__main__":
    only = sys.argv[1:]
    for fn in OUTPUTS:
        if not only or fn.__name__[4:] in only:
            fn()
    print(len(written), "pictures")
