"""Shape helpers and the writer shared by the stages' drawing scripts
(assets/img/<stage>/_src/draw.py). Every helper returns SVG text; numbers are content units.

A script draws each view as one function of its state; `Out.full` writes a whole scene,
`Out.crop` cuts an overlay out of the scene drawn in the overlay's state (so it lies on the
base without a seam) and, given `on=`, notes the bases it lies on for
tools/assets/overlay_montage.py. `outline()` sets the stage's outline colour, the default
stroke of every shape.
"""
import json
import math
import os

FONT = "Noto Sans CJK JP"
OUTL = "#2a1c13"


class _Outline:
    """The default stroke: the colour `outline()` set (OUTL unless a script sets its own)."""
    color = OUTL


OUTLINE = _Outline()


def outline(color):
    OUTLINE.color = color


def svg_text(w, h, body, zoom=1):
    """An SVG drawn in w x h units, its pictures made at zoom times that many pixels."""
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w * zoom}" height="{h * zoom}" '
            f'viewBox="0 0 {w} {h}">\n{body}\n</svg>\n')


class Out:
    """Writes the SVG sources of one picture folder; rel is the game's name, like 'x.jpg'.
    game_dir is that folder's game path ("img/concreate/"), for the overlay table."""

    def __init__(self, folder, game_dir=""):
        self.folder = folder
        self.game_dir = game_dir
        self.written = []
        self.overlays = []          # (overlay, [bases], x, y, w, h)

    def save(self, rel, w, h, body, zoom=1):
        """zoom: for a picture the game shows larger than its size (a zoom of the clear), made
        at that many times the pixels so that it stays sharp at its largest."""
        name = rel[:-4] + (".jpg.svg" if rel.endswith(".jpg") else ".svg")
        path = os.path.join(self.folder, name)
        text = svg_text(w, h, body, zoom)
        old = None
        if os.path.exists(path):
            with open(path, encoding="utf-8") as f:
                old = f.read()
        if old != text:
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "w", encoding="utf-8") as f:
                f.write(text)
        self.written.append(name)

    def full(self, rel, body, zoom=1):
        self.save(rel, 480, 320, body, zoom)

    def crop(self, rel, body, x, y, w, h, on=()):
        """The scene `body` seen through the rectangle x, y, w, h; `on` names the bases the
        overlay is laid on."""
        self.save(rel, w, h, f'<g transform="translate({-x} {-y})">\n{body}\n</g>')
        if on:
            self.overlay(rel, on, x, y, w, h)

    def overlay(self, rel, on, x, y, w, h):
        self.overlays.append((rel, list(on), x, y, w, h))

    def overlay_table(self):
        """JSON for the montage tool: every overlay with its bases and rectangle."""
        return json.dumps([{"overlay": self.game_dir + o, "bases": [self.game_dir + b for b in bs],
                            "rect": [x, y, w, h]} for o, bs, x, y, w, h in self.overlays], indent=1)

    def stale(self):
        """Sources in the folder that this run did not write (left over from an old layout)."""
        mine = set(self.written)
        return sorted(f for f in os.listdir(self.folder) if f.endswith(".svg") and f not in mine)


def A(**kw):
    out = []
    for k, v in kw.items():
        if v is None:
            continue
        out.append(f'{k.replace("_", "-")}="{v}"')
    return " ".join(out)


def _stroke(stroke, sw):
    if stroke is OUTLINE:
        stroke = OUTLINE.color
    return dict(stroke=stroke if stroke else None, stroke_width=sw if stroke else None)


def R(x, y, w, h, fill, stroke=OUTLINE, sw=2, rx=0, **kw):
    return f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{rx}" {A(fill=fill, **_stroke(stroke, sw), **kw)}/>'


def C(cx, cy, r, fill, stroke=OUTLINE, sw=2, **kw):
    return f'<circle cx="{cx}" cy="{cy}" r="{r}" {A(fill=fill, **_stroke(stroke, sw), **kw)}/>'


def E(cx, cy, rx, ry, fill, stroke=OUTLINE, sw=2, **kw):
    return f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" {A(fill=fill, **_stroke(stroke, sw), **kw)}/>'


def P(pts, fill, stroke=OUTLINE, sw=2, **kw):
    s = " ".join(f"{x:.1f},{y:.1f}" for x, y in pts)
    return f'<polygon points="{s}" {A(fill=fill, **_stroke(stroke, sw), stroke_linejoin="round", **kw)}/>'


def PATH(d, fill, stroke=OUTLINE, sw=2, **kw):
    return f'<path d="{d}" {A(fill=fill, **_stroke(stroke, sw), stroke_linejoin="round", stroke_linecap="round", **kw)}/>'


def L(x1, y1, x2, y2, stroke=OUTLINE, sw=2, **kw):
    return f'<line x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}" {A(stroke=_stroke(stroke, sw)["stroke"], stroke_width=sw, stroke_linecap="round", **kw)}/>'


def PL(pts, stroke=OUTLINE, sw=2, **kw):
    s = " ".join(f"{x:.1f},{y:.1f}" for x, y in pts)
    return f'<polyline points="{s}" {A(fill="none", **_stroke(stroke, sw), stroke_linejoin="round", stroke_linecap="round", **kw)}/>'


def T(x, y, s, size, fill=OUTLINE, anchor="middle", weight="bold", **kw):
    fill = OUTLINE.color if fill is OUTLINE else fill
    return (f'<text x="{x}" y="{y}" text-anchor="{anchor}" font-family="{FONT}" '
            f'font-weight="{weight}" font-size="{size}" {A(fill=fill, **kw)}>{s}</text>')


def G(body, tr=None, **kw):
    t = f' transform="{tr}"' if tr else ""
    return f'<g{t} {A(**kw)}>{body}</g>'


def grad(id_, stops, vertical=True):
    x2, y2 = ("0", "1") if vertical else ("1", "0")
    s = "".join(f'<stop offset="{o}" stop-color="{c}"/>' for o, c in stops)
    return f'<linearGradient id="{id_}" x1="0" y1="0" x2="{x2}" y2="{y2}">{s}</linearGradient>'


def fit_into(body, drawn, place):
    """`body`, whose drawing spans `drawn` (x0, y0, x1, y1), scaled down only as much as it must
    and moved only as far as it must to lie inside `place` (x0, y0, x1, y1); for the item strip's
    small pictures, each of which keeps to its own place on the strip."""
    x0, y0, x1, y1 = drawn
    px0, py0, px1, py1 = place
    k = min(1.0, (px1 - px0) / (x1 - x0), (py1 - py0) / (y1 - y0))
    cx = min(max((x0 + x1) / 2, px0 + k * (x1 - x0) / 2), px1 - k * (x1 - x0) / 2)
    cy = min(max((y0 + y1) / 2, py0 + k * (y1 - y0) / 2), py1 - k * (y1 - y0) / 2)
    return (f'<g transform="translate({cx:.2f} {cy:.2f}) scale({k:.3f}) '
            f'translate({-(x0 + x1) / 2:.2f} {-(y0 + y1) / 2:.2f})">{body}</g>')


def defs(*items):
    return "<defs>" + "".join(items) + "</defs>"


def clip(id_, shape):
    return f'<clipPath id="{id_}">{shape}</clipPath>'


def bilin(q, u, v):
    """Point at (u, v) in the quad q = (TL, TR, BR, BL)."""
    (x0, y0), (x1, y1), (x2, y2), (x3, y3) = q
    tx, ty = x0 + (x1 - x0) * u, y0 + (y1 - y0) * u
    bx, by = x3 + (x2 - x3) * u, y3 + (y2 - y3) * u
    return tx + (bx - tx) * v, ty + (by - ty) * v


def qpoly(q, u0, v0, u1, v1):
    """The corners of the part u0..u1 x v0..v1 of the quad q."""
    return [bilin(q, u0, v0), bilin(q, u1, v0), bilin(q, u1, v1), bilin(q, u0, v1)]


def qrect(q, u0, v0, u1, v1, fill, stroke=OUTLINE, sw=1.5, **kw):
    return P(qpoly(q, u0, v0, u1, v1), fill, stroke, sw, **kw)


def lerp(a, b, t):
    return a + (b - a) * t


def rot(pts, cx, cy, deg):
    """The points turned deg degrees clockwise (on the screen) about (cx, cy)."""
    a = math.radians(deg)
    c, s = math.cos(a), math.sin(a)
    return [(cx + (x - cx) * c - (y - cy) * s, cy + (x - cx) * s + (y - cy) * c) for x, y in pts]


class Rand:
    """A small repeatable random source (the same pictures on every run)."""

    def __init__(self, seed):
        self.s = seed & 0x7fffffff or 1

    def next(self):
        self.s = (self.s * 1103515245 + 12345) & 0x7fffffff
        return self.s / 0x7fffffff

    def uniform(self, a, b):
        return a + (b - a) * self.next()


def stage_art(stage):
    """Another stage's drawing script as a module, for a thing that two stages share (the
    abandoned building's small key is the antique shop's key). Loading it leaves this
    script's outline colour as it was."""
    import importlib.util
    here = os.path.dirname(os.path.abspath(__file__))
    path = os.path.join(here, "..", "..", "assets", "img", stage, "_src", "draw.py")
    keep = OUTLINE.color
    spec = importlib.util.spec_from_file_location(f"{stage}_draw", path)
    mod = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(mod)
    OUTLINE.color = keep
    return mod
