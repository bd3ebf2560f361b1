#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds Stakko and runs every test (no display needed).
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/tools/common.sh"
root=$(stakko_root)
stakko_install_packages
stakko_build

# Tests never touch the player's own settings or session.
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
stakko_scratch_xdg "$scratch"
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "${STAKKO_BUILD_DIR:-$root/build}" --output-on-failure -j "$(nproc)"
