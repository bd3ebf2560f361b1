#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# End-to-end: Help > Check for Updates against a hostile web server of our own (hostile_server.py),
# under Xvfb. The game (update_game: the real window, application object and shutdown, pointed at
# the local server) gets a reply of 300 MB, then an endless chunked one: each ends in the failure
# box, with the rest of the reply never read; the figures (time to the box, peak memory, longest
# pause of the event loop) are printed. Then SIGTERM while a check still waits (a reply that
# trickles in) ends the game within a second, saving its settings on the way out, and so does
# SIGTERM during a name lookup that never gets an answer. The check also goes through a local
# tinyproxy as the desktop's proxy, for http:// and for https:// to a server whose certificate is
# trusted as the system's.
# Usage: e2e_update_check.sh path/to/stakko. The update game is $STAKKO_UPDATE_GAME (CTest sets
# it). Exits 77 (skipped) when a tool is missing.
set -uo pipefail
game=${1:?usage: e2e_update_check.sh path/to/stakko}
here=$(dirname "${BASH_SOURCE[0]}")
update_game=${STAKKO_UPDATE_GAME:-$(dirname "$game")/../tests/update_game}
source "$here/../../tools/xsession.sh"
stakko_skip_without Xvfb xdotool xwininfo python3 iconv
[ -x "$update_game" ] || { echo "skipped: no update game at $update_game"; exit 77; }

stakko_scratch
# Waits up to $2 tenths of a second for a line matching $1 in the file $3.
wait_for_line() { stakko_until "$2" grep -q "$1" "$3" 2>/dev/null; }

python3 "$here/hostile_server.py" "$scratch/port" "$scratch/server.log" &
stakko_pids+=($!)
stakko_until 50 test -f "$scratch/port"
port=$(cat "$scratch/port") || fail "the server did not start"
: >"$scratch/server.log"
stakko_start_xvfb 1024x900x24 || fail "Xvfb did not start"

for path in /big /endless; do
    : >"$scratch/game.log"
    stakko_start "$update_game" "http://127.0.0.1:$port$path"
    pid=$game_pid
    wait_for_line '^box ' 300 "$scratch/game.log" || fail "$path: no box"
    grep -qx 'box No connection could be established.' "$scratch/game.log" \
        || fail "$path: not the failure box"
    wait_for_line "^ended $path after" 100 "$scratch/server.log" \
        || fail "$path: the server is still sending"
    sent=$(sed -n "s|^ended $path after \([0-9]*\) bytes|\1|p" "$scratch/server.log" | tail -n 1)
    [ "$sent" -lt 30000000 ] || fail "$path: $sent bytes were taken"
    peak=$(awk '/^VmHWM:/ {print $2}' "/proc/$pid/status")
    # The box is the game's window that is not the 589-pixel main window.
    box=
    for id in $(xdotool search --onlyvisible --pid "$pid" 2>/dev/null); do
        [ "$(xwininfo -id "$id" | awk '/Width:/ {print $2}')" != 589 ] && box=$id
    done
    [ -n "$box" ] || fail "$path: the box is not on screen"
    xdotool windowfocus --sync "$box" key Return
    kill -TERM "$pid"
    stakko_until 100 stakko_ended "$pid" || fail "$path: the game did not end on SIGTERM"
    wait "$pid"
    status=$?
    [ "$status" -eq 0 ] || fail "$path: the game returned $status"
    echo "$path: the server sent $sent bytes before the game stopped reading;" \
        "$(grep '^box shown' "$scratch/game.log" | sed 's/^box shown/failure box/');" \
        "peak memory $peak KiB while the box showed;" \
        "$(grep '^longest pause' "$scratch/game.log") of the event loop during the check"
done

# Sends SIGTERM to the game $1 and waits up to 30 s for it to end, then for $2 (the process this
# script started: the game, or the sandbox around it) and its status. The game must have ended
# with status 0 within a second, its settings saved on the way out. $3 says during what.
end_by_sigterm() {
    local start took status
    start=$(date +%s%N)
    kill -TERM "$1"
    while kill -0 "$1" 2>/dev/null && [ $(($(date +%s%N) - start)) -lt 30000000000 ]; do
        sleep 0.02
    done
    took=$((($(date +%s%N) - start) / 1000000))
    kill -0 "$1" 2>/dev/null && fail "the game did not end on SIGTERM during $3"
    wait "$2"
    status=$?
    [ "$status" -eq 0 ] || fail "the game returned $status after SIGTERM during $3"
    echo "SIGTERM during $3: the game ended after $took ms"
    [ "$took" -lt 1000 ] || fail "the game took $took ms to end during $3"
    stakko_settings_text | grep -q '^"Large"=dword:00000002' \
        || fail "the settings were not saved on the way out during $3"
}

# A check that waits (the reply trickles in): SIGTERM ends the game within a second, and the
# save on the way out writes the settings file again (removed meanwhile).
: >"$scratch/game.log"
stakko_start "$update_game" "http://127.0.0.1:$port/trickle"
pid=$game_pid
wait_for_line '^request /trickle' 100 "$scratch/server.log" || fail "the check did not start"
settings=$XDG_CONFIG_HOME/Venmoor/Stakko.reg
[ -f "$settings" ] || fail "no settings file after the start"
rm "$settings"
grep -q '^box ' "$scratch/game.log" && fail "the waiting check ended by itself"
end_by_sigterm "$pid" "$pid" "a check"

# Through the desktop's proxy (http_proxy, https_proxy): Debian's tinyproxy on a port of its own.
# http:// goes through it as a forwarded request (the server sees tinyproxy's Via header); https://
# to a TLS copy of the server goes through its tunnel (CONNECT). The TLS server's certificate, made
# here by openssl, is trusted as the system's own: the game runs in a bwrap sandbox whose
# /etc/ssl/certs holds only that certificate (hashed by openssl rehash); outside it the same check
# fails. Each ends in the update question (line 12 of /version.dat is 9.99).
# Runs the update game with --close-box and prints the first line of the box it showed.
check_box() { QT_QPA_PLATFORM=offscreen "$@" --close-box 2>/dev/null | sed -n '/^box shown after/d; s/^box //p'; }
update_question="An update is available. Would you like to download it?"
if command -v tinyproxy >/dev/null && command -v openssl >/dev/null; then
    proxy_port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
    printf 'Port %s\nListen 127.0.0.1\nTimeout 60\nMaxClients 10\nAllow 127.0.0.1\nLogLevel Info\n' \
        "$proxy_port" >"$scratch/tinyproxy.conf"
    [ "$(id -u)" -eq 0 ] && printf 'User nobody\nGroup nogroup\n' >>"$scratch/tinyproxy.conf"
    tinyproxy -d -c "$scratch/tinyproxy.conf" >"$scratch/tinyproxy.log" 2>&1 &
    stakko_pids+=($!)
    wait_for_line 'listening on fd' 50 "$scratch/tinyproxy.log" || fail "tinyproxy did not start"
    proxy="http://127.0.0.1:$proxy_port"

    : >"$scratch/server.log"
    box=$(http_proxy=$proxy check_box "$update_game" "http://127.0.0.1:$port/version.dat")
    [ "$box" = "$update_question" ] || fail "through the proxy: '$box', not the update question"
    grep -q '^via .*tinyproxy' "$scratch/server.log" || fail "the request did not come through the proxy"
    echo "http:// through tinyproxy: $box"

    openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 2 \
        -subj /CN=127.0.0.1 -addext subjectAltName=IP:127.0.0.1 \
        -keyout "$scratch/key.pem" -out "$scratch/cert.pem" 2>/dev/null || fail "openssl made no certificate"
    mkdir "$scratch/certs"
    cp "$scratch/cert.pem" "$scratch/certs/stakko-test.pem"
    openssl rehash "$scratch/certs" || fail "openssl could not hash the certificate"
    python3 "$here/hostile_server.py" "$scratch/tls_port" "$scratch/tls.log" \
        "$scratch/cert.pem" "$scratch/key.pem" &
    stakko_pids+=($!)
    stakko_until 50 test -f "$scratch/tls_port"
    tls_url="https://127.0.0.1:$(cat "$scratch/tls_port")/version.dat"
    box=$(https_proxy=$proxy check_box "$update_game" "$tls_url")
    [ "$box" = "No connection could be established." ] \
        || fail "https:// with an untrusted certificate: '$box', not the failure box"
    if bwrap --dev-bind / / --ro-bind "$scratch/certs" /etc/ssl/certs true 2>/dev/null; then
        : >"$scratch/tinyproxy.log"
        box=$(https_proxy=$proxy check_box bwrap --dev-bind / / --ro-bind "$scratch/certs" \
            /etc/ssl/certs "$update_game" "$tls_url")
        [ "$box" = "$update_question" ] || fail "https:// through the proxy: '$box', not the update question"
        grep -q 'CONNECT' "$scratch/tinyproxy.log" || fail "https:// did not go through the proxy's tunnel"
        echo "https:// through tinyproxy's tunnel, the certificate trusted: $box"
    else
        echo "skipped: https:// with a trusted certificate (bwrap cannot run here)"
    fi
else
    echo "skipped: the proxy and https:// (no tinyproxy or openssl)"
fi

# SIGTERM during a name lookup that gets no answer, which the resolver would go on trying for many
# seconds: in a bwrap sandbox with a network of its own, whose resolv.conf names silent_dns.py
# there. The game ends within a second of the signal, its settings saved.
if ! command -v bwrap >/dev/null || ! bwrap --dev-bind / / --unshare-net true 2>/dev/null; then
    echo "skipped: SIGTERM during a lookup (bwrap cannot make a network of its own here)"
    echo "PASS"
    exit 0
fi
printf 'nameserver 127.0.0.1\noptions timeout:5 attempts:3\n' >"$scratch/resolv.conf"
: >"$scratch/game.log"
rm -f "$settings"
QT_QPA_PLATFORM=offscreen stakko_start bwrap --dev-bind / / --unshare-net \
    --ro-bind "$scratch/resolv.conf" /etc/resolv.conf \
    sh -c 'python3 "$1" "$2" & until [ -e "$2.ready" ]; do sleep 0.05; done
        echo $$ >"$3"; exec "$4" "$5"' \
    sh "$here/silent_dns.py" "$scratch/dns.log" "$scratch/lookup.pid" "$update_game" \
    "http://updates.stakko.test/version.dat"
sandbox=$game_pid
wait_for_line '^query' 100 "$scratch/dns.log" || fail "the lookup did not start"
pid=$(cat "$scratch/lookup.pid")
grep -q '^box ' "$scratch/game.log" && fail "the lookup ended by itself"
end_by_sigterm "$pid" "$sandbox" "a lookup that gets no answer"
echo "PASS"
