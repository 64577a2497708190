#!/usr/bin/env bash
# Installs the app into a scratch prefix and starts it as its desktop entry does, in a real window, for a
# player with a new home folder. The player registers by clicks and quits; no server may be left behind,
# also when the app is killed. Run it under xvfb-run, with the build folder and the driver.
set -euo pipefail

build=$1
driver=$2
source "$(dirname "$0")/scratch-install.sh"
data=$HOME/.local/share/zintari
app=''
cleanup() {
    [[ -z $app ]] || kill -9 "$app" 2>/dev/null || true
    pkill -9 -f "^$prefix/" 2>/dev/null || true
    rm -rf "$scratch"
}
trap cleanup EXIT

install_app
entry=$prefix/share/applications/zintari.desktop
command=$(sed -n 's/^Exec=//p' "$entry")
export PATH=$prefix/bin:$PATH

servers() { pgrep -f "^$prefix/bin/zintari-server" || true; }

# The server goes within five seconds of the app.
expect_no_server() {
    for _ in {1..20}; do
        [[ -n $(servers) ]] || return 0
        sleep 0.25
    done
    fail "A server was left running after $1"
}

start_app() {
    QT_LOGGING_RULES=zintari.app.info=true $command 2>"$scratch/log" &
    app=$!
    window=$(timeout 60 xdotool search --sync --onlyvisible --name '^TALO Zintari$' | head -n 1)
}

# Where the driver, which lays the screens out the same way, finds the middle of an item after those
# commands.
locate() {
    printf '%s\nsettle\ntree\n' "$1" | "$driver" | grep -o "\"path\":\"$2\",\"rect\":\[[0-9,]*" |
        awk -F '[[,]' '{ print $3 + int($5 / 2), $4 + int($6 / 2) }'
}
centre_of() { locate "show $1" "$2"; }

click() {
    xdotool mousemove --window "$window" "$1" "$2" click 1
    sleep 0.3
}

# Clicks at a spot of the 540x960 window until a file holds a text.
click_until() {
    for _ in {1..60}; do
        if grep -qs "$4" "$3"; then
            return
        fi
        click "$1" "$2"
        sleep 0.2
    done
    fail "Never saw $4 in $3"
}

type_line() {
    xdotool type --delay 20 "$1"
    xdotool key Return
    sleep 0.3
}

start_app
[[ -n $(servers) ]] || fail "The app started no server of its own"

click_until $(centre_of PrivacyPolicyView CenterPanel/AcceptButton) "$data/preferences.ini" AcceptedPrivacyPolicy=1
sleep 1
click $(centre_of LoginOptionsView CenterPanel/EmailButton)
sleep 1
click $(centre_of EmailRegisterView CenterPanel/UsernameField)
for text in "Oma Truus" truus@example.org geheim123 geheim123; do
    type_line "$text"
done
for _ in {1..40}; do
    grep -qs '^UserID=[1-9]' "$data/preferences.ini" && break
    sleep 0.25
done
grep -qs '^UserID=[1-9]' "$data/preferences.ini" || fail "The player was not registered"
grep -qs "Oma Truus" "$data"/server/zintari.sqlite* || fail "The app's own server does not hold the player"

# Only the app has the key to its own server; and a server that dies is started again on its port.
server=$(servers)
port=$(ss -Hltnp | grep "pid=$server," | grep -o '127\.0\.0\.1:[0-9]*' | cut -d: -f2)
asked() { curl -s -o /dev/null -w '%{http_code}' -X POST -d json=%7B%7D "http://127.0.0.1:$port/api/user/login"; }
[[ $(asked) == 403 ]] || fail "The app's own server answered a request without its key"
kill -9 "$server"
for _ in {1..40}; do
    [[ -n $(servers) && $(servers) != "$server" && $(asked) == 403 ]] && break
    sleep 0.25
done
[[ $(asked) == 403 ]] || fail "The server was not started again on its port after it died"
grep -q 'The game server was ended by signal 9' "$scratch/log" || fail "The app did not log why its server ended"

# A second start from the menu brings the running app's window to the front, and ends.
timeout 20 $command 2>"$scratch/second" || fail "The second start did not end well: $(cat "$scratch/second")"
grep -q 'Shown again at a second start' "$scratch/log" || fail "The second start did not show the running app"
[[ $(xdotool getwindowfocus) == "$window" ]] || fail "The running app's window did not get the focus"

sleep 1
click $(centre_of OptionalInfoView CenterPanel/SkipButton)
sleep 1
xdotool key --window "$window" Escape
sleep 1
# The quit question's "Ja".
click $(locate $'settle\nkey back' ButtonsPanel/ConfirmButton)
for _ in {1..40}; do
    kill -0 "$app" 2>/dev/null || break
    sleep 0.25
done
kill -0 "$app" 2>/dev/null && fail "The app did not quit"
wait "$app" || fail "The app quit with an error"
app=''
sleep 0.5
[[ -z $(servers) ]] || fail "A server was left running after a quit"

# Killed, the app takes its server along, and the next start takes the folder over.
start_app
[[ -n $(servers) ]] || fail "The app started no server the second time"
kill -9 "$app"
wait "$app" 2>/dev/null || true
app=''
expect_no_server "kill -9"
start_app
[[ -n $(servers) ]] || fail "After a kill the app did not start again with a server"

# Logging out of the desktop closes the app as a quit does.
kill -HUP "$app"
wait "$app" || fail "The app ended with an error on SIGHUP"
app=''
expect_no_server SIGHUP
echo "The installed app registered a player and left no server behind"
