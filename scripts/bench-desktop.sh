#!/usr/bin/env bash
# The desktop game side by side with a bare SDL2 program of our own drawing
# the same pictures (bench/desktop/bare.cpp), both in a window under a
# virtual X display, read by the same preloaded probe
# (bench/desktop/frame_probe.cpp). Figures:
#   - start-up to the first presented frame;
#   - CPU per frame on the title's first arrival and through the door's
#     scene change into the shop, with the frame intervals;
#   - tap to the new view on screen (each stage's first view and a side of
#     it, back and forth by real clicks);
#   - idle CPU on the title over 10 s, with an audio device (SDL's dummy one);
#   - peak memory over a playthrough of every built stage;
#   - with CALLGRIND=1, instructions per frame on the title and the door.
# Drawing runs on one render thread (llvmpipe with LP_NUM_THREADS=0).
#   BUILD_DIR build folder (default build); RUNS repeats (default 3);
#   CALLGRIND=1 adds the instruction counts (slow: several minutes); ONLY="taps
#   idle ..." runs only those parts (start frames taps idle memory callgrind);
#   STAGES="antique tavern building" the stages whose taps are measured;
#   KEEP=1 keeps the work folder.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BUILD_DIR:-build}
runs=${RUNS:-3}
bin="$build/desktop/tovalune"
bare="$build/bench/tovalune_bare"
probe="$(pwd)/$build/bench/frame_probe.so"
stats=bench/desktop/probe_stats.py
command -v Xvfb >/dev/null && command -v xdotool >/dev/null || scripts/setup.sh
if [ ! -x "$bin" ] || [ ! -x "$bare" ] || [ ! -f "$probe" ]; then
  cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build "$build" -j4 --target tovalune tovalune_bare frame_probe
fi
assets="$build/assets"
[ -d "$assets/img" ] || assets=assets
export LP_NUM_THREADS=0

tmp=$(mktemp -d)
xpid=""
apid=""
cleanup() {
  [ -n "$apid" ] && kill "$apid" 2>/dev/null || true
  [ -n "$xpid" ] && kill "$xpid" 2>/dev/null || true
  if [ -n "${KEEP:-}" ]; then echo "work folder: $tmp" >&2; else rm -rf "$tmp"; fi
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$tmp/display" 2>"$tmp/xvfb.log" &
xpid=$!
for _ in $(seq 100); do [ -s "$tmp/display" ] && break; sleep 0.05; done
[ -s "$tmp/display" ] || { echo "bench: Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(cat "$tmp/display")"

echo "load: $(uptime | sed 's/.*load average: //')"

# run NAME PROGRAM ARGS...: one probed run, its notes in $tmp/NAME.probe and
# what it printed in $tmp/NAME.out; with BG=1 in the background, its pid in apid.
# The launch's time goes with it: a start counts from there, the loading of
# the program's libraries too.
run() {
  local name=$1
  shift
  if [ -n "${BG:-}" ]; then
    PROBE_LAUNCHED=$EPOCHREALTIME PROBE_OUT="$tmp/$name.probe" LD_PRELOAD="$probe" "$@" >"$tmp/$name.out" 2>&1 &
    apid=$!
  else
    PROBE_LAUNCHED=$EPOCHREALTIME PROBE_OUT="$tmp/$name.probe" LD_PRELOAD="$probe" "$@" >"$tmp/$name.out" 2>&1
  fi
}
# game NAME [tovalune args...]: the game, its drawing in $tmp/NAME.log.
game() {
  local name=$1
  shift
  TOVALUNE_DRAW_LOG="$tmp/$name.log" run "$name" "$bin" --documents "$tmp/docs-$name" --seed 1 --assets "$assets" "$@"
}
# bare NAME LOG: the bare program drawing LOG.
bare() { run "$1" "$bare" "$2" --assets "$assets"; }
want() { [ -z "${ONLY:-}" ] || [[ " $ONLY " == *" $1 "* ]]; }
median() { sort -n | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }
field() { awk -v k="$1" '{for (i = 1; i < NF; ++i) if ($i == k) print $(i + 1)}'; }

# The first frame of a log, alone.
first_frame() { awk '{print} $1 == "f" {exit}' "$1"; }

printf 'wait 8000\ntap stageAntique\ntap door\nwait 4500\nquit\n' >"$tmp/door.txt"

if want start; then
echo
echo "start-up to the first presented frame (ms from the launch, median of $runs, each pair back to back; the game's first launch, which writes the save files, apart):"
BG=1 game start0 --play /dev/null; sleep 3; kill "$apid"; wait "$apid" 2>/dev/null || true; apid=""
first_frame "$tmp/start0.log" >"$tmp/first.log"
# As the machine's sound is (no card here: the game runs silent), then with
# SDL's dummy device, which opens: the game's sounds are loaded then.
sound() { if [ -n "$audio" ]; then SDL_AUDIODRIVER=$audio "$@"; else "$@"; fi; }
for audio in "" dummy; do
  for i in $(seq "$runs"); do
    rm -rf "$tmp/docs-start$audio$i"; cp -r "$tmp/docs-start0" "$tmp/docs-start$audio$i"
    PROBE_FRAMES=1 sound game "start$audio$i" || true
    $stats start "$tmp/start$audio$i.probe" >>"$tmp/start$audio-game"
    PROBE_FRAMES=1 sound bare "bstart$audio$i" "$tmp/first.log" || true
    $stats start "$tmp/bstart$audio$i.probe" >>"$tmp/start$audio-bare"
  done
  sg=$(median <"$tmp/start$audio-game"); sb=$(median <"$tmp/start$audio-bare")
  label="the machine's sound"
  [ -n "$audio" ] && label="SDL's dummy sound device"
  echo "  $label: game $sg, bare $sb: $(awk -v a="$sg" -v b="$sb" 'BEGIN {printf "%.2fx", a / b}')"
done

fi
if want frames; then
echo
echo "CPU per frame (ms; process, main thread; frame interval median and p95, ms), median of $runs runs:"
for i in $(seq "$runs"); do
  game "door$i" --play "$tmp/door.txt"
  bare "bdoor$i" "$tmp/door$i.log"
  for who in door bdoor; do
    $stats frames "$tmp/$who$i.probe" 0 7990 >>"$tmp/$who-title"
    $stats frames "$tmp/$who$i.probe" 8010 13000 >>"$tmp/$who-scene"
  done
done
for part in title scene; do
  label="the title's first arrival"
  [ "$part" = scene ] && label="the door's scene change"
  for who in door bdoor; do
    f="$tmp/$who-$part"
    eval "${who}_cpu=$(field cpu <"$f" | median) ${who}_main=$(field main <"$f" | median)"
    eval "${who}_p95=$(field p95 <"$f" | median) ${who}_med=$(field median <"$f" | median) ${who}_n=$(field frames <"$f" | median)"
  done
  echo "  $label: game $door_cpu ($door_main) over $door_n frames, intervals $door_med / $door_p95;" \
    "bare $bdoor_cpu ($bdoor_main), intervals $bdoor_med / $bdoor_p95:" \
    "$(awk -v a="$door_cpu" -v b="$bdoor_cpu" 'BEGIN {printf "%.2fx", a / b}')"
done

fi
if want taps; then
echo
echo "tap to the new view on screen (ms from the click's release to the next frame, and the process's CPU ms in that time; each stage's first view and a side, back and forth by real clicks):"
click_round() {  # PID X1 Y1 X2 Y2: clicks the side and back, 10 times
  local wid=""
  for _ in $(seq 100); do
    wid=$(xdotool search --pid "$1" 2>/dev/null | head -1) && [ -n "$wid" ] && break
    sleep 0.1
  done
  sleep 20  # through the title and the door, and the stage's entry
  for _ in $(seq 10); do
    xdotool mousemove --window "$wid" "$2" "$3" click 1
    sleep 0.7
    xdotool mousemove --window "$wid" "$4" "$5" click 1
    sleep 0.7
  done
  kill "$1" 2>/dev/null || true
}
# stage button, its first view's zone to a side (window pixels) and the back arrow there
for stage in "antique stageAntique 198 341 55 415" "tavern stageTavern 180 300 55 415" \
  "building stageAbandoned 170 450 50 475"; do
  read -r name button x1 y1 x2 y2 <<<"$stage"
  [ -z "${STAGES:-}" ] || [[ " $STAGES " == *" $name "* ]] || continue
  printf 'wait 8000\ntap %s\ntap door\nwait 4500\nwait 5100\n' "$button" >"$tmp/$name.txt"
  for i in $(seq "$runs"); do
    BG=1 game "taps-$name$i" --play "$tmp/$name.txt"
    click_round "$apid" "$x1" "$y1" "$x2" "$y2"; wait "$apid" 2>/dev/null || true; apid=""
    BG=1 bare "btaps-$name$i" "$tmp/taps-$name$i.log"
    click_round "$apid" "$x1" "$y1" "$x2" "$y2"; wait "$apid" 2>/dev/null || true; apid=""
    for who in taps btaps; do
      for clock in taps tapcpu; do
        read -r -a lat <<<"$($stats $clock "$tmp/$who-$name$i.probe")"
        echo "${lat[0]:-0}" >>"$tmp/$who-$name-$clock-first"
        printf '%s\n' "${lat[@]:1}" >>"$tmp/$who-$name-$clock-rest"
      done
    done
  done
  for part in first rest; do
    for clock in taps tapcpu; do
      g=$(median <"$tmp/taps-$name-$clock-$part"); b=$(median <"$tmp/btaps-$name-$clock-$part")
      eval "${clock}_g=$g ${clock}_b=$b ${clock}_r=$(awk -v a="$g" -v b="$b" 'BEGIN {printf "%.2fx", a / b}')"
    done
    label="first visit (median of $runs)"
    [ "$part" = rest ] && label="again (median of $((runs * 19)))"
    echo "  $name, $label: game $taps_g, bare $taps_b: $taps_r; CPU game $tapcpu_g, bare $tapcpu_b: $tapcpu_r"
  done
done

fi
if want idle; then
echo
echo "idle on the title with an audio device (SDL's dummy one), 10 s after 14 s to settle:"
SDL_AUDIODRIVER=dummy "$bin" --documents "$tmp/docs-idle" --seed 1 --assets "$assets" >"$tmp/idle.out" 2>&1 &
apid=$!
sleep 14
declare -A t0
for t in /proc/$apid/task/*; do t0[$t]=$(awk '{print $1}' "$t/schedstat"); done
sleep 10
total=0
for t in /proc/$apid/task/*; do
  n=$(awk '{print $1}' "$t/schedstat"); d=$((n - ${t0[$t]:-0})); total=$((total + d))
  [ "$d" -gt 100000 ] && echo "  thread $(cat "$t/comm"): $((d / 1000)) us"
done
echo "  in all $((total / 1000)) us of CPU in 10 s"
grep -q 'running silent' "$tmp/idle.out" && echo "  (no audio device opened: $(grep 'running silent' "$tmp/idle.out"))"
kill "$apid"; wait "$apid" 2>/dev/null || true; apid=""

fi
if want memory; then
echo
echo "peak memory over a playthrough (the shop to its clear, the tavern's and the building's walks), MiB:"
{
  for s in antique_clear tavern_walk concreate_walk; do grep -v -E '^(dump|sounds)' "tests/scripts/$s.txt"; done
  echo quit
} >"$tmp/play.txt"
game play --play "$tmp/play.txt"
bare bplay "$tmp/play.log"
pg=$($stats rss "$tmp/play.probe"); pb=$($stats rss "$tmp/bplay.probe")
echo "  game $pg (pictures within $(grep -o 'kTextureBudget = size_t{[0-9]*} << 20' desktop/include/desktop/painter.h | grep -o '{[0-9]*}' | tr -d '{}') MiB), bare $pb (keeps every picture): $(awk -v a="$pg" -v b="$pb" 'BEGIN {printf "%.2fx", a / b}')"

fi
if [ "${CALLGRIND:-0}" = 1 ] && want callgrind; then
  echo
  echo "instructions per frame under callgrind (all threads; title: frames of its first 8 s of game time; door: the frames after):"
  cg() {  # NAME PROGRAM ARGS...: total instructions of the run
    local name=$1
    shift
    PROBE_OUT="$tmp/$name.probe" LD_PRELOAD="$probe" valgrind --tool=callgrind --callgrind-out-file="$tmp/$name.cg" \
      "$@" >"$tmp/$name.out" 2>&1 || true
    sed -n 's/^summary: //p' "$tmp/$name.cg" | head -1
  }
  frames() { grep -c '^p' "$1"; }
  printf 'wait 8000\nquit\n' >"$tmp/title.txt"
  "$bin" --headless --documents "$tmp/docs-cg" --assets "$assets" --script /dev/null  # the first launch's saves
  g1=$(PROBE_FRAMES=1 cg cg1 "$bin" --documents "$tmp/docs-cg" --seed 1 --assets "$assets")
  gt=$(TOVALUNE_DRAW_LOG="$tmp/cgt.log" cg cgt "$bin" --documents "$tmp/docs-cg" --seed 1 --assets "$assets" --play "$tmp/title.txt")
  gd=$(TOVALUNE_DRAW_LOG="$tmp/cgd.log" cg cgd "$bin" --documents "$tmp/docs-cg" --seed 1 --assets "$assets" --play "$tmp/door.txt")
  first_frame "$tmp/cgt.log" >"$tmp/cg1.log"
  b1=$(cg bcg1 "$bare" "$tmp/cg1.log" --assets "$assets")
  bt=$(cg bcgt "$bare" "$tmp/cgt.log" --assets "$assets")
  bd=$(cg bcgd "$bare" "$tmp/cgd.log" --assets "$assets")
  ft=$(frames "$tmp/cgt.probe"); fd=$(frames "$tmp/cgd.probe")
  awk -v g1="$g1" -v gt="$gt" -v gd="$gd" -v b1="$b1" -v bt="$bt" -v bd="$bd" -v ft="$ft" -v fd="$fd" 'BEGIN {
    gT = (gt - g1) / (ft - 1); bT = (bt - b1) / (ft - 1); gD = (gd - gt) / (fd - ft); bD = (bd - bt) / (fd - ft)
    printf "  start-up to the first frame: game %.0f M, bare %.0f M: %.2fx\n", g1 / 1e6, b1 / 1e6, g1 / b1
    printf "  title (%d frames): game %.2f M, bare %.2f M: %.2fx\n", ft - 1, gT / 1e6, bT / 1e6, gT / bT
    printf "  door (%d frames): game %.2f M, bare %.2f M: %.2fx\n", fd - ft, gD / 1e6, bD / 1e6, gD / bD }'
fi
