#!/usr/bin/env bash
# Runs qmllint (qml), clang-tidy (cpp) or both over src/, against a finished build of the debug preset.
# clang-tidy is Debian's package of that name.
set -euo pipefail
cd "$(dirname "$0")/.."
build=$PWD/build-debug
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

if [[ ${1:-qml} == qml ]]; then
    # Qt 6.4 loses track of a base class in a namespace, so the types are described again without it.
    cp -r "$build/qml/Zintari" "$scratch"
    sed 's/zintari:://g' "$build"/src/meta_types/qt6zintari_app_debug_metatypes.json >"$scratch/types.json"
    /usr/lib/qt6/libexec/qmltyperegistrar --import-name=Zintari --major-version=1 --minor-version=0 \
        --generate-qmltypes="$scratch/Zintari/zintari_app.qmltypes" -o /dev/null \
        "@$build/src/qmltypes/zintari_app_foreign_types.txt" "$scratch/types.json"
    sed -i '/^prefer /d' "$scratch/Zintari/qmldir"
    /usr/lib/qt6/bin/qmllint -I "$scratch" "$scratch"/Zintari/*.qml
fi

if [[ ${1:-cpp} == cpp ]]; then
    # Clang cannot read GCC's precompiled header. Its path is quoted where the folder's has a space.
    sed -E 's/-Winvalid-pch -include (\\"[^"]*\\"|[^ ]+)//' "$build/compile_commands.json" >"$scratch/compile_commands.json"
    find src -name '*.cpp' -print0 | xargs -0 -n 1 -P "$(nproc)" clang-tidy --quiet --warnings-as-errors='*' -p "$scratch"
fi
