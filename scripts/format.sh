#!/usr/bin/env bash
# Formats all C++ files; with --check it only reports those that are not formatted.
set -euo pipefail
cd "$(dirname "$0")/.."

options=(-i)
[[ ${1:-} != --check ]] || options=(--dry-run --Werror)
find src tests tools \( -name '*.cpp' -o -name '*.h' \) -print0 | xargs -0 -n 40 -P "$(nproc)" clang-format "${options[@]}"
