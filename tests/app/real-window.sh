#!/usr/bin/env bash
# Starts the real program in a real window and clicks through to the main menu. Run it under xvfb-run.
set -euo pipefail

scratch=$(mktemp -d)
unset QT_QPA_PLATFORM WAYLAND_DISPLAY
XDG_RUNTIME_DIR=$scratch QT_LOGGING_RULES='zintari.plugins.debug=true;zintari.renderer.info=true' "$1" --data-dir "$scratch" 2>"$scratch/log" &
app=$!
trap 'kill "$app"; wait "$app" || true; rm -rf "$scratch"' EXIT

# Clicks at a spot of the 540x960 window until a file holds a text.
click_until() {
    for _ in {1..60}; do
        if grep -qs "$4" "$scratch/$3"; then
            return
        fi
        xdotool mousemove --window "$window" "$1" "$2" click 1
        sleep 0.5
    done
    echo "Never saw $4 in $3"
    cat "$scratch/log"
    exit 1
}

# Where the driver, which lays the screens out the same way, finds the middle of a button.
centre_of() {
    printf 'show %s\nsettle\ntree\n' "$1" | "$driver" | grep -o "\"path\":\"$2\",\"rect\":\[[0-9,]*" |
        awk -F '[[,]' '{ print $3 + int($5 / 2), $4 + int($6 / 2) }'
}

driver=$2
window=$(timeout 60 xdotool search --sync --onlyvisible --name '^TALO Zintari$')
click_until $(centre_of PrivacyPolicyView CenterPanel/AcceptButton) preferences.ini AcceptedPrivacyPolicy=1
click_until $(centre_of LoginOptionsView CenterPanel/GuestButton) log '"\[home\]"'

# A virtual screen has OpenGL only on the processor, where the software renderer costs far less; and
# it is chosen without loading an OpenGL driver, which would cost as much again.
if ! grep -q "Drawing with the software renderer" "$scratch/log"; then
    echo "The program did not choose the software renderer"
    cat "$scratch/log"
    exit 1
fi
if grep -qE '_dri\.so|libGLX_mesa|libLLVM' "/proc/$app/maps"; then
    echo "The program loaded an OpenGL driver that it does not draw with"
    exit 1
fi
