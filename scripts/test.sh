#!/usr/bin/env bash
# Builds everything and runs the test suite. BUILD_DIR (default build) is the
# build folder, CMAKE_ARGS extra arguments to cmake, JOBS the number of build
# and test jobs (default: one per core).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
build=${BUILD_DIR:-build}
jobs=${JOBS:-$(nproc)}  # build and test jobs: one per core unless told
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo ${CMAKE_ARGS:-}
cmake --build "$build" -j"$jobs"
ctest --test-dir "$build" --output-on-failure -j"$jobs"
