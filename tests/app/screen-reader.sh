#!/usr/bin/env bash
# Starts the installed app as a desktop with accessibility turned on does, and reads its window over the
# accessibility bus as a screen reader does: the privacy screen's OK is there as a button with a press,
# and pressing it goes on to the sign-in choices. Run it under xvfb-run, with the build folder.
set -euo pipefail

build=$1
if [[ -z ${DBUS_SESSION_BUS_ADDRESS:-} ]]; then
    exec dbus-run-session -- "$0" "$@"
fi
source "$(dirname "$0")/scratch-install.sh"
app='' launcher=''
cleanup() {
    [[ -z $app ]] || kill -9 "$app" 2>/dev/null || true
    [[ -z $launcher ]] || kill "$launcher" 2>/dev/null || true
    rm -rf "$scratch"
}
trap cleanup EXIT

install_app
/usr/libexec/at-spi-bus-launcher --launch-immediately 2>/dev/null &
launcher=$!
for _ in {1..40}; do
    gdbus call --session -d org.a11y.Bus -o /org/a11y/bus -m org.a11y.Bus.GetAddress >/dev/null 2>&1 && break
    sleep 0.25
done
gdbus call --session -d org.a11y.Bus -o /org/a11y/bus -m org.freedesktop.DBus.Properties.Set \
    org.a11y.Status IsEnabled '<true>' >/dev/null
bus=$(gdbus call --session -d org.a11y.Bus -o /org/a11y/bus -m org.a11y.Bus.GetAddress | cut -d"'" -f2)

"$prefix/bin/zintari" 2>"$scratch/log" &
app=$!
timeout 60 xdotool search --sync --onlyvisible --name '^TALO Zintari$' >/dev/null
sleep 2

a11y() { busctl --address="$bus" "$@"; }
# The app's own name on the bus: the one that the registry lists.
owner=$(a11y call org.a11y.atspi.Registry /org/a11y/atspi/accessible/root org.a11y.atspi.Accessible GetChildren |
    grep -o '":[0-9.]*"' | head -n 1 | tr -d '"')
[[ -n $owner ]] || fail "The app is not on the accessibility bus"
children() { a11y call "$owner" "$1" org.a11y.atspi.Accessible GetChildren | grep -o '"/org/a11y/atspi/accessible/[0-9a-z]*"' | tr -d '"' || true; }
name() { a11y get-property "$owner" "$1" org.a11y.atspi.Accessible Name | cut -d'"' -f2; }
role() { a11y call "$owner" "$1" org.a11y.atspi.Accessible GetRoleName | cut -d'"' -f2; }
showing() { # The SHOWING bit of the first word of the state set.
    local word
    word=$(a11y call "$owner" "$1" org.a11y.atspi.Accessible GetState | awk '{ print $3 }')
    (((word >> 25) & 1))
}
# Every shown button as "path name", depth first.
buttons() {
    local node=$1 child
    if [[ $(role "$node") == "push button" ]] && showing "$node"; then
        echo "$node $(name "$node")"
    fi
    for child in $(children "$node"); do
        buttons "$child"
    done
}

windows=$(children /org/a11y/atspi/accessible/root)
[[ -n $windows ]] || fail "The app is on the accessibility bus, but without its window"
# The screen comes in after the window shows, later on a slow build.
ok=''
for _ in {1..20}; do
    ok=$(buttons /org/a11y/atspi/accessible/root | awk '$2 == "OK" { print $1 }' | head -n 1)
    [[ -z $ok ]] || break
    sleep 0.5
done
[[ -n $ok ]] || fail "The privacy screen's OK is not among the window's buttons: $(buttons /org/a11y/atspi/accessible/root)"
a11y call "$owner" "$ok" org.a11y.atspi.Action GetActions | grep -q '"Press"' || fail "The OK has no press action"
a11y call "$owner" "$ok" org.a11y.atspi.Action DoAction i 0 >/dev/null
for _ in {1..20}; do
    buttons /org/a11y/atspi/accessible/root | grep -q ' Speel als gast$' && break
    sleep 0.5
done
buttons /org/a11y/atspi/accessible/root | grep -q ' Speel als gast$' ||
    fail "Pressing OK over the bus did not lead to the sign-in choices: $(buttons /org/a11y/atspi/accessible/root)"
echo "A screen reader reads the installed app's window and presses its OK"
