#!/usr/bin/env bash
# Where the game keeps its saves without --documents: $XDG_DATA_HOME/tovalune,
# or $HOME/.local/share/tovalune where XDG_DATA_HOME is unset, empty or
# relative (never "/tovalune", never beside the working folder).
#   save_folder_check.sh TOVALUNE ASSETS
set -euo pipefail
bin=$1
assets=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
mkdir -p "$tmp/cwd"
printf 'wait 500\nquit\n' >"$tmp/play.txt"
cd "$tmp/cwd"

launch() {  # XDG_DATA_HOME value ("-" for unset), folder that must get the saves
  rm -rf "$tmp/home" "$tmp/xdg"
  mkdir -p "$tmp/home"
  if [ "$1" = "-" ]; then
    env -u XDG_DATA_HOME HOME="$tmp/home" "$bin" --headless --assets "$assets" --script "$tmp/play.txt" >/dev/null
  else
    env XDG_DATA_HOME="$1" HOME="$tmp/home" "$bin" --headless --assets "$assets" --script "$tmp/play.txt" >/dev/null
  fi
  if [ ! -f "$2/gameSelect" ]; then
    echo "XDG_DATA_HOME=\"$1\": no saves in $2" >&2
    exit 1
  fi
  if [ -n "$(ls -A "$tmp/cwd")" ]; then
    echo "XDG_DATA_HOME=\"$1\": the working folder got $(ls -A "$tmp/cwd")" >&2
    exit 1
  fi
}

launch "$tmp/xdg" "$tmp/xdg/tovalune"
launch - "$tmp/home/.local/share/tovalune"
launch "" "$tmp/home/.local/share/tovalune"
launch "share" "$tmp/home/.local/share/tovalune"
launch "./share" "$tmp/home/.local/share/tovalune"
echo "save folder: ok"
