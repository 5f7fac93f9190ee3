#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds Gridwinkle and starts the window.
# The build is the test command's own (the `default` preset, folder `build`), so
# neither command rebuilds what the other built.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
cmake --preset default >/dev/null
cmake --build --preset default -j"$(nproc)" --target gridwinkle
exec build/src/app/gridwinkle "$@"
