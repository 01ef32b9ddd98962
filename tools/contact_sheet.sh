#!/usr/bin/env bash
# Contact sheet of a stage: plays the walk tools/contact_sheet/STAGE.txt through
# the headless game and tiles every shot it takes into one labelled PNG.
#
#   tools/contact_sheet.sh STAGE OUT.png
#
# Environment: TOVALUNE_BIN (default build/desktop/tovalune), SHEET_COLUMNS
# (default 5), SHEET_TILE (tile size, default 480x320), SHEET_SCALE (pixels per
# content unit of the shots, default 1), KEEP=1 keeps the work folder. OUT "-"
# makes no sheet: only the shots, in the work folder (with KEEP=1).
#
# Walk files: one driver command a line (docs/driver.md), plus
#   run                 start a new run from an empty documents folder
#   seed FILE JSON      before the run starts, set these keys in save file FILE
#                       (on top of the defaults the game writes at its first launch)
#   enter NAME          from the title, pick the stage NAME and walk in
#   continue NAME       the same, answering the continue question with "yes"
#   shot LABEL...       a tile of the sheet, labelled LABEL
# A run stops at its first failing line (a zone the view does not have yet...);
# the shots it did not reach become grey tiles saying why.
set -euo pipefail

here="$(cd "$(dirname "$0")" && pwd)"
root="$(dirname "$here")"
stage="${1:-}"
out="${2:-}"
if [[ -z "$stage" || -z "$out" ]]; then
  echo "usage: $0 STAGE OUT.png   (walks: $(cd "$here/contact_sheet" && ls *.txt | sed 's/\.txt$//' | tr '\n' ' '))" >&2
  exit 2
fi
walk="$here/contact_sheet/$stage.txt"
[[ -f "$walk" ]] || { echo "no walk $walk" >&2; exit 2; }
bin="${TOVALUNE_BIN:-$root/build/desktop/tovalune}"
[[ -x "$bin" ]] || { echo "no game binary $bin (set TOVALUNE_BIN)" >&2; exit 2; }
columns="${SHEET_COLUMNS:-5}"
tile="${SHEET_TILE:-480x320}"
scale="${SHEET_SCALE:-1}"
font="Noto-Sans-CJK-JP"

work="$(mktemp -d)"
if [[ "${KEEP:-}" == 1 ]]; then echo "work folder: $work" >&2; else trap 'rm -rf "$work"' EXIT; fi
mkdir -p "$work/shots"

labels=()  # by shot number
shot_no=0
run_no=0
run_lines=()  # "walkline<TAB>driver line" of the current run
run_shots=()  # shot numbers of the current run
run_seeds=()  # "FILE<TAB>JSON"

placeholder() {  # number, text
  convert -size "$tile" xc:'#4a4a4a' -font "$font" -fill '#e8e8e8' -pointsize 15 -gravity center \
    -annotate +0+0 "$2" "$work/shots/$1.png"
}

finish_run() {
  ((${#run_lines[@]})) || return 0
  run_no=$((run_no + 1))
  local docs="$work/run$run_no" script="$work/run$run_no.txt" err="$work/run$run_no.err"
  mkdir -p "$docs"
  if ((${#run_seeds[@]})); then
    # A first launch writes the default save files; the seeds go on top.
    echo "wait 10" >"$script"
    "$bin" --headless --documents "$docs" --script "$script" >/dev/null
    local s
    for s in "${run_seeds[@]}"; do
      python3 - "$docs/${s%%$'\t'*}" "${s#*$'\t'}" <<'EOF'
import json, sys
path, seed = sys.argv[1], json.loads(sys.argv[2])
try:
    with open(path) as f:
        data = json.load(f)
except FileNotFoundError:
    data = {}
data.update(seed)
with open(path, "w") as f:
    json.dump(data, f, ensure_ascii=False)
EOF
    done
  fi
  local l map=()
  : >"$script"
  for l in "${run_lines[@]}"; do
    map+=("${l%%$'\t'*}")
    printf '%s\n' "${l#*$'\t'}" >>"$script"
  done
  local reason=""
  if ! "$bin" --headless --documents "$docs" --script "$script" --scale "$scale" >/dev/null 2>"$err"; then
    reason="$(grep -m1 -E "^(tovalune: )?line [0-9]+:" "$err" || true)"
    if [[ "$reason" =~ ^(tovalune: )?line\ ([0-9]+):\ ?(.*)$ ]]; then
      reason="walk line ${map[$((BASH_REMATCH[2] - 1))]}: ${BASH_REMATCH[3]}"
    else
      reason="$(head -c 200 "$err")"
    fi
    echo "run $run_no stopped: $reason" >&2
  fi
  local n
  for n in "${run_shots[@]}"; do
    [[ -s "$work/shots/$n.png" || "$out" == - ]] || placeholder "$n" "not reached
$(fold -s -w 52 <<<"$reason")"
  done
  run_lines=()
  run_shots=()
  run_seeds=()
}

add() { run_lines+=("$1"$'\t'"$2"); }

walk_in() {  # walk line, stage button, answer the continue question
  add "$1" "wait 8000"  # the title takes touches once its cover is gone
  add "$1" "tap $2"
  add "$1" "tap door"
  if [[ "$3" == yes ]]; then
    add "$1" "wait 100"
    add "$1" "alert 1"
  fi
  add "$1" "wait 10500"  # the stage's black cover and logo
}

lineno=0
while IFS= read -r line || [[ -n "$line" ]]; do
  lineno=$((lineno + 1))
  read -r word rest <<<"$line" || true
  [[ -z "${word:-}" || "$word" == \#* ]] && continue
  case "$word" in
    run) finish_run ;;
    seed)
      read -r file json <<<"$rest"
      run_seeds+=("$file"$'\t'"$json")
      ;;
    enter) walk_in "$lineno" "$rest" no ;;
    continue) walk_in "$lineno" "$rest" yes ;;
    shot)
      shot_no=$((shot_no + 1))
      n="$(printf '%03d' "$shot_no")"
      labels[10#$n]="$rest"
      run_shots+=("$n")
      add "$lineno" "shot $work/shots/$n.png"
      ;;
    *) add "$lineno" "$line" ;;
  esac
done <"$walk"
finish_run

((shot_no)) || { echo "the walk takes no shots" >&2; exit 1; }
if [[ "$out" == - ]]; then
  echo "$shot_no shots, $run_no runs" >&2
  exit 0
fi
args=()
for ((i = 1; i <= shot_no; i++)); do
  n="$(printf '%03d' "$i")"
  args+=(-label "${labels[$i]//%/%%}" "$work/shots/$n.png")
done
montage -font "$font" -pointsize 14 -fill '#f0f0f0' -background '#262626' \
  "${args[@]}" -tile "${columns}x" -geometry "${tile}+6+6" "$out"
echo "$out: $shot_no shots, $run_no runs" >&2
