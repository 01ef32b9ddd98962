#!/usr/bin/env bash
# The font libraries are loaded when first needed: one that is missing or
# broken leaves the game running without texts, said in one warning, whoever
# asked for a face (the painter, the layout, a web page).
#
#   tests/desktop/missing_font_libraries.sh TOVALUNE_BIN ASSETS
set -uo pipefail
bin="$1" assets="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
# The title's help and its other apps' page: texts and a web page.
script=$'wait 8000\ntap help\nwait 500\nshot '"$work"$'/a.png\ntap pekeButton\ntap otherApps\nwait 300\nshot '"$work"$'/b.png\nquit\n'
echo 'int nothing_here;' >"$work/empty.c"
cc -shared -fPIC -o "$work/empty.so" "$work/empty.c" || exit 1
fails=0
# check NAME LIBRARY KIND WANT: the run with LIBRARY replaced by a file of KIND.
check() {
  local name=$1 lib=$2 kind=$3 want=$4
  rm -rf "$work/lib" "$work/docs" && mkdir "$work/lib" "$work/docs"
  if [[ $kind == junk ]]; then echo junk >"$work/lib/$lib"; else cp "$work/empty.so" "$work/lib/$lib"; fi
  printf '%s' "$script" | LD_LIBRARY_PATH="$work/lib" "$bin" --headless --assets "$assets" --documents "$work/docs" \
    --script - >/dev/null 2>"$work/err"
  local rc=$?
  if ((rc != 0)) || [[ $(wc -l <"$work/err") -ne 1 ]] || ! grep -q "^text: $want.*, texts are not drawn$" "$work/err"; then
    echo "$name ($kind): exit $rc, standard error says:" >&2
    cat "$work/err" >&2
    fails=1
  fi
}
for kind in junk empty; do
  check "no font library" libSDL2_ttf-2.0.so.0 $kind "cannot load the font library"
  check "no fontconfig" libfontconfig.so.1 $kind "cannot load fontconfig"
done
((fails)) && exit 1
echo "missing font libraries: one warning each, the game runs on"
