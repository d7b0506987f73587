#!/usr/bin/env bash
# Usage: build.sh PRESET [TARGET...]
# Installs what is missing and builds into build/PRESET; everything, unless targets are named.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

preset=$1
shift

scripts/setup.sh
[[ -f build/$preset/build.ninja ]] || cmake --preset "$preset"
cmake --build --preset "$preset" --target "${@:-all}"
