#!/usr/bin/env python3
"""Pictures that are mostly lettering: stage buttons, board buttons, logos, marks, badges."""
import sys

from svgkit import FONT, write_svg

T = f'font-family="{FONT}" font-weight="bold"'

STAGES = {  # button name, board key, Japanese, English, accent
    "antique": ("atlier_250110", "at", "骨董屋", "Atlier", "#d9a441", "#6b4226"),
    "tavern": ("tavern_250110", "ta", "酒場", "Tavern", "#e6c17a", "#2f5f3a"),
    "abandoned": ("Abandoned_250110", "ab", "廃ビル", "Abandoned", "#b9c0c4", "#4d5459"),
}


def stage_button(jp, en, rim, board, over):
    fill = board if not over else "#241a14"
    ink = "#f6ecd6" if not over else "#bfb39a"
    return (f'<rect x="2.5" y="2.5" width="120" height="50" rx="10" fill="{fill}" stroke="{rim}" stroke-width="3"/>'
            f'<rect x="7" y="7" width="111" height="41" rx="7" fill="none" stroke="{rim}" stroke-opacity="0.45"/>'
            f'<text x="62.5" y="29" text-anchor="middle" {T} font-size="19" fill="{ink}">{jp}</text>'
            f'<text x="62.5" y="43" text-anchor="middle" {T} font-size="9" letter-spacing="1" fill="{rim}">{en}</text>')


def board_button(jp, en, rim, board, over):
    fill = board if not over else "#241a14"
    ink = "#f6ecd6" if not over else "#bfb39a"
    return (f'<rect x="2" y="2" width="276" height="36" rx="8" fill="{fill}" stroke="{rim}" stroke-width="2.5"/>'
            f'<path d="M16 12 H36 V26 H25 L20 31 V26 H16 Z" fill="none" stroke="{ink}" stroke-width="2" stroke-linejoin="round"/>'
            f'<text x="150" y="26" text-anchor="middle" {T} font-size="15" fill="{ink}">{jp}の掲示板</text>'
            f'<text x="266" y="26" text-anchor="end" {T} font-size="8" fill="{rim}">{en.upper()}</text>')


def logo(w, h, jp, en, rim, board):
    return (f'<rect x="4" y="4" width="{w - 8}" height="{h - 8}" rx="14" fill="{board}" fill-opacity="0.92" stroke="{rim}" stroke-width="4"/>'
            f'<rect x="12" y="12" width="{w - 24}" height="{h - 24}" rx="9" fill="none" stroke="{rim}" stroke-opacity="0.5" stroke-width="1.5"/>'
            f'<text x="{w / 2}" y="{h * 0.56:.1f}" text-anchor="middle" {T} font-size="{h * 0.36:.1f}" fill="#f6ecd6">{jp}</text>'
            f'<text x="{w / 2}" y="{h * 0.8:.1f}" text-anchor="middle" {T} font-size="{h * 0.13:.1f}" letter-spacing="3" fill="{rim}">{en.upper()}</text>')


def main(out):
    for key, (name, short, jp, en, rim, board) in STAGES.items():
        write_svg(out, f"img/{name}", 125, 55, stage_button(jp, en, rim, board, False))
        write_svg(out, f"img/{name}_over", 125, 55, stage_button(jp, en, rim, board, True))
        write_svg(out, f"img/bbsButton/bbsButton_p2_{short}_28040", 280, 40, board_button(jp, en, rim, board, False))
        write_svg(out, f"img/bbsButton/bbsButton_p3_{short}_28040", 280, 40, board_button(jp, en, rim, board, True))
    write_svg(out, "img/logo_antique", 250, 110, logo(250, 110, "骨董屋", "Antique shop", "#d9a441", "#4a2e1c"))
    write_svg(out, "img/logo_tavern", 250, 110, logo(250, 110, "酒場", "Tavern", "#e6c17a", "#23472c"))
    write_svg(out, "img/logo_abandoned", 320, 78,
              f'<rect x="3" y="3" width="314" height="72" rx="4" fill="#3d4347" fill-opacity="0.92" stroke="#9aa3a8" stroke-width="3"/>'
              + "".join(f'<circle cx="{x}" cy="{y}" r="3" fill="#9aa3a8"/>' for x in (14, 306) for y in (14, 64))
              # rust run down from a bolt, and a crack across the corner: the building's own wear
              + '<path d="M304 17 h4 l-1 40 l-3 -9 z" fill="#9a4a24" fill-opacity="0.75"/>'
              + '<path d="M6 50 l10 -4 l6 6 l9 -3" fill="none" stroke="#23282b" stroke-width="1.2"/>'
              + f'<text x="160" y="46" text-anchor="middle" {T} font-size="30" fill="#eef1f2">廃ビル</text>'
              f'<text x="160" y="65" text-anchor="middle" {T} font-size="10" letter-spacing="4" fill="#9aa3a8">ABANDONED BUILDING</text>')
    write_svg(out, "img/logo_success", 250, 110,
              f'<rect x="4" y="4" width="242" height="102" rx="14" fill="#fff8e6" fill-opacity="0.95" stroke="#d9a441" stroke-width="4"/>'
              f'<text x="125" y="58" text-anchor="middle" {T} font-size="36" fill="#8a5a3b">脱出成功</text>'
              f'<text x="125" y="86" text-anchor="middle" {T} font-size="15" letter-spacing="4" fill="#2f7f7a">ESCAPED!</text>'
              + "".join(f'<path d="M{x} {y} l3 7 7 3 -7 3 -3 7 -3 -7 -7 -3 7 -3 z" fill="#d9a441"/>' for x, y in ((30, 22), (220, 70), (212, 18))))
    write_svg(out, "img/tovalune_dammyLogo", 180, 110,
              f'<circle cx="90" cy="40" r="24" fill="#3b2a20"/><circle cx="90" cy="35" r="7" fill="#d9a441"/>'
              f'<path d="M86 38 h8 l3 16 h-14 z" fill="#d9a441"/>'
              f'<text x="90" y="88" text-anchor="middle" {T} font-size="24" letter-spacing="2" fill="#3b2a20">tovalune</text>'
              f'<text x="90" y="103" text-anchor="middle" {T} font-size="8" letter-spacing="3" fill="#8a5a3b">ESCAPE GAME</text>')
    write_svg(out, "img/clearMark/clear_004_12060", 60, 30,
              f'<g transform="rotate(-8 30 15)"><rect x="5" y="5" width="50" height="20" rx="4" fill="#fff4d6" fill-opacity="0.9" stroke="#c0392b" stroke-width="2.5"/>'
              f'<text x="30" y="20.5" text-anchor="middle" {T} font-size="12" letter-spacing="1" fill="#c0392b">CLEAR</text></g>')
    write_svg(out, "img/new001", 35, 35,
              '<path d="' + " ".join(
                  ("M" if i == 0 else "L") + f"{17.5 + (16.5 if i % 2 == 0 else 12.5) * __import__('math').cos(__import__('math').pi * i / 8):.2f} "
                  f"{17.5 + (16.5 if i % 2 == 0 else 12.5) * __import__('math').sin(__import__('math').pi * i / 8):.2f}" for i in range(16))
              + ' Z" fill="#c0392b" stroke="#fff4d6" stroke-width="1.5"/>'
              f'<text x="17.5" y="21.5" text-anchor="middle" {T} font-size="10.5" fill="#fff4d6">NEW</text>')
    write_svg(out, "img/kara_leftDown_250110", 125, 55,
              f'<rect x="2.5" y="2.5" width="120" height="50" rx="10" fill="#2f7f7a" stroke="#d9a441" stroke-width="3"/>'
              f'<path d="M12 24 c0 -5 7 -5 7 0 c0 -5 7 -5 7 0 c0 5 -7 9 -7 11 c0 -2 -7 -6 -7 -11 z" fill="#f6d6c8"/>'
              f'<text x="74" y="29" text-anchor="middle" {T} font-size="14" fill="#f6ecd6">Thank you!</text>'
              f'<text x="74" y="43" text-anchor="middle" {T} font-size="9" fill="#d9a441">全ステージクリア</text>')


if __name__ == "__main__":
    main(sys.argv[1])
