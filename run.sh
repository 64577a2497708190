#!/usr/bin/env bash
# Installs what is missing, builds, and opens the app. Options go to the app, except --build-only.
# Unless another game server is set, one runs on this machine for as long as the app does.
set -euo pipefail
caller=$PWD
cd "$(dirname "$0")"
source scripts/setup.sh
source scripts/local-server.sh

install_missing_packages
build
[[ ${1:-} != --build-only ]] || exit 0

programs=$PWD/build
cd "$caller"
run_app "$programs" "$@"
