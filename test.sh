#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test. Needs no display. Options go to CTest.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/setup.sh

install_missing_packages
build
exec ctest --preset release --parallel "$(nproc)" "$@"
