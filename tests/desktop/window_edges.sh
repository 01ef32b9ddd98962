#!/usr/bin/env bash
# The window's edges, played on a display of its own (Xvfb):
#
#   tests/desktop/window_edges.sh TOVALUNE_BIN ASSETS CASE
#
#   no-display  without DISPLAY and WAYLAND_DISPLAY the window refuses to open
#               on a driver that shows nothing: one line, a failure status
#   destroyed   another program destroys the window (xdotool windowclose)
#   x-gone      the X server goes away
#   hung-up     the terminal hangs up (SIGHUP)
#
# In the last three the game is in the tavern's first view, whose record the
# title's door has not written yet: the game must end as a closed window does,
# writing it (the stage in progress), with one line and success.
set -uo pipefail
bin="$1" assets="$2" case="$3"
work="$(mktemp -d)"
xpid="" gpid=""
cleanup() {
  [[ -n "$gpid" ]] && kill -9 "$gpid" 2>/dev/null
  [[ -n "$xpid" ]] && kill "$xpid" 2>/dev/null && wait "$xpid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "$case: $*" >&2
  [[ -s "$work/err" ]] && sed 's/^/  stderr: /' "$work/err" >&2
  exit 1
}

if [[ "$case" == no-display ]]; then
  mkdir -m 700 "$work/run"
  env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER XDG_RUNTIME_DIR="$work/run" SDL_AUDIODRIVER=dummy \
    timeout 20 "$bin" --assets "$assets" --documents "$work/docs" 2>"$work/err" >/dev/null
  rc=$?
  ((rc == 124)) && fail "still running: the window opened where nobody sees it"
  ((rc != 0)) || fail "ended with success"
  [[ $(wc -l <"$work/err") -eq 1 ]] || fail "not one line"
  grep -q "^tovalune: no display .*--headless --script" "$work/err" || fail "the line says neither what nor how"
  echo "$case: refused with one line, status $rc"
  exit 0
fi

command -v Xvfb >/dev/null && command -v xdotool >/dev/null || { echo "no Xvfb or xdotool" >&2; exit 77; }
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xpid=$!
for _ in $(seq 100); do [[ -s "$work/display" ]] && break; sleep 0.1; done
[[ -s "$work/display" ]] || fail "Xvfb did not start"
export DISPLAY=":$(cat "$work/display")"

# Through the title's door into the tavern, as a player would on a first launch.
cat >"$work/play.txt" <<'EOF'
wait 7700
tap stageTavern
tap door
EOF
# Under the sanitizers the window's run leaks what D-Bus and the GL driver
# keep to the end (a plain close does too): their leaks are not the game's.
ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" SDL_AUDIODRIVER=dummy \
  "$bin" --assets "$assets" --documents "$work/docs" --play "$work/play.txt" >/dev/null 2>"$work/err" &
gpid=$!
# The door writes the chosen stage just before the tavern's first view is built.
for _ in $(seq 300); do grep -qs '"game": *2' "$work/docs/gameSelect" && break; sleep 0.1; done
grep -qs '"game": *2' "$work/docs/gameSelect" || fail "never went through the door"
sleep 1
grep -qs '"game_joutai": *1' "$work/docs/tavernData" && fail "the record was written before the test"

case "$case" in
  destroyed)
    wid="$(xdotool search --pid "$gpid" 2>/dev/null | head -1)"
    [[ -n "$wid" ]] || fail "no window"
    xdotool windowclose "$wid" ;;
  x-gone) kill "$xpid"; wait "$xpid" 2>/dev/null; xpid="" ;;
  hung-up) kill -HUP "$gpid" ;;
  *) fail "unknown case" ;;
esac
for _ in $(seq 100); do kill -0 "$gpid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$gpid" 2>/dev/null && fail "still running 10 s later"
wait "$gpid"
rc=$?
gpid=""
((rc == 0)) || fail "ended with status $rc"
grep -q "X Error" "$work/err" && fail "X ended it"
[[ $(grep -c "^tovalune: " "$work/err") -eq 1 ]] || fail "not one line of its own"
grep -q "^tovalune: .*as if .*closed" "$work/err" || fail "the line does not say what became of the game"
grep -qs '"game_joutai": *1' "$work/docs/tavernData" || fail "the tavern's record was not kept: $(cat "$work/docs/tavernData")"
echo "$case: ended with success, one line, the record kept"
