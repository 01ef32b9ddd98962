#!/usr/bin/env bash
# The monkey's scripts replay: a few kept runs, each played again by the game
# binary from the same start files, end with the very same save files.
# usage: replay_check.sh MONKEY TOVALUNE ASSETS
set -euo pipefail
monkey=$1 tovalune=$2 assets=$3
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
"$monkey" --runs 9 --actions 200 --seed 101 --keep --out "$out" > "$out/log"
for run in "$out"/run-*; do
  seed=$(sed -n '1s/^# monkey run [0-9]*, seed \([0-9]*\),.*/\1/p' "$run/play.txt")
  mkdir "$run/replay"
  cp -r "$run/start/." "$run/replay"
  "$tovalune" --headless --assets "$assets" --seed "$seed" --documents "$run/replay" --script "$run/play.txt" \
    > /dev/null 2>&1
  if ! diff -r "$run/docs" "$run/replay"; then
    echo "$(basename "$run") (seed $seed) ends differently when replayed"
    exit 1
  fi
done
echo "$(ls -d "$out"/run-* | wc -l) runs replay to the same save files"
