#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the whole test suite, window included, with AddressSanitizer and
# UndefinedBehaviorSanitizer (the "asan" preset, in build-asan) and runs it: any memory
# error, leak or undefined behaviour stops the test that met it, and the run fails.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
cmake --preset asan
cmake --build --preset asan
# The test preset runs the window's tests offscreen, with the sanitizers' options.
ctest --preset asan
