#!/usr/bin/env python3
"""Figures from the frame probe's notes (bench/desktop/frame_probe.cpp).

  probe_stats.py frames FILE FROM_MS TO_MS   frames presented FROM..TO ms after the first
                                             one: count, CPU per frame (process, main
                                             thread), frame interval median and p95
  probe_stats.py taps FILE                   per click: ms from the button's release to
                                             the next presented frame
  probe_stats.py tapcpu FILE                 per click: the process's CPU ms over that time
  probe_stats.py start FILE                  ms from the program's launch (else the probe's
                                             start) to its first frame
  probe_stats.py rss FILE                    peak resident memory, MiB
"""
import statistics
import sys


def notes(path):
    out = []
    for line in open(path):
        f = line.split()
        if f[0] == "rss":
            out.append(("rss", int(f[1])))
        else:
            out.append((f[0], int(f[1]), int(f[2]), int(f[3]), int(f[4])))
    return out


def main():
    what, path = sys.argv[1], sys.argv[2]
    ns = notes(path)
    pres = [n for n in ns if n[0] == "p"]
    if what == "start":
        s = ([n for n in ns if n[0] == "l"] or [n for n in ns if n[0] == "s"])[0]
        print(f"{(pres[0][2] - s[2]) / 1e6:.1f}")
    elif what == "rss":
        print(f"{[n for n in ns if n[0] == 'rss'][0][1] / 1024:.1f}")
    elif what == "frames":
        t0 = pres[0][2]
        a, b = float(sys.argv[3]), float(sys.argv[4])
        w = [p for p in pres if a <= (p[2] - t0) / 1e6 <= b]
        n = len(w) - 1
        if n < 1:
            print("frames 0")
            return
        cpu = (w[-1][3] - w[0][3]) / n / 1e6
        main_cpu = (w[-1][4] - w[0][4]) / n / 1e6
        # Gaps over 100 ms are stills, where nothing moved: not dropped frames.
        iv = sorted(x for x in ((w[i + 1][2] - w[i][2]) / 1e6 for i in range(n)) if x <= 100) or [0]
        p95 = iv[min(len(iv) - 1, int(0.95 * len(iv)))]
        print(f"frames {n} cpu {cpu:.2f} main {main_cpu:.2f} median {statistics.median(iv):.1f} p95 {p95:.1f}")
    elif what in ("taps", "tapcpu"):
        # wall clock, or the process's CPU clock
        k = 2 if what == "taps" else 3
        lat = []
        for i, n in enumerate(ns):
            if n[0] == "u":
                nxt = next((p for p in ns[i + 1:] if p[0] == "p"), None)
                if nxt:
                    lat.append((nxt[k] - n[k]) / 1e6)
        print(" ".join(f"{x:.2f}" for x in lat))


main()
