#!/usr/bin/env bash
# Builds everything, installing what it needs, and runs every test. Options go to ctest.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"

scripts/build.sh release
ctest --preset release --parallel "$(nproc)" "$@"
