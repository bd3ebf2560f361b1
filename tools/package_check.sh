#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package and proves it on this machine: lintian finds no error or warning and
# nothing to say about the copyright file, which its checks of Debian's machine-readable format (run on a
# source package made around it) accept; the package depends on fonts-wine and recommends SDL
# (for pads) without depending on it; hardening-check passes on the program and each module; the
# desktop entry and the AppStream metainfo validate (strictly), `apt-get install` installs it,
# the installed /usr/games/stakko maps its window under Xvfb without
# Qt Network and, with no pad, without SDL, F1 opens the "Stakko Help" window reading the
# installed help pages, Check for Updates loads the installed network module; started with
# LANGUAGE=de it shows its menus, help and dialogs in German from the installed translation; and
# after `apt-get remove --purge` nothing of it is left.
# Needs root (apt-get). Usage: tools/package_check.sh [build folder] (default build-package/).
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/xsession.sh"
root=$(stakko_root)
build=${1:-$root/build-package}

[ "$(id -u)" -eq 0 ] || fail "run as root: the check installs and removes the package"
for tool in cpack lintian hardening-check dpkg-source desktop-file-validate appstreamcli dpkg-shlibdeps Xvfb xdotool xwininfo strace; do
    command -v "$tool" >/dev/null || fail "$tool is needed"
done
if dpkg-query -W -f='${Status}' stakko 2>/dev/null | grep -q 'install ok installed'; then
    fail "stakko is installed already; remove it first"
fi

echo "== build the package"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
    -DCMAKE_INSTALL_BINDIR=games -DBUILD_TESTING=OFF -DSTAKKO_BENCHMARKS=OFF ${STAKKO_CMAKE_ARGS:-} >/dev/null
cmake --build "$build" -j "$(nproc)" >/dev/null
# The version the build takes from the project's.
version=$(sed -n 's/^set(CPACK_PACKAGE_VERSION "\(.*\)")$/\1/p' "$build/CPackConfig.cmake")
[ -n "$version" ] || fail "no package version in $build/CPackConfig.cmake"
deb="$build/stakko_${version}_amd64.deb"
rm -f "$deb"
(cd "$build" && cpack -G DEB >/dev/null)
[ -f "$deb" ] || fail "cpack made no $deb"

echo "== lintian and the desktop validators"
lintian --tag-display-limit 0 --display-level '>=pedantic' "$deb" 2>/dev/null | tee "$build/lintian.txt"
! grep -q '^E:' "$build/lintian.txt" || fail "lintian reports errors"
! grep -q '^W:' "$build/lintian.txt" || fail "lintian reports warnings"
! grep -Eq '^[EWIP]: [^ ]+ [^ ]*copyright' "$build/lintian.txt" || fail "lintian finds fault with the copyright file"
stakko_scratch
# A failed check still removes the package it installed; the clean-up (of processes that may have
# ended already) leaves the result as it was.
installed=
trap 'set +e; [ -n "$installed" ] && apt-get remove --purge -y -qq stakko >/dev/null 2>&1; stakko_cleanup' EXIT
dpkg-deb -x "$deb" "$scratch/unpacked"
dpkg-deb -f "$deb" Depends | grep -Eq '(^|, )fonts-wine(,|$| )' || fail "the package does not depend on fonts-wine"
dpkg-deb -f "$deb" Recommends | grep -Eq '(^|, )qt6-translations-l10n(,|$| )' \
    || fail "the package does not recommend qt6-translations-l10n"
# SDL is for pads only: recommended, never a dependency.
dpkg-deb -f "$deb" Recommends | grep -Eq '(^|, )libsdl2-2\.0-0(,|$| )' || fail "the package does not recommend SDL"
! dpkg-deb -f "$deb" Depends | grep -q libsdl2 || fail "the package depends on SDL"
# lintian checks the machine-readable format only in a source package's debian/copyright: a
# source package that holds little more than the installed copyright file lets it.
source_dir="$scratch/source/stakko-$version"
mkdir -p "$source_dir/debian/source"
cp "$scratch/unpacked/usr/share/doc/stakko/copyright" "$source_dir/debian/copyright"
cp "$root/packaging/changelog" "$source_dir/debian/changelog"
echo "3.0 (native)" >"$source_dir/debian/source/format"
cat >"$source_dir/debian/control" <<EOF
Source: stakko
Maintainer: $(dpkg-deb -f "$deb" Maintainer)
Section: games
Priority: optional
Standards-Version: 4.6.2

Package: stakko
Architecture: any
Description: $(dpkg-deb -f "$deb" Description | head -n 1)
 The copyright file of the package, checked as a source package's.
EOF
(cd "$scratch/source" && dpkg-source -b "stakko-$version" >/dev/null) || fail "no source package around the copyright file"
lintian --tag-display-limit 0 --display-level '>=pedantic' "$scratch/source/stakko_$version.dsc" 2>/dev/null \
    | tee "$build/lintian-copyright.txt"
! grep -q '\[debian/copyright' "$build/lintian-copyright.txt" || fail "the copyright file is not machine-readable as lintian reads it"
desktop-file-validate "$scratch"/unpacked/usr/share/applications/*.desktop || fail "desktop entry"
appstreamcli validate --strict --no-net --explain "$scratch"/unpacked/usr/share/metainfo/*.metainfo.xml \
    || fail "AppStream metainfo"
# Everything the package holds that is not a folder: none of it may stay after removal.
dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print substr($6, 2)}' >"$scratch/files"
grep -q '^/usr/games/stakko$' "$scratch/files" || fail "the package has no /usr/games/stakko"
! grep -q '^/usr/bin/' "$scratch/files" || fail "the package has something in /usr/bin"
for module in stakko_sound stakko_network stakko_gamepad; do
    grep -q "^/usr/lib/.*stakko/lib$module\.so$" "$scratch/files" || fail "the package has no $module"
done
# The program and every module as packaged (stripped): stack protector, fortified calls, PIE,
# relocations read-only and bound at start. Control-flow protection is not asked: Debian 12's C
# start files carry no CET note, so no program linked here has one (hardening-check fails
# /usr/bin/ls on it). Its fortify verdict is "no" for a file whose every call of a fortifiable
# function is proved in bounds when compiled (a constant length within a known buffer) or has no
# size to check (a vector's data): the fortified headers then call the plain function, as the
# gamepad module's read, poll and memmove. That verdict alone is taken, and only when every file
# of the build was compiled with _FORTIFY_SOURCE and optimised.
echo "== hardening-check"
unfortified=$(grep '"command"' "$build/compile_commands.json" \
    | awk '!/-D_FORTIFY_SOURCE=[23] / || !/ -O[123s] /' | head -n 1)
[ -z "$unfortified" ] || fail "compiled without _FORTIFY_SOURCE or optimisation: $unfortified"
: >"$build/hardening.txt"
for file in "$scratch/unpacked/usr/games/stakko" "$scratch"/unpacked/usr/lib/*/stakko/*.so; do
    hardening-check --nocfprotection "$file" | tee -a "$build/hardening.txt" >"$scratch/hardening" || true
    cat "$scratch/hardening"
    ! grep ': no' "$scratch/hardening" | grep -v '(ignored)$' \
        | grep -vq 'Fortify Source functions: no, only unprotected functions found!$' \
        || fail "hardening-check finds $(basename "$file") unhardened"
done
for ts in "$root"/translations/stakko_*.ts; do
    qm=$(basename "$ts" .ts).qm
    grep -q "^/usr/share/stakko/translations/$qm\$" "$scratch/files" \
        || fail "the package has no translation $qm"
done
grep -q '^/usr/share/stakko/help/de/help\.css$' "$scratch/files" \
    || fail "the package has no style sheet beside the German help"

echo "== install"
export DEBIAN_FRONTEND=noninteractive
installed=yes
apt-get install -y -qq "$(realpath "$deb")" >/dev/null || fail "apt-get could not install it"
help_files=$(dpkg -L stakko | grep -i '/help/' | grep -vx '.*/help' || true)
[ -n "$help_files" ] || fail "the package installs no help pages"

echo "== run the installed game under Xvfb"
stakko_start_xvfb 1024x900x24 || fail "Xvfb did not start"
stakko_start /usr/games/stakko
game=$game_pid
window=$(stakko_wait_for_window Stakko 200) || fail "the installed game showed no window"
xwininfo -id "$window" | grep -q 'Map State: IsViewable' || fail "the window is not mapped"
# Qt Network comes only with the network module, on the first update check.
! grep -q libQt6Network "/proc/$game/maps" || fail "the game loaded Qt Network at start"
# SDL comes only with the gamepad module, once there is a pad.
! grep -q libSDL2 "/proc/$game/maps" || fail "the game loaded SDL with no pad"
# Which files the game opens from here on: the help it shows must come from the package.
strace -f -qq -p "$game" -e trace=open,openat -o "$scratch/opened" &
stakko_pids+=($!)
traced() { ! grep -q '^TracerPid:[[:space:]]*0$' "/proc/$game/status"; }
stakko_until 100 traced || fail "strace did not attach to the game"
xdotool windowfocus --sync "$window" key F1
help=$(stakko_wait_for_window "Stakko Help" 100) || fail "F1 opened no \"Stakko Help\" window"
read_help() { grep -F -f <(echo "$help_files") "$scratch/opened" | grep -v ENOENT | head -n 1; }
stakko_until 50 eval '[ -n "$(read_help)" ]' || fail "the help window did not read the installed help pages"
echo "window $window, help window $help reading $(read_help | grep -o '"[^"]*"' | head -n 1)"
# With no server to ask, the update check ends in its box, having loaded the installed module.
xdotool windowfocus --sync "$window" key alt+h
stakko_wait_for_window_count "$game" 3 || fail "the Help menu did not open"
xdotool key u
box=$(stakko_wait_for_new_window "$game" 150 "$window" "$help") || fail "Check for Updates showed no box"
module=$(grep -o '/usr/lib/[^ ]*/stakko/libstakko_network\.so' "/proc/$game/maps" | head -n 1 || true)
[ -n "$module" ] || fail "the update check did not load the installed network module"
echo "update check box $box, with $module"
kill -TERM "$game"
wait "$game" 2>/dev/null || true

echo "== run the installed game in German"
stakko_start env LANGUAGE=de /usr/games/stakko
game=$game_pid
window=$(stakko_wait_for_window Stakko 200) || fail "the game in German showed no window"
xdotool windowfocus --sync "$window" key F1
stakko_wait_for_window "Stakko-Hilfe" 100 >/dev/null || fail "F1 opened no \"Stakko-Hilfe\" window"
# The German menu: Alt+S opens "Spiel" (the English menus have no S), whose "Besten&liste..."
# opens the high scores, captioned in German.
xdotool windowfocus --sync "$window" key alt+s
stakko_wait_for_window_count "$game" 3 || fail "Alt+S opened no menu: the menu bar is not German"
xdotool key l
stakko_wait_for_window Bestenliste 100 >/dev/null \
    || fail "the German Game menu's Besten&liste... opened no \"Bestenliste\" window"
echo "German menu, help and high scores shown"
kill -TERM "$game"
wait "$game" 2>/dev/null || true

echo "== remove"
apt-get remove --purge -y -qq stakko >/dev/null || fail "apt-get could not remove it"
installed=
! dpkg-query -W -f='${Status}' stakko 2>/dev/null | grep -q 'installed' || fail "still installed"
left=$(while read -r f; do [ -e "$f" ] || [ -L "$f" ] && echo "$f"; done <"$scratch/files" || true)
[ -z "$left" ] || fail "left behind: $left"
for dir in /usr/share/doc/stakko /usr/lib/*/stakko /usr/lib/stakko /usr/share/stakko; do
    [ ! -e "$dir" ] || fail "left behind: $dir"
done
echo "PASS: $(basename "$deb") builds, validates, installs, runs and removes cleanly"
