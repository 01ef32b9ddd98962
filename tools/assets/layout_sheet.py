#!/usr/bin/env python3
"""The layout tables of a stage's README, drawn: zones outlined on each view's base picture,
and every overlay laid on its base at the rectangle the table gives.

    python3 -B tools/assets/layout_sheet.py STAGE OUT.png [VIEW ...]

Reads game/scene/STAGE/README.md and renders the pictures from their SVG sources under
assets/img/ (rsvg-convert, at twice the size). Per view one tile with every zone outlined
(red, turned where the table says) and named, then one tile per overlay: the base with that
overlay laid at its rectangle (outlined in yellow). The tiles are tiled into OUT.png
(ImageMagick montage). Rows whose place the tool cannot read are listed on stderr.
"""
import math
import os
import re
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
Z = 2  # render scale
NUM = r"-?[0-9]+(?:\.[0-9]+)?"


def source(path, stage):
    rel = path if path.startswith("img/") else f"img/{stage}/{path}"
    base = os.path.join(ROOT, "assets", rel)
    svg = base[:-4] + (".jpg.svg" if base.endswith(".jpg") else ".svg")
    return svg if os.path.exists(svg) else None


def sections(text):
    """(view name, table rows as lists of cells) per '## ' section."""
    out, name, rows = [], None, []
    for line in text.splitlines():
        if line.startswith("## "):
            if name:
                out.append((name, rows))
            name, rows = line[3:].split(" (")[0].strip(), []
        elif line.startswith("Base ") and name:  # "Base x.jpg (full): ..." in place of a (base) row
            rows.insert(0, ["(base)", "pic", line.split()[1], "full"])
        elif line.startswith("|") and name and not line.startswith("|---"):
            cells = [c.strip() for c in line.strip().strip("|").split("|")]
            if cells and cells[0] != "name":
                rows.append(cells)
    if name:
        out.append((name, rows))
    return out


def rects(cell):
    """[(x, y, w, h, rotation)] read from a rect cell, or 'full', or []."""
    if cell.startswith("full"):
        m = re.search(rf"centred at \(({NUM}), ({NUM})\)", cell)
        return ["full"]
    found = []
    for part in cell.split(" / "):
        m = re.match(rf"\s*({NUM}) x ({NUM}) centred at \(({NUM}), ({NUM})\)", part)
        if m:
            w, h, cx, cy = map(float, m.groups())
            found.append((cx - w / 2, cy - h / 2, w, h, 0.0))
            continue
        m = re.match(rf"\s*({NUM}), ({NUM}), ({NUM}), ({NUM})(?:, rotation ({NUM}))?", part)
        if m:
            x, y, w, h = map(float, m.groups()[:4])
            found.append((x, y, w, h, float(m.group(5) or 0)))
    return found


def pictures(cell):
    """The picture names of a cell; 'x1.jpg .. x5.jpg' stands for x1.jpg to x5.jpg."""
    def expand(m):
        head, a, tail, b = m.group(1), int(m.group(2)), m.group(3), int(m.group(5))
        return ", ".join(f"{head}{k}{tail}" for k in range(a, b + 1))
    cell = re.sub(r"(\S*?)([0-9]+)(\.(?:png|jpg)) \.\. (\S*?)([0-9]+)\.(?:png|jpg)", expand, cell)
    names = [p.strip().split(" ")[0] for p in re.split(r" / |, ", cell) if p.strip()]
    return [n for n in names if n.endswith((".png", ".jpg"))]


def render(svg, w, h, dest):
    subprocess.run(["rsvg-convert", "-w", str(round(w * Z)), "-h", str(round(h * Z)), "-o", dest, svg], check=True)


def corners(x, y, w, h, rot):
    cx, cy = x + w / 2, y + h / 2
    a = math.radians(rot)
    pts = []
    for dx, dy in ((-w / 2, -h / 2), (w / 2, -h / 2), (w / 2, h / 2), (-w / 2, h / 2)):
        pts.append((cx + dx * math.cos(a) - dy * math.sin(a), cy + dx * math.sin(a) + dy * math.cos(a)))
    return pts


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    stage, dest, only = sys.argv[1], sys.argv[2], set(sys.argv[3:])
    readme = os.path.join(ROOT, "game", "scene", stage, "README.md")
    with open(readme, encoding="utf-8") as f:
        views = sections(f.read())
    work = tempfile.mkdtemp()
    tiles, skipped = [], []
    for view, rows in views:
        if only and view not in only:
            continue
        base = None
        for cells in rows:
            if cells[0] in ("(base)", "(front)") and len(cells) > 2 and base is None:
                pics = pictures(cells[2])
                base = source(pics[0], stage) if pics else None
        if base is None:
            continue
        base_png = os.path.join(work, f"{len(tiles)}_base.png")
        render(base, 480, 320, base_png)
        draw = []
        for cells in rows:
            if len(cells) < 4 or "zone" not in cells[1]:
                continue
            for r in rects(cells[3]):
                if r == "full":
                    continue
                pts = corners(*r)
                draw += ["-stroke", "#ff3030", "-strokewidth", "2", "-fill", "none", "-draw",
                         "polygon " + " ".join(f"{px * Z:.0f},{py * Z:.0f}" for px, py in pts),
                         "-stroke", "none", "-fill", "#ffdddd", "-pointsize", "15", "-draw",
                         f"text {pts[0][0] * Z + 4:.0f},{pts[0][1] * Z + 16:.0f} '{cells[0].split(' ')[0]}'"]
        zones_png = os.path.join(work, f"{len(tiles)}_zones.png")
        subprocess.run(["convert", base_png, *draw, zones_png], check=True)
        tiles.append((f"{view}: zones", zones_png))
        for cells in rows:
            if len(cells) < 4 or cells[0] in ("(base)", "(front)") or cells[1] not in ("pic", "button", "zone + pic"):
                continue
            pics, places = pictures(cells[2]), rects(cells[3])
            if not pics or not places or places == ["full"]:
                continue
            if len(places) == 1:
                places = places * len(pics)
            if len(pics) == 1 and len(places) > 1:
                pics = pics * len(places)
            if len(pics) != len(places):
                skipped.append(f"{view}: {cells[0]}")
                continue
            for pic, (x, y, w, h, _) in zip(pics, places):
                svg = source(pic, stage)
                if svg is None:
                    skipped.append(f"{view}: {pic} (no source)")
                    continue
                over = os.path.join(work, f"{len(tiles)}_over.png")
                render(svg, w, h, over)
                tile = os.path.join(work, f"{len(tiles)}_tile.png")
                subprocess.run(["convert", base_png, over, "-geometry", f"+{x * Z:.0f}+{y * Z:.0f}", "-composite",
                                "-stroke", "#ffd000", "-strokewidth", "1", "-fill", "none", "-draw",
                                f"rectangle {x * Z:.0f},{y * Z:.0f} {(x + w) * Z:.0f},{(y + h) * Z:.0f}", tile], check=True)
                tiles.append((f"{view}: {pic}", tile))
    if not tiles:
        sys.exit("no views found")
    args = []
    for label, path in tiles:
        args += ["-label", label, path]
    subprocess.run(["montage", "-font", "Noto-Sans-CJK-JP", "-pointsize", "16", "-fill", "#f0f0f0",
                    "-background", "#262626", *args, "-tile", "3x", "-geometry", f"{480 * Z // 2}x{320 * Z // 2}+6+6", dest],
                   check=True)
    for s in skipped:
        print("not laid:", s, file=sys.stderr)
    print(f"{dest}: {len(tiles)} tiles", file=sys.stderr)


if __name__ == "__main__":
    main()
