#!/usr/bin/env bash
# Installs what is missing, builds, and opens the app. Options go to the app, except --build-only.
set -euo pipefail
caller=$PWD
cd "$(dirname "$0")"
source scripts/setup.sh

install_missing_packages
build
[[ ${1:-} != --build-only ]] || exit 0

programs=$PWD/build
cd "$caller"
exec "$programs/zintari" "$@"
