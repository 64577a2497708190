# Sourced by run.sh: a game server on this machine that lives for as long as an app uses it.
# Apps that run on one data folder share one server, which stops after the last of them.

# Runs the server until nobody holds users.lock. It lets go of the keeper's lock before that one, so
# that an app which starts meanwhile finds either a server or the way free to start one.
keep_server() {
    local program=$1 folder=$2 keeper=$3 server users
    "$program" --port 0 --data-dir "$folder" >"$folder/address" 2>"$folder/server.log" &
    server=$!
    exec {users}>"$folder/users.lock"
    flock --exclusive "$users"
    kill "$server" || true
    wait "$server" || true
    rm -f "$folder/address"
    flock --unlock "$keeper"
}

# Prints the address of the server with its data in that folder, once it listens. It is kept running
# until this shell, or the program that replaces it, has ended, in whatever way.
use_local_server() (
    local program=$1 folder=$2 users keeper line tries
    umask 077
    mkdir -p "$folder" && exec {users}>"$folder/users.lock" && flock --shared "$users" || return
    # In sessions of their own: closing one app's terminal must not take the server from another.
    setsid tail --pid=$$ --sleep-interval=0.1 --follow /dev/null &>/dev/null &
    exec {users}>&- {keeper}>"$folder/keeper.lock"

    if flock --nonblock "$keeper"; then
        rm -f "$folder/address" "$folder/server.log"
        setsid bash -c "$(declare -f keep_server)"'; keep_server "$@"' zintari-server-keeper \
            "$program" "$folder" "$keeper" &>/dev/null &
    fi

    for ((tries = 0; tries < 200; ++tries)); do
        if [[ -s $folder/address ]] && read -r line <"$folder/address"; then
            echo "${line#Listening on }"
            return
        fi
        [[ ! -s $folder/server.log ]] || break
        sleep 0.05
    done
    cat "$folder/server.log" >&2
    return 1
)

# Becomes the app in that build folder, with the local server unless another is set or none is needed.
run_app() {
    local programs=$1 data=${XDG_DATA_HOME:-$HOME/.local/share}/zintari previous='' argument address
    shift
    grep -qx 'ZINTARI_USES_LOCAL_SERVER:INTERNAL=ON' "$programs/CMakeCache.txt" || exec "$programs/zintari" "$@"

    for argument; do
        if [[ $previous == --data-dir ]]; then
            data=$argument
        else
            case $argument in
            --data-dir=*) data=${argument#*=} ;;
            --data-dir) data='' ;;
            # Any other argument names a server, asks for help or the version, or is refused.
            *) exec "$programs/zintari" "$@" ;;
            esac
        fi
        previous=$argument
    done
    [[ -n $data ]] || exec "$programs/zintari" "$@"

    if address=$(use_local_server "$programs/zintari-server" "$data/server"); then
        exec "$programs/zintari" --server "$address" "$@"
    fi
    echo "The local game server did not start, so you can only play as a guest." >&2
    exec "$programs/zintari" "$@"
}
