#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Remakes gridwinkle.ico, the Windows programs' icon, from the scalable icon: drawn at
# each size that Explorer and the taskbar ask for by the build's own icon renderer (the
# same as the Linux PNG icons), then put together by icotool, 256 pixels kept as PNG.
# Run after a native build with the window: bash packaging/windows/make-icon.sh [BUILD]
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build}
scripts/deps.sh icoutils
cmake --build "$build" --target gridwinkle-iconrender >&2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
small=()
for size in 16 20 24 32 40 48 64 256; do
  QT_QPA_PLATFORM=offscreen "$build/packaging/gridwinkle-iconrender" \
    packaging/icons/org.gridwinkle.Gridwinkle.svg "$tmp/$size.png" "$size"
  [ "$size" = 256 ] || small+=("$tmp/$size.png")
done
icotool -c -o packaging/windows/gridwinkle.ico "${small[@]}" -r "$tmp/256.png"
icotool -l packaging/windows/gridwinkle.ico
