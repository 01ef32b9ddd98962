#!/usr/bin/env python3
"""The four help pictures (img/help_0..3.jpg, 213 x 142): small sketches of the screens."""
import sys

from svgkit import FONT, write_svg

T = f'font-family="{FONT}" font-weight="bold"'
BG = '<rect width="213" height="142" fill="#2b2a3c"/><rect x="0" y="118" width="213" height="24" fill="#3a302b"/>'


def finger(x, y):
    """A tapping fingertip with its ripple, its tip at (x, y)."""
    return (f'<circle cx="{x}" cy="{y}" r="9" fill="none" stroke="#ffd35c" stroke-width="2"/>'
            f'<path d="M{x} {y} l-4 14 q0 8 8 10 l10 0 q6 -2 5 -9 l-3 -10 q-2 -4 -6 -2 l-4 -10 q-3 -4 -6 -1 z" '
            f'fill="#f6d6c8" stroke="#5a3a2a" stroke-width="1.5" stroke-linejoin="round"/>')


def door(x, y, w, h, label):
    return (f'<rect x="{x - 5}" y="{y - 5}" width="{w + 10}" height="{h + 5}" fill="#8c7a68"/>'
            f'<rect x="{x}" y="{y}" width="{w}" height="{h}" fill="#6e4429" stroke="#3b2a20" stroke-width="1.5"/>'
            f'<rect x="{x + w / 2 - 20}" y="{y + 22}" width="40" height="16" rx="2" fill="#6b4226" stroke="#d9a441"/>'
            f'<text x="{x + w / 2}" y="{y + 34}" text-anchor="middle" {T} font-size="10" fill="#f3e6c8">{label}</text>'
            f'<circle cx="{x + 8}" cy="{y + h * 0.55}" r="2.5" fill="#d9a441"/>')


def stage_buttons(sel):
    out = []
    for i, (jp, col) in enumerate((("骨董屋", "#6b4226"), ("酒場", "#2f5f3a"), ("廃ビル", "#4d5459"))):
        y = 10 + i * 27
        rim = "#ffd35c" if i == sel else "#d9a441"
        out.append(f'<rect x="8" y="{y}" width="52" height="22" rx="5" fill="{col}" stroke="{rim}" stroke-width="{2.5 if i == sel else 1.2}"/>'
                   f'<text x="34" y="{y + 15}" text-anchor="middle" {T} font-size="9" fill="#f6ecd6">{jp}</text>')
    return "".join(out)


def strip(selected=None, items=4):
    out = ['<rect x="0" y="118" width="213" height="24" fill="#2e2019"/><rect x="0" y="118" width="213" height="1.5" fill="#d9a441"/>',
           '<rect x="2" y="120" width="20" height="20" rx="3" fill="#3b2a20" stroke="#d9a441"/>']
    colours = ["#d9a441", "#a7d3e6", "#c0392b", "#9fd18b"]
    for i in range(items):
        cx = 36 + i * 24
        out.append(f'<circle cx="{cx}" cy="130" r="7" fill="{colours[i % 4]}"/>')
        if i == selected:
            out.append(f'<rect x="{cx - 10}" y="120" width="20" height="20" rx="3" fill="none" stroke="#ffd35c" stroke-width="2"/>')
    return "".join(out)


def main(out):
    write_svg(out, "img/help_0.jpg", 213, 142, BG + door(86, 22, 70, 96, "骨董屋") + stage_buttons(0) + finger(52, 22)
              + '<path d="M66 20 q20 -6 38 14" fill="none" stroke="#ffd35c" stroke-width="1.5" stroke-dasharray="3 2"/>'
              + finger(121, 90))
    write_svg(out, "img/help_1.jpg", 213, 142,
              '<rect width="213" height="142" fill="#5b4a4c"/>'
              '<rect x="40" y="20" width="150" height="80" fill="#6d5848"/><rect x="60" y="40" width="50" height="40" fill="#8a5a3b"/>'
              '<rect x="2" y="28" width="24" height="24" rx="4" fill="#3b2a20" stroke="#d9a441" stroke-width="1.5"/>'
              '<path d="M8 35 H20 M8 40 H20 M8 45 H20" stroke="#f3e6c8" stroke-width="2" stroke-linecap="round"/>'
              + strip(None) + finger(14, 132) + finger(16, 42))
    write_svg(out, "img/help_2.jpg", 213, 142,
              '<rect width="213" height="142" fill="#5b4a4c"/>'
              '<rect x="60" y="18" width="110" height="70" fill="#8a5a3b" stroke="#3b2a20" stroke-width="2"/>'
              '<circle cx="115" cy="53" r="7" fill="#2a1d16"/><path d="M112 55 h6 l2 12 h-10 z" fill="#2a1d16"/>'
              + strip(0) + finger(36, 128)
              + '<path d="M44 112 Q60 70 100 60" fill="none" stroke="#ffd35c" stroke-width="1.5" stroke-dasharray="3 2"/>'
              + finger(115, 56))
    write_svg(out, "img/help_3.jpg", 213, 142,
              '<rect width="213" height="142" fill="#5b4a4c"/><rect width="213" height="118" fill="#000" fill-opacity="0.35"/>'
              '<rect x="36" y="10" width="140" height="96" rx="7" fill="#f3e6c8" stroke="#8a5a3b" stroke-width="2.5"/>'
              '<circle cx="106" cy="52" r="22" fill="#d9a441"/><circle cx="106" cy="52" r="9" fill="#f3e6c8"/>'
              '<rect x="158" y="14" width="14" height="14" rx="7" fill="#3b2a20"/><path d="M161 17 l8 8 M169 17 l-8 8" stroke="#f3e6c8" stroke-width="2"/>'
              + strip(0) + finger(36, 128)
              + f'<text x="60" y="135" {T} font-size="9" fill="#ffd35c">×2</text>')


if __name__ == "__main__":
    main(sys.argv[1])
