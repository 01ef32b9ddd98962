#!/usr/bin/env python3
"""Number wheels: img/suuji/suuji_0 .. suuji_9, 40 x 40."""
import sys

from svgkit import FONT, wheel_face, write_svg


def main(out):
    for d in range(10):
        body = wheel_face(40, 40, "#e9edf0", "#b4bcc3", "#525b63", "#2b3136")
        body += (f'\n<text x="20" y="28.5" text-anchor="middle" font-family="{FONT}" '
                 f'font-weight="bold" font-size="24" fill="#1d2227">{d}</text>')
        write_svg(out, f"img/suuji/suuji_{d}", 40, 40, body)


if __name__ == "__main__":
    main(sys.argv[1])
