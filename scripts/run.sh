#!/usr/bin/env bash
# Installs what is missing, builds the game and plays it in a window.
# Extra arguments go to the game (e.g. --documents DIR, --seed N). BUILD_DIR,
# CMAKE_ARGS and JOBS as in scripts/test.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
build=${BUILD_DIR:-build}
jobs=${JOBS:-$(nproc)}  # build and test jobs: one per core unless told
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo ${CMAKE_ARGS:-} >/dev/null
cmake --build "$build" -j"$jobs" --target tovalune
# The game runs without its pictures and sounds (frames, silence), so a
# failed asset build does not stop it.
if ! cmake --build "$build" -j"$jobs" --target assets; then
  echo "run: the assets did not build; playing without them" >&2
fi
args=()
if [ -d "$build/assets/img" ] || [ -d "$build/assets/sound" ]; then
  args+=(--assets "$build/assets")
fi
exec "$build/desktop/tovalune" "${args[@]}" "$@"
