#!/usr/bin/env bash
# Every state of a contact-sheet walk, drawn headless with the painter's
# shortcuts and again without them: the two must match to the pixel.
#
#   tests/desktop/shots_check.sh TOVALUNE_BIN STAGE SCALE
#
# Runs that stop early (a zone a stand-in view lacks) only take fewer shots;
# a shot that differs stops its run with the difference, and fails the check.
set -euo pipefail
bin="$1" stage="$2" scale="$3"
root="$(cd "$(dirname "$0")/../.." && pwd)"
log="$(mktemp)"
work=""
trap 'rm -rf "$log" ${work:+"$work"}' EXIT

TOVALUNE_SHOT_CHECK=1 TOVALUNE_BIN="$bin" SHEET_SCALE="$scale" KEEP=1 \
  "$root/tools/contact_sheet.sh" "$stage" - 2>"$log" || { cat "$log" >&2; exit 1; }
work="$(sed -n 's/^work folder: //p' "$log" | head -1)"
[[ -d "$work" ]] || { cat "$log" >&2; exit 1; }

shots=$(find "$work/shots" -name '[0-9]*.png' ! -name '*.plain.png' | wc -l)
differing=$(cat "$work"/run*.err | grep -c "not as drawn without shortcuts" || true)
echo "$stage at scale $scale: $shots shots drawn both ways, $differing differing"
if ((differing)); then
  grep -h "not as drawn without shortcuts" "$work"/run*.err >&2
  exit 1
fi
((shots > 0)) || { echo "no shot was taken" >&2; cat "$log" >&2; exit 1; }
