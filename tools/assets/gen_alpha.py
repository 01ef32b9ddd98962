#!/usr/bin/env python3
"""Letter wheels of the padlock: img/alpha/alfabet_a .. alfabet_z, 39 x 39; and the arrow
wheels beside them (img/alpha/ue, sita, hidari, migi: up, down, left, right)."""
import string
import sys

from svgkit import FONT, wheel_face, write_svg

FACE = ("#f6e7c1", "#d8b77a", "#7a5630", "#4a3220")
INK = "#3a2616"
# an arrow pointing right in the 39 x 39 face; the others are turns of it
ARROW = "M8.5,17 H22 V11 L31.5,19.5 L22,28 V22 H8.5 Z"
ARROWS = {"migi": 0, "sita": 90, "hidari": 180, "ue": 270}


def main(out):
    for c in string.ascii_lowercase:
        body = wheel_face(39, 39, *FACE)
        body += (f'\n<text x="19.5" y="27.5" text-anchor="middle" font-family="{FONT}" '
                 f'font-weight="bold" font-size="22" fill="{INK}">{c.upper()}</text>')
        write_svg(out, f"img/alpha/alfabet_{c}", 39, 39, body)
    for name, turn in ARROWS.items():
        body = wheel_face(39, 39, *FACE)
        body += f'\n<path d="{ARROW}" fill="{INK}" transform="rotate({turn} 19.5 19.5)"/>'
        write_svg(out, f"img/alpha/{name}", 39, 39, body)


if __name__ == "__main__":
    main(sys.argv[1])
