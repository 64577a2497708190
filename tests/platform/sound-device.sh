#!/usr/bin/env bash
# Runs the tests of the desktop's sound against a sound server of its own, whose one output, "headset",
# they pull out and plug in again. Run it with the test program.
set -euo pipefail

tests=$1
scratch=$(mktemp -d)
server=''
cleanup() {
    [[ -z $server ]] || kill "$server" 2>/dev/null || true
    rm -rf "$scratch"
}
trap cleanup EXIT

export HOME=$scratch XDG_RUNTIME_DIR=$scratch PULSE_SERVER=unix:$scratch/native
pulseaudio -n --daemonize=no --exit-idle-time=-1 --use-pid-file=no \
    -L "module-native-protocol-unix socket=$scratch/native auth-anonymous=1" \
    -L "module-null-sink sink_name=headset" 2>"$scratch/log" &
server=$!
for _ in {1..40}; do
    pactl info >/dev/null 2>&1 && break
    sleep 0.25
done
pactl info >/dev/null 2>&1 || { cat "$scratch/log" >&2; echo "The sound server did not start" >&2; exit 1; }
pactl set-default-sink headset
"$tests" --gtest_filter='DesktopAudioDeviceTest.*' 2>&1
# Last, as it ends the sound server and starts one in its place, which it ends itself.
ZINTARI_END_SOUND_SERVER=1 "$tests" --gtest_filter='DesktopAudioDeviceTest.MusicComesBackWhenTheSoundServerIsBack' 2>&1
