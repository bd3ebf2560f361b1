#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds Stakko and starts it.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/tools/common.sh"
root=$(stakko_root)
stakko_install_packages
stakko_build
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "No display here: run it under Xvfb with 'xvfb-run -a -s \"-screen 0 1024x900x24\" ${STAKKO_BUILD_DIR:-$root/build}/src/stakko'."
    exit 0
fi
exec "${STAKKO_BUILD_DIR:-$root/build}/src/stakko"
