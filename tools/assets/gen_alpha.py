#!/usr/bin/env python3
"""Letter wheels of the padlock: img/alpha/alfabet_a .. alfabet_z, 39 x 39."""
import string
import sys

from svgkit import FONT, wheel_face, write_svg


def main(out):
    for c in string.ascii_lowercase:
        body = wheel_face(39, 39, "#f6e7c1", "#d8b77a", "#7a5630", "#4a3220")
        body += (f'\n<text x="19.5" y="27.5" text-anchor="middle" font-family="{FONT}" '
                 f'font-weight="bold" font-size="22" fill="#3a2616">{c.upper()}</text>')
        write_svg(out, f"img/alpha/alfabet_{c}", 39, 39, body)


if __name__ == "__main__":
    main(sys.argv[1])
