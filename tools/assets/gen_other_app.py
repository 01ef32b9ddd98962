#!/usr/bin/env python3
"""Icons of the maker's other apps (img/other_app/<name>.png, 40 x 40): one motif each."""
import sys

from svgkit import write_svg

# name: (background, motif colour, motif path in a 40 x 40 box)
ICONS = {
    "thistlecove": ("#3d2f4f", "#c9a0dc", '<circle cx="20" cy="17" r="8"/><path d="M19 24 h2 v10 h-2 z"/><path d="M12 11 l4 4 M28 11 l-4 4 M20 6 v5" stroke="#c9a0dc" stroke-width="2"/>'),
    "lanternroom": ("#2b2a3c", "#ffd98a", '<path d="M16 10 h8 l2 4 v14 l-2 3 h-8 l-2 -3 v-14 z"/><rect x="18" y="6" width="4" height="4"/>'),
    "mossgarden": ("#2f5f3a", "#9fd18b", '<circle cx="14" cy="26" r="7"/><circle cx="25" cy="22" r="9"/><rect x="6" y="29" width="28" height="5" rx="2"/>'),
    "clockattic": ("#4a2e1c", "#f3e6c8", '<circle cx="20" cy="20" r="12"/><path d="M20 20 V12 M20 20 L26 23" stroke="#4a2e1c" stroke-width="2.5" stroke-linecap="round"/>'),
    "stillwater": ("#1f3a4a", "#a7d3e6", '<path d="M6 26 q7 -5 14 0 t14 0 v8 h-28 z"/><path d="M14 22 l6 -12 6 12 z"/>'),
    "quietlibrary": ("#5a3a2a", "#f3e6c8", '<rect x="9" y="9" width="6" height="22"/><rect x="17" y="12" width="6" height="19"/><rect x="25" y="8" width="6" height="23" transform="rotate(8 28 20)"/>'),
    "pebblecount": ("#6b6f73", "#f1f1ee", '<ellipse cx="14" cy="24" rx="7" ry="5"/><ellipse cx="26" cy="26" rx="6" ry="4"/><ellipse cx="21" cy="15" rx="5" ry="4"/>'),
    "inkblock": ("#1d2227", "#e85d4a", '<rect x="8" y="8" width="11" height="11"/><rect x="21" y="8" width="11" height="11" fill="#f2c14e"/><rect x="8" y="21" width="11" height="11" fill="#4aa3df"/><rect x="21" y="21" width="11" height="11"/>'),
    "foxlantern": ("#3a1f14", "#f08a3c", '<path d="M8 12 l6 4 h12 l6 -4 -2 12 -10 8 -10 -8 z"/>'),
    "snowcabin": ("#3a5a78", "#ffffff", '<path d="M8 22 l12 -10 12 10 z"/><rect x="11" y="22" width="18" height="10" fill="#8a5a3b"/><circle cx="9" cy="9" r="1.5"/><circle cx="31" cy="12" r="1.5"/>'),
    "tidepool": ("#1f6f7a", "#f6ecd6", '<path d="M8 22 q6 -8 14 -4 l6 -4 v12 l-6 -4 q-8 4 -14 0 z"/><circle cx="14" cy="20" r="1.2" fill="#1f6f7a"/>'),
    "emberkitchen": ("#5a2a1c", "#ffb35c", '<path d="M20 8 q7 8 2 14 q5 -2 4 -7 q6 8 -1 14 h-10 q-7 -8 5 -21 z"/><rect x="10" y="30" width="20" height="3" rx="1.5"/>'),
}


def main(out):
    for name, (bg, fg, motif) in ICONS.items():
        write_svg(out, f"img/other_app/{name}", 40, 40,
                  f'<rect x="1" y="1" width="38" height="38" rx="8" fill="{bg}" stroke="#d9a441" stroke-width="1.5"/>'
                  f'<g fill="{fg}">{motif}</g>')


if __name__ == "__main__":
    main(sys.argv[1])
