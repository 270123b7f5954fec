#!/usr/bin/env bash
# Configures a build folder of this source tree, with Ninja where it is installed:
#   scripts/configure.sh <build folder> [cmake options...]
# A folder configured earlier with another generator is configured afresh.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${1:?usage: configure.sh <build folder> [cmake options...]}
shift
generator=()
if command -v ninja >/dev/null 2>&1; then
    generator=(-G Ninja)
    if [[ -f "$build/CMakeCache.txt" ]] && ! grep -q '^CMAKE_GENERATOR:INTERNAL=Ninja$' "$build/CMakeCache.txt"; then
        rm -rf "$build/CMakeCache.txt" "$build/CMakeFiles"
    fi
fi
cmake -S "$top" -B "$build" "${generator[@]}" "$@" >/dev/null
