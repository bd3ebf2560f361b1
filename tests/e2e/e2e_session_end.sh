#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# End-to-end: a player presses Space until the game ends and the name dialog of a game that
# entered the top ten opens, then types "Kim"; the session ends (SIGTERM) while the dialog is
# still open. The Spaces that reach the dialog as it opens type nothing, the game is entered with
# the name typed so far, saved, and the program ends with 0. Each step waits for the state it
# needs: the dialog, its caret (it takes keys from then on), each letter on screen.
# Usage: e2e_session_end.sh path/to/stakko. Exits 77 (skipped) when a tool is missing.
set -uo pipefail
game=${1:?usage: e2e_session_end.sh path/to/stakko}
source "$(dirname "${BASH_SOURCE[0]}")/../../tools/xsession.sh"
stakko_skip_without Xvfb xdotool xwininfo iconv import convert

stakko_scratch
stakko_start_xvfb 1024x900x24 || fail "Xvfb did not start"

stakko_start_game "$game" || fail "the window did not appear"
xdotool windowfocus --sync "$window" key F2

# Hard drops in one column fill the well quickly; every drop scores, so the game enters the
# empty table and the name dialog opens. The player keeps pressing Space at a steady pace until
# it shows.
dialog=
for _ in $(seq 300); do
    dialog=$(stakko_wait_for_new_window "$game_pid" 1 "$window") && break
    xdotool key space
done
[ -n "$dialog" ] || fail "the name dialog did not open"
stakko_window_geometry "$dialog"
[ "$width" -eq 381 ] || fail "a window $width pixels wide opened instead of the name dialog"

# Inside the edit (269 x 21 at 105,40 of the dialog, within its frame), the caret is the one
# column of ink taller than half the line; letters are shorter.
text_area="260x19+$((left + 106))+$((top + 41))"
caret_column() {
    import -window root -crop "$text_area" +repage "$scratch/edit.png"
    convert "$scratch/edit.png" -colorspace Gray -negate -threshold 50% -scale "260x1!" -depth 16 \
        txt:- | sed -n 's/^\([0-9]*\),0: (\([0-9]*\),.*/\1 \2/p' \
        | awk '$2 >= 32768 {x = $1} END {if (x != "") print x}'
}
# Sets caret to the caret's column once it stands beyond column $1 (it blinks: the wait catches
# it lit).
caret_beyond() {
    local x
    x=$(caret_column)
    [ -n "$x" ] && [ "$x" -gt "$1" ] && caret=$x
}

# The caret shows once the dialog takes keys; until then the edit is read-only and shows none.
stakko_until 50 caret_beyond -1 || fail "the name dialog shows no caret"
# Each letter moves it on.
for letter in K i m; do
    xdotool type "$letter"
    stakko_until 50 caret_beyond "$caret" || fail "\"$letter\" did not show in the name"
done

kill -TERM "$game_pid"
stakko_until 100 stakko_ended "$game_pid" || fail "the program did not end on SIGTERM"
wait "$game_pid"
status=$?
[ "$status" -eq 0 ] || fail "the program returned $status"
stored=$(stakko_settings_text)
grep -qx '"Name0"="Kim"' <<<"$stored" || fail "the entry is not in the settings file: $(grep '"Name0"' <<<"$stored")"
grep -q '^"Score0"=' <<<"$stored" || fail "no score stored"
echo "PASS"
