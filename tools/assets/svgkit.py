"""Small helpers shared by the picture generators."""
import os

FONT = "Noto Sans CJK JP"


def write_svg(out_dir, rel, width, height, body):
    """Writes <out_dir>/<rel>.svg; width/height are the picture's 1x size."""
    path = os.path.join(out_dir, rel + ".svg")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    text = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            f'viewBox="0 0 {width} {height}">\n{body}\n</svg>\n')
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


def wheel_face(w, h, light, mid, dark, rim):
    """A drum seen from the front: dark at top and bottom, light across the middle."""
    return f'''<defs><linearGradient id="drum" x1="0" y1="0" x2="0" y2="1">
  <stop offset="0" stop-color="{dark}"/><stop offset="0.22" stop-color="{mid}"/>
  <stop offset="0.5" stop-color="{light}"/><stop offset="0.78" stop-color="{mid}"/>
  <stop offset="1" stop-color="{dark}"/></linearGradient></defs>
<rect x="1" y="1" width="{w - 2}" height="{h - 2}" rx="4" fill="url(#drum)" stroke="{rim}" stroke-width="1.5"/>
<line x1="3" y1="{h * 0.16:.1f}" x2="{w - 3}" y2="{h * 0.16:.1f}" stroke="{rim}" stroke-opacity="0.35"/>
<line x1="3" y1="{h * 0.84:.1f}" x2="{w - 3}" y2="{h * 0.84:.1f}" stroke="{rim}" stroke-opacity="0.35"/>'''
