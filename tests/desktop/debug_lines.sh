#!/usr/bin/env bash
# The game's debug lines on the title with every stage cleared, played
# headless: nothing on standard error unless TOVALUNE_DEBUG asks, and then
# each behind "debug: ".
#
#   tests/desktop/debug_lines.sh TOVALUNE_BIN ASSETS
set -uo pipefail
bin="$1" assets="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
run() {
  rm -rf "$work/docs" && mkdir "$work/docs"
  echo '{"game": 1, "antique_clear": 1, "tavern_clear": 1, "concreate_clear": 1}' >"$work/docs/gameSelect"
  printf 'wait 8000\nquit\n' | "$@" "$bin" --headless --assets "$assets" --documents "$work/docs" --script - \
    >/dev/null 2>"$work/err" || { echo "the run failed" >&2; cat "$work/err" >&2; exit 1; }
}
run env -u TOVALUNE_DEBUG -u TOVALUNE_TIMING
[[ -s "$work/err" ]] && { echo "unasked, standard error says:" >&2; cat "$work/err" >&2; exit 1; }
run env TOVALUNE_DEBUG=1
want=$'debug: antiqure\ndebug: tavern\ndebug: concreate'
[[ "$(cat "$work/err")" == "$want" ]] || { echo "asked, standard error says:" >&2; cat "$work/err" >&2; exit 1; }
echo "debug lines: none unasked, labelled when asked"
