#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test: the native suite,
# then each further suite (sanitizers, fuzzing, Windows) that has a script here.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh xvfb xauth xdotool imagemagick  # the real-display test
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DGW_WERROR=ON
cmake --build build -j"$(nproc)"
QT_QPA_PLATFORM=offscreen ctest --test-dir build --output-on-failure -j"$(nproc)"

for suite in asan fuzz windows; do
  if [ -f "scripts/test-$suite.sh" ]; then
    echo "== $suite =="
    bash "scripts/test-$suite.sh"
  fi
done
