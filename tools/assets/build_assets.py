#!/usr/bin/env python3
"""Builds the game's runtime assets from the sources under assets/.

  pictures  assets/img/<p>.svg       -> <out>/img/<p>.png and <p>@2x.png
            assets/img/<p>.jpg.svg   -> <out>/img/<p>.jpg and <p>@2x.jpg
            tools/assets/gen_*.py    -> SVGs written under <out>/.gen/, then as above
  sounds    assets/sounds.tsv        -> <out>/sound/<f>.wav   (sox)
  pages     assets/html/**           -> <out>/html/**         (copied)

Incremental: each output remembers the hash of what made it (<out>/.manifest.json);
only outputs whose inputs changed are made again. Outputs are reproducible: the
same sources give byte-identical files. --check renders everything twice into
scratch folders and compares.
"""
import argparse
import concurrent.futures as cf
import hashlib
import json
import math
import os
import shlex
import shutil
import subprocess
import sys
import tempfile
import re

TOOL_VERSION = "1"  # bump to force a full rebuild after changing how outputs are made
RATE = 44100
JPEG_QUALITY = 90


def sha(*parts):
    h = hashlib.sha256()
    for p in parts:
        h.update(p if isinstance(p, bytes) else str(p).encode())
        h.update(b"\0")
    return h.hexdigest()


def read_bytes(path):
    with open(path, "rb") as f:
        return f.read()


def write_if_changed(path, data):
    """Keeps mtimes of unchanged generated files, so nothing downstream re-runs."""
    if os.path.exists(path) and read_bytes(path) == data:
        return
    os.makedirs(os.path.dirname(path), exist_ok=True)
    tmp = path + ".tmp"
    with open(tmp, "wb") as f:
        f.write(data)
    os.replace(tmp, path)


SIZE_RE = re.compile(rb'<svg\b[^>]*?\swidth="([0-9.]+)(?:px)?"[^>]*?\sheight="([0-9.]+)(?:px)?"', re.S)
SIZE_RE2 = re.compile(rb'<svg\b[^>]*?\sheight="([0-9.]+)(?:px)?"[^>]*?\swidth="([0-9.]+)(?:px)?"', re.S)


def svg_size(data, name):
    m = SIZE_RE.search(data)
    if m:
        return float(m.group(1)), float(m.group(2))
    m = SIZE_RE2.search(data)
    if m:
        return float(m.group(2)), float(m.group(1))
    raise SystemExit(f"{name}: the <svg> element needs numeric width and height attributes")


# ---------------------------------------------------------------- jobs

class Job:
    """One output file: its path under <out>, the hash of its inputs, and how to make it."""

    def __init__(self, rel, key, make):
        self.rel = rel
        self.key = key
        self.make = make  # make(dest_path)


def picture_jobs(svg_files):
    """svg_files: list of (svg path, image rel path without extension, ext)."""
    jobs = []
    for svg, base, ext in svg_files:
        data = read_bytes(svg)
        w, h = svg_size(data, svg)
        for scale, suffix in ((1, ""), (2, "@2x")):
            rel = f"{base}{suffix}.{ext}"
            # Halves round up (77.5 -> 78), as the game's loader and tests expect.
            pw, ph = math.floor(w * scale + 0.5), math.floor(h * scale + 0.5)
            key = sha(TOOL_VERSION, "pic", ext, pw, ph, data)
            jobs.append(Job(rel, key, lambda dest, svg=svg, pw=pw, ph=ph, ext=ext:
                            render_svg(svg, dest, pw, ph, ext)))
    return jobs


def render_svg(svg, dest, pw, ph, ext):
    os.makedirs(os.path.dirname(dest), exist_ok=True)
    if ext == "png":
        tmp = dest + ".tmp.png"
        run(["rsvg-convert", "-w", str(pw), "-h", str(ph), "-f", "png", "-o", tmp, svg])
        os.replace(tmp, dest)
        return
    tmp_png = dest + ".tmp.png"
    tmp = dest + ".tmp.jpg"
    run(["rsvg-convert", "-w", str(pw), "-h", str(ph), "-f", "png", "-b", "black", "-o", tmp_png, svg])
    run(["convert", tmp_png, "-background", "black", "-alpha", "remove", "-alpha", "off",
         "-strip", "-sampling-factor", "4:2:0", "-quality", str(JPEG_QUALITY), "jpg:" + tmp])
    os.remove(tmp_png)
    os.replace(tmp, dest)


def read_sound_table(tsv):
    rows = []
    with open(tsv, encoding="utf-8") as f:
        for n, line in enumerate(f, 1):
            line = line.rstrip("\n")
            if not line.strip() or line.lstrip().startswith("#"):
                continue
            if "\t" not in line:
                raise SystemExit(f"{tsv}:{n}: expected <file> TAB <recipe>")
            name, recipe = line.split("\t", 1)
            rows.append((name.strip(), recipe.strip(), n))
    return rows


def sound_jobs(tsv):
    """Rows named "_<part>" are pieces that other recipes use as "$_<part>"; they are not shipped."""
    rows = read_sound_table(tsv)
    recipes = {}
    for name, recipe, n in rows:
        if name in recipes:
            raise SystemExit(f"{tsv}:{n}: {name} has two recipes")
        if not (name.startswith("_") or (name.startswith("sound/") and name.endswith(".wav"))):
            raise SystemExit(f"{tsv}:{n}: names are sound/<f>.wav or _<part>")
        recipes[name] = recipe

    def refs(recipe):
        return re.findall(r"\$(_[A-Za-z0-9_]+)", recipe)

    def full_key(name, seen=()):
        if name not in recipes:
            raise SystemExit(f"{tsv}: unknown part ${name}")
        if name in seen:
            raise SystemExit(f"{tsv}: {name} uses itself")
        return sha(recipes[name], *[full_key(r, seen + (name,)) for r in refs(recipes[name])])

    def make_part(name, workdir, cache):
        if name in cache:
            return cache[name]
        path = os.path.join(workdir, name + ".wav")
        synth(recipes[name], path, lambda r: make_part(r, workdir, cache))
        cache[name] = path
        return path

    def make(dest, name):
        os.makedirs(os.path.dirname(dest), exist_ok=True)
        with tempfile.TemporaryDirectory(prefix="snd") as work:
            tmp = dest + ".tmp.wav"
            synth(recipes[name], tmp, lambda r: make_part(r, work, {}))
            os.replace(tmp, dest)

    jobs = []
    for name in recipes:
        if name.startswith("_"):
            continue
        jobs.append(Job(name, sha(TOOL_VERSION, "snd", RATE, full_key(name)),
                        lambda dest, name=name: make(dest, name)))
    return jobs


def synth(recipe, dest, part):
    """A recipe is a sox command line without "sox". "$out" marks the output; without it the
    recipe is a chain of effects on silence ("-n $out <recipe>"). "$_x" names a part."""
    args = shlex.split(recipe)
    if "$out" not in args:
        args = ["-n", "$out"] + args
    fmt = ["-r", str(RATE), "-c", "1", "-b", "16", "-e", "signed-integer"]
    out = []
    for a in args:
        if a == "$out":
            out += fmt + [dest]
        elif a.startswith("$_"):
            out.append(part(a[1:]))
        else:
            out.append(a)
    # -R: repeatable mode (fixed seeds for noise and dither).
    run(["sox", "-R", "-V1"] + out)


def page_jobs(html_dir):
    jobs = []
    for root, _, files in os.walk(html_dir):
        for f in sorted(files):
            src = os.path.join(root, f)
            rel = os.path.join("html", os.path.relpath(src, html_dir))
            jobs.append(Job(rel, sha(TOOL_VERSION, "copy", read_bytes(src)),
                            lambda dest, src=src: copy_file(src, dest)))
    return jobs


def copy_file(src, dest):
    os.makedirs(os.path.dirname(dest), exist_ok=True)
    shutil.copyfile(src, dest + ".tmp")
    os.replace(dest + ".tmp", dest)


def run(cmd):
    r = subprocess.run(cmd, stdout=subprocess.PIPE, stderr=subprocess.PIPE)
    if r.returncode != 0:
        raise RuntimeError(f"{' '.join(shlex.quote(c) for c in cmd)}\n{r.stderr.decode(errors='replace')}")


# ---------------------------------------------------------------- sources

def collect_svgs(img_dir, prefix="img"):
    out = []
    for root, _, files in os.walk(img_dir):
        for f in sorted(files):
            if not f.endswith(".svg"):
                continue
            path = os.path.join(root, f)
            rel = os.path.relpath(path, img_dir)[: -len(".svg")]
            ext = "png"
            if rel.endswith(".jpg"):
                rel, ext = rel[: -len(".jpg")], "jpg"
            elif rel.endswith(".png"):
                rel = rel[: -len(".png")]
            out.append((path, os.path.join(prefix, rel), ext))
    return out


def run_generators(tools_dir, gen_dir):
    """Each gen_*.py is run as `gen_x.py <dir>` and writes SVG sources under <dir>/img/."""
    with tempfile.TemporaryDirectory(prefix="gen") as tmp:
        for g in sorted(os.listdir(tools_dir)):
            if g.startswith("gen_") and g.endswith(".py"):
                run([sys.executable, os.path.join(tools_dir, g), tmp])
        made = set()
        for root, _, files in os.walk(tmp):
            for f in files:
                rel = os.path.relpath(os.path.join(root, f), tmp)
                made.add(rel)
                write_if_changed(os.path.join(gen_dir, rel), read_bytes(os.path.join(root, f)))
    for root, _, files in os.walk(gen_dir):
        for f in files:
            p = os.path.join(root, f)
            if os.path.relpath(p, gen_dir) not in made:
                os.remove(p)


def all_jobs(src_dir, out_dir):
    assets = os.path.join(src_dir, "assets")
    tools = os.path.join(src_dir, "tools", "assets")
    gen_dir = os.path.join(out_dir, ".gen")
    run_generators(tools, gen_dir)
    svgs = collect_svgs(os.path.join(assets, "img"))
    if os.path.isdir(os.path.join(gen_dir, "img")):
        svgs += collect_svgs(os.path.join(gen_dir, "img"))
    jobs = picture_jobs(svgs)
    tsv = os.path.join(assets, "sounds.tsv")
    if os.path.exists(tsv):
        jobs += sound_jobs(tsv)
    if os.path.isdir(os.path.join(assets, "html")):
        jobs += page_jobs(os.path.join(assets, "html"))
    seen = {}
    for j in jobs:
        if j.rel in seen:
            raise SystemExit(f"two sources make {j.rel}")
        seen[j.rel] = j
    return jobs


def build(src_dir, out_dir, workers, force=False, quiet=False):
    os.makedirs(out_dir, exist_ok=True)
    jobs = all_jobs(src_dir, out_dir)
    manifest_path = os.path.join(out_dir, ".manifest.json")
    manifest = {}
    if os.path.exists(manifest_path) and not force:
        try:
            manifest = json.loads(read_bytes(manifest_path))
        except ValueError:
            manifest = {}
    todo = [j for j in jobs
            if manifest.get(j.rel) != j.key or not os.path.exists(os.path.join(out_dir, j.rel))]
    errors = []
    with cf.ThreadPoolExecutor(max_workers=workers) as pool:
        futs = {pool.submit(j.make, os.path.join(out_dir, j.rel)): j for j in todo}
        for fut in cf.as_completed(futs):
            j = futs[fut]
            try:
                fut.result()
                manifest[j.rel] = j.key
            except Exception as e:  # report all failures, not just the first
                manifest.pop(j.rel, None)
                errors.append(f"{j.rel}: {e}")
    # Outputs whose source is gone are removed, so the tree holds only what the sources make.
    live = {j.rel for j in jobs}
    for rel in list(manifest):
        if rel not in live:
            p = os.path.join(out_dir, rel)
            if os.path.exists(p):
                os.remove(p)
            del manifest[rel]
    write_if_changed(manifest_path, json.dumps(manifest, indent=0, sort_keys=True).encode())
    if errors:
        sys.stderr.write("\n".join(errors) + "\n")
        raise SystemExit(f"assets: {len(errors)} outputs failed")
    if not quiet:
        print(f"assets: {len(todo)} of {len(jobs)} made in {out_dir}")
    return jobs


def check(src_dir, workers):
    with tempfile.TemporaryDirectory(prefix="assets-a") as a, \
            tempfile.TemporaryDirectory(prefix="assets-b") as b:
        jobs = build(src_dir, a, workers, force=True, quiet=True)
        build(src_dir, b, workers, force=True, quiet=True)
        bad = [j.rel for j in jobs
               if read_bytes(os.path.join(a, j.rel)) != read_bytes(os.path.join(b, j.rel))]
        if bad:
            raise SystemExit("not reproducible:\n  " + "\n  ".join(sorted(bad)))
        print(f"assets: {len(jobs)} outputs reproducible")


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--src", required=True, help="the repository root")
    ap.add_argument("--out", help="the output folder (<build>/assets)")
    ap.add_argument("-j", "--jobs", type=int, default=os.cpu_count() or 4)
    ap.add_argument("--force", action="store_true", help="make every output again")
    ap.add_argument("--check", action="store_true", help="build twice and compare")
    ap.add_argument("--stamp", help="file touched after a successful build")
    args = ap.parse_args()
    if args.check:
        check(args.src, args.jobs)
        return
    if not args.out:
        ap.error("--out is needed")
    build(args.src, args.out, args.jobs, force=args.force)
    if args.stamp:
        with open(args.stamp, "w") as f:
            f.write("")


if __name__ == "__main__":
    main()
