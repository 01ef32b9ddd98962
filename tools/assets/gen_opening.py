#!/usr/bin/env python3
"""The title picture, its door frames, the plates laid over them, and the mist.

The plates are cut out of the very frame they lie on, so their edges match it.
"""
import sys

from svgkit import FONT, write_svg

W, H = 480, 320
HINGE = 340             # the door's hinge edge; it swings out towards the viewer
TOP, BOTTOM = 40, 282   # the doorway's top and bottom
LEFT = 166              # the doorway's free side

# Free edge of the door leaf per frame: (x, top, bottom).
LEAF = {
    "closed": (LEFT, TOP, BOTTOM),
    "ajar": (172, 37, 285),
    "1": (222, 22, 298),
    "2": (300, 12, 308),
    "3": None,
}

# Plate rectangles (x, y, w, h) of the antique shop and the abandoned building per frame.
PLATES = {
    "closed": {"antique": (212.5, 107, 77.5, 32.5), "abandoned": (209.5, 105, 82.5, 36)},
    "ajar": {"antique": (208, 102, 82, 34.5), "abandoned": (208.5, 99, 82.5, 43)},
    "1": {"antique": (234.5, 101, 69.5, 38), "abandoned": (233, 95.5, 73, 47)},
    "2": {"antique": (307.5, 100.5, 29.5, 32), "abandoned": (308, 96, 30, 42)},
}
# The tavern's plate is painted into the frames, where the antique one lies.
PLATES_TAVERN = {k: v["antique"] for k, v in PLATES.items()}

PLATE_STYLE = {
    "antique": dict(board="#6b4226", rim="#d9a441", ink="#f3e6c8", jp="骨董屋", en="ATLIER"),
    "tavern": dict(board="#2f5f3a", rim="#e6c17a", ink="#fdf3d8", jp="酒場", en="TAVERN"),
    "abandoned": dict(board="#7d8387", rim="#4a4f53", ink="#22272b", jp="廃ビル", en="ABANDONED"),
}


def wall():
    bricks = []
    for row in range(0, 15):
        y = row * 20
        off = 0 if row % 2 else 22
        for col in range(-1, 12):
            x = col * 44 + off
            bricks.append(f'<rect x="{x + 1}" y="{y + 1}" width="42" height="18" rx="2"/>')
    return f'''<defs>
<linearGradient id="sky" x1="0" y1="0" x2="0" y2="1">
  <stop offset="0" stop-color="#2b2a3c"/><stop offset="0.7" stop-color="#5b4a4c"/><stop offset="1" stop-color="#6d5848"/></linearGradient>
<radialGradient id="light" cx="0.5" cy="0.55" r="0.7">
  <stop offset="0" stop-color="#fffbe8"/><stop offset="0.5" stop-color="#ffe6a6"/><stop offset="1" stop-color="#e3a24f"/></radialGradient>
<radialGradient id="glow" cx="0.5" cy="0.5" r="0.5">
  <stop offset="0" stop-color="#ffd98a" stop-opacity="0.55"/><stop offset="1" stop-color="#ffd98a" stop-opacity="0"/></radialGradient>
<linearGradient id="wood" x1="0" y1="0" x2="1" y2="0">
  <stop offset="0" stop-color="#7a4c30"/><stop offset="1" stop-color="#5e3a24"/></linearGradient>
</defs>
<rect width="{W}" height="{H}" fill="url(#sky)"/>
<g fill="#ffffff" fill-opacity="0.05">{"".join(bricks)}</g>
<rect x="0" y="282" width="{W}" height="38" fill="#3a302b"/>
<g fill="#4a3e37">{"".join(f'<rect x="{x}" y="{290 + (x // 30 % 2) * 12}" width="26" height="9" rx="3"/>' for x in range(4, 480, 30))}</g>'''


def doorway():
    # stone frame, fanlight, step and lanterns; the opening itself is filled with light
    lantern = lambda x: f'''<circle cx="{x}" cy="120" r="34" fill="url(#glow)"/>
<path d="M{x - 3} 84 h6 v6 h-6 z" fill="#2a211c"/>
<path d="M{x - 9} 92 h18 l-3 34 h-12 z" fill="#ffe3a0" stroke="#2a211c" stroke-width="3" stroke-linejoin="round"/>
<path d="M{x - 11} 90 h22 l-4 -5 h-14 z" fill="#2a211c"/><rect x="{x - 8}" y="126" width="16" height="4" fill="#2a211c"/>'''
    return f'''<rect x="{LEFT - 14}" y="{TOP - 14}" width="{HINGE - LEFT + 28}" height="{BOTTOM - TOP + 14}" fill="#8c7a68"/>
<rect x="{LEFT - 14}" y="{TOP - 14}" width="{HINGE - LEFT + 28}" height="10" fill="#a39180"/>
<rect x="{LEFT}" y="{TOP}" width="{HINGE - LEFT}" height="{BOTTOM - TOP}" fill="url(#light)"/>
<path d="M{LEFT + 14} {BOTTOM - 36} h{HINGE - LEFT - 28} l10 36 h{-(HINGE - LEFT + 8)} z" fill="#d99b52" fill-opacity="0.5"/>
<rect x="{LEFT - 22}" y="{BOTTOM}" width="{HINGE - LEFT + 44}" height="8" rx="2" fill="#7a6a5c"/>
{lantern(148)}{lantern(360)}'''


def lerp(a, b, t):
    return a + (b - a) * t


def leaf(kind):
    edge = LEAF[kind]
    if edge is None:  # wide open: the leaf stands edge-on beside the hinge
        return (f'<path d="M{HINGE} {TOP} L{HINGE + 14} {TOP - 28} V{BOTTOM + 26} L{HINGE} {BOTTOM} Z" fill="#4a2e1c"/>'
                f'<path d="M{HINGE + 10} {TOP - 24} L{HINGE + 14} {TOP - 28} V{BOTTOM + 26} L{HINGE + 10} {BOTTOM + 22} Z" fill="#8a5a3b"/>')
    xf, yt, yb = edge

    def pt(u, v):  # u 0 at the free edge, 1 at the hinge; v 0 top, 1 bottom
        x = lerp(xf, HINGE, u)
        return x, lerp(lerp(yt, TOP, u), lerp(yb, BOTTOM, u), v)

    def quad(u0, v0, u1, v1, **attrs):
        ps = [pt(u0, v0), pt(u1, v0), pt(u1, v1), pt(u0, v1)]
        a = " ".join(f'{k.replace("_", "-")}="{v}"' for k, v in attrs.items())
        return f'<path d="M{" L".join(f"{x:.2f} {y:.2f}" for x, y in ps)} Z" {a}/>'

    out = []
    if xf > LEFT:  # shadow of the opened leaf inside the doorway
        out.append(f'<path d="M{LEFT} {TOP} L{xf} {TOP} L{xf} {BOTTOM} L{LEFT} {BOTTOM} Z" fill="#fff8e0" fill-opacity="0.25"/>')
    out.append(quad(0, 0, 1, 1, fill="url(#wood)", stroke="#3b2a20", stroke_width=2))
    for u0, u1 in ((0.1, 0.47), (0.53, 0.9)):
        out.append(quad(u0, 0.06, u1, 0.24, fill="none", stroke="#4a2e1c", stroke_width=2.5))
        out.append(quad(u0, 0.5, u1, 0.93, fill="#6a412a", stroke="#4a2e1c", stroke_width=2.5))
    # knob on the free side
    kx, ky = pt(0.1, 0.56)
    r = 5 * (lerp(yb, BOTTOM, 0.1) - lerp(yt, TOP, 0.1)) / (BOTTOM - TOP)
    out.append(f'<circle cx="{kx + r:.2f}" cy="{ky:.2f}" r="{r:.2f}" fill="#d9a441" stroke="#7a5520" stroke-width="1.2"/>')
    # hinges
    for v in (0.12, 0.86):
        hx, hy = pt(1, v)
        out.append(f'<rect x="{hx - 7:.1f}" y="{hy - 5:.1f}" width="9" height="10" fill="#2a211c"/>')
    # the plate's chain
    return "\n".join(out)


def plate(kind, style, rect):
    """A hanging plate filling its rectangle; on an opened door it leans like the leaf."""
    s = PLATE_STYLE[style]
    x, y, w, h = rect
    edge = LEAF[kind]
    xf, yt, yb = edge
    height_at = lambda px: lerp(yb - yt, BOTTOM - TOP, (px - xf) / (HINGE - xf))
    r = height_at(x + w) / height_at(x)  # the hinge side of the plate looks shorter
    m = 1.2
    hl, hr = h - 2 * m, (h - 2 * m) * r
    cy = y + h / 2
    pts = [(x + m, cy - hl / 2), (x + w - m, cy - hr / 2), (x + w - m, cy + hr / 2), (x + m, cy + hl / 2)]
    board = (f'<path d="M{" L".join(f"{a:.2f} {b:.2f}" for a, b in pts)} Z" fill="{s["board"]}" '
             f'stroke="{s["rim"]}" stroke-width="{1.6 * h / 32.5:.2f}" stroke-linejoin="round"/>')
    # text laid out in a 100 x 42 box around its centre; rsvg places anchored text
    # wrongly under an uneven scale, so the scale stays even and the lean is a shear
    k = min((w - 2 * m) / 100, hl * (1 + r) / 2 / 42)
    lean = (hr - hl) / 2 / (w - 2 * m) * k
    size_jp = 24 if len(s["jp"]) < 3 else 22
    text = (f'<g transform="matrix({k:.4f} {lean:.4f} 0 {k:.4f} {x + w / 2:.2f} {cy:.2f})">'
            f'<text x="0" y="5" text-anchor="middle" font-family="{FONT}" font-weight="bold" font-size="{size_jp}" fill="{s["ink"]}">{s["jp"]}</text>'
            f'<text x="0" y="16.5" text-anchor="middle" font-family="{FONT}" font-weight="bold" font-size="8" '
            f'letter-spacing="1.5" fill="{s["rim"]}">{s["en"]}</text></g>')
    if style == "abandoned":  # the building's own plate: bolted on, rust running from a bolt
        bolts = "".join(f'<circle cx="{bx:.2f}" cy="{cy + dy * (hl if bx < x + w / 2 else hr) / 2:.2f}" r="{h / 32:.2f}" fill="{s["rim"]}"/>'
                        for bx in (x + m + w * 0.06, x + w - m - w * 0.06) for dy in (-0.7, 0.7))
        rx_ = x + w - m - w * 0.06
        rust = (f'<path d="M{rx_ - w * 0.012:.2f} {cy - hr * 0.3:.2f} h{w * 0.024:.2f} l{-w * 0.004:.2f} {hr * 0.62:.2f} '
                f'l{-w * 0.016:.2f} {-hr * 0.2:.2f} z" fill="#9a4a24" fill-opacity="0.7"/>')
        return board + rust + bolts + text
    return board + text


def frame(kind, plate_style=None):
    parts = [wall(), doorway(), leaf(kind)]
    if LEAF[kind] is not None:
        parts.append(plate(kind, "tavern", PLATES_TAVERN[kind]))
        if plate_style:
            parts.append(plate(kind, plate_style, PLATES[kind][plate_style]))
    return "\n".join(parts)


def crop(body, rect):
    x, y, w, h = rect
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" '
            f'viewBox="{x} {y} {w} {h}">\n{body}\n</svg>\n')


def mist():
    blobs = [(60, 300, 120, 40), (200, 310, 150, 35), (360, 305, 140, 40), (470, 290, 90, 45),
             (10, 200, 60, 90), (470, 150, 50, 100), (120, 40, 110, 25), (380, 30, 120, 25)]
    e = "".join(f'<ellipse cx="{x}" cy="{y}" rx="{rx}" ry="{ry}"/>' for x, y, rx, ry in blobs)
    return (f'<defs><filter id="soft" x="-50%" y="-50%" width="200%" height="200%">'
            f'<feGaussianBlur stdDeviation="18"/></filter></defs>'
            f'<g fill="#f4efe6" fill-opacity="0.75" filter="url(#soft)">{e}</g>')


def main(out):
    names = {"closed": "opening", "ajar": "opening_tyotto", "1": "opening_1", "2": "opening_2", "3": "opening_3"}
    for kind, name in names.items():
        write_svg(out, f"img/{name}.jpg", W, H, frame(kind))
        if kind in PLATES:
            for style, rect in PLATES[kind].items():
                path = f"{out}/img/{name}_{style}.jpg.svg"
                import os
                os.makedirs(os.path.dirname(path), exist_ok=True)
                with open(path, "w", encoding="utf-8") as f:
                    f.write(crop(frame(kind, style), rect))
    write_svg(out, "img/opening_smoke", W, H, mist())


if __name__ == "__main__":
    main(sys.argv[1])
