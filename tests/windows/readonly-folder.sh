#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the file-rule tests that need a folder no one may write into: a read-only mount,
# since Wine cannot make one and permissions do not stop an administrator (or root).
# Usage: readonly-folder.sh WINDOWS_TESTS.exe EMULATOR...; exit status 77 when no mount can be made.
set -euo pipefail
tests=$1
shift
dir=$(mktemp -d)
trap 'umount "$dir" 2>/dev/null || true; rmdir "$dir"' EXIT
mount -t tmpfs -o ro,size=64k tmpfs "$dir" 2>/dev/null || { echo "no read-only mount here (needs root)"; exit 77; }
GW_READONLY_FOLDER="Z:${dir//\//\\}" "$@" "$tests" --gtest_filter='Rules/*FolderThatCannotBeWritten*'
