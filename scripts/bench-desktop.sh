#!/usr/bin/env bash
# Desktop figures under a virtual X display: time from launch to the first
# presented frame, and the CPU the game uses while the title screen idles.
#   BUILD_DIR  build folder (default build); RUNS start-up runs (default 5);
#   IDLE_S     idle seconds measured (default 10), after SETTLE_S (default 14)
#              seconds for the title's opening to finish.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BUILD_DIR:-build}
runs=${RUNS:-5}
idle=${IDLE_S:-10}
settle=${SETTLE_S:-14}
bin="$build/desktop/tovalune"
command -v Xvfb >/dev/null || scripts/setup.sh
if [ ! -x "$bin" ]; then
  cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build "$build" -j"$(nproc)" --target tovalune
fi
assets=()
[ -d "$build/assets/img" ] && assets=(--assets "$build/assets")

tmp=$(mktemp -d)
xpid=""
apid=""
cleanup() {
  [ -n "$apid" ] && kill "$apid" 2>/dev/null || true
  [ -n "$xpid" ] && kill "$xpid" 2>/dev/null || true
  rm -rf "$tmp"
}
trap cleanup EXIT

# Xvfb picks a free display and writes its number.
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$tmp/display" 2>"$tmp/xvfb.log" &
xpid=$!
for _ in $(seq 100); do [ -s "$tmp/display" ] && break; sleep 0.05; done
[ -s "$tmp/display" ] || { echo "bench: Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(cat "$tmp/display")"

launch() {  # $1: log file
  TOVALUNE_TIMING=1 "$bin" --documents "$tmp/docs" --seed 1 "${assets[@]}" >"$1" 2>&1 &
  apid=$!
}
wait_first_frame() {  # $1: log file; prints the in-process figure
  for _ in $(seq 400); do
    if grep -q "first frame presented" "$1"; then
      sed -n 's/.*first frame presented after \([0-9.]*\) ms.*/\1/p' "$1" | head -1
      return 0
    fi
    sleep 0.01
  done
  echo "bench: no frame after 4 s" >&2
  cat "$1" >&2
  return 1
}

echo "start-up to the first presented frame ($runs runs, ms):"
rm -rf "$tmp/docs"
for i in $(seq "$runs"); do
  t0=$(date +%s%N)
  launch "$tmp/run$i.log"
  inproc=$(wait_first_frame "$tmp/run$i.log")
  t1=$(date +%s%N)
  kill "$apid"; wait "$apid" 2>/dev/null || true; apid=""
  printf '  run %d: %s in the process, %d seen from outside%s\n' "$i" "$inproc" $(((t1 - t0) / 1000000)) \
    "$([ "$i" = 1 ] && echo ' (first launch: save files written)')"
done

echo "idle CPU on the title screen (${settle} s to settle, then ${idle} s):"
launch "$tmp/idle.log"
wait_first_frame "$tmp/idle.log" >/dev/null
sleep "$settle"
hz=$(getconf CLK_TCK)
read -r u0 s0 < <(awk '{print $14, $15}' "/proc/$apid/stat")
sleep "$idle"
read -r u1 s1 < <(awk '{print $14, $15}' "/proc/$apid/stat")
ticks=$(((u1 - u0) + (s1 - s0)))
awk -v t="$ticks" -v hz="$hz" -v s="$idle" 'BEGIN {
  printf "  %.2f s of CPU in %d s: %.2f%% of one core\n", t / hz, s, 100 * t / hz / s }'
kill "$apid"; wait "$apid" 2>/dev/null || true; apid=""
