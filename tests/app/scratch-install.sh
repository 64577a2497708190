# Sourced by the tests that start the installed app: a new home folder for a new player in a scratch
# folder, `install_app`, which installs the build into a prefix there, and `fail`, which says why and
# shows the app's log. The caller sets `build` and traps its own clean-up, which removes "$scratch".
scratch=$(mktemp -d)
prefix=$scratch/prefix
export HOME=$scratch/home XDG_RUNTIME_DIR=$scratch/run
unset XDG_DATA_HOME XDG_CONFIG_HOME QT_QPA_PLATFORM WAYLAND_DISPLAY
mkdir -p "$HOME" && mkdir -m 700 "$XDG_RUNTIME_DIR"

fail() {
    echo "$1"
    cat "$scratch/log" 2>/dev/null || true
    exit 1
}

install_app() { cmake --install "$build" --prefix "$prefix" >/dev/null; }
