#!/usr/bin/env python3
"""Lays every overlay of a stage on its base at its rectangle and tiles the results, one tile a
pair, so that a look shows whether the overlays line up with their bases.

  python3 tools/assets/overlay_montage.py STAGE OUT.png [--build DIR] [--only TEXT]

The stage's drawing script (assets/img/STAGE/_src/draw.py --overlays) says which overlay lies on
which base at which rectangle; the pictures are the built ones (<build>/assets/img, the @2x
files), so build the assets first. A base that is itself an overlay is first laid on its own base.
"""
import argparse
import json
import os
import subprocess
import sys
import tempfile

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("stage")
    ap.add_argument("out")
    ap.add_argument("--build", default=os.path.join(ROOT, "build"))
    ap.add_argument("--only", default="", help="only overlays whose path holds this text")
    a = ap.parse_args()
    script = os.path.join(ROOT, "assets", "img", a.stage, "_src", "draw.py")
    table = json.loads(subprocess.run([sys.executable, "-B", script, "--overlays"], check=True,
                                      capture_output=True, text=True).stdout)
    by_name = {o["overlay"]: o for o in table}
    img = os.path.join(a.build, "assets")

    def at2x(p):
        stem, ext = os.path.splitext(p)
        return os.path.join(img, stem + "@2x" + ext)

    with tempfile.TemporaryDirectory() as work:
        made = {}

        def composed(path):
            """The full-screen picture of `path` as it shows: a base, or an overlay on its base."""
            if path in made:
                return made[path]
            o = by_name.get(path)
            if o is None:
                made[path] = at2x(path)
                return made[path]
            dest = os.path.join(work, f"c{len(made)}.png")
            x, y, w, h = o["rect"]
            geo = f"{round(w * 2)}x{round(h * 2)}!+{round(x * 2)}+{round(y * 2)}"
            subprocess.run(["convert", composed(o["bases"][0]), "(", at2x(path), "-resize", geo.split("+")[0], ")",
                            "-geometry", "+" + "+".join(geo.split("+")[1:]), "-composite", dest], check=True)
            made[path] = dest
            return dest

        tiles = []
        for o in table:
            if a.only not in o["overlay"]:
                continue
            for base in o["bases"]:
                x, y, w, h = o["rect"]
                tile = os.path.join(work, f"t{len(tiles)}.png")
                subprocess.run(["convert", composed(base), "(", at2x(o["overlay"]), "-resize", f"{round(w * 2)}x{round(h * 2)}!", ")",
                                "-geometry", f"+{round(x * 2)}+{round(y * 2)}", "-composite", "-resize", "480x320", tile],
                               check=True)
                tiles.append((tile, f"{os.path.basename(o['overlay'])} on {os.path.basename(base)}"))
        if not tiles:
            sys.exit("no overlays")
        args = ["montage"]
        for t, label in tiles:
            args += ["-label", label, t]
        args += ["-font", "Noto-Sans-CJK-JP", "-pointsize", "11", "-background", "#333", "-fill", "#eee",
                 "-geometry", "480x320+3+3", "-tile", "5x", a.out]
        subprocess.run(args, check=True)
        print(len(tiles), "tiles in", a.out)


if __name__ == "__main__":
    main()
