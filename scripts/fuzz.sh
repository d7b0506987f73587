#!/usr/bin/env bash
# Usage: fuzz.sh [SECONDS] [LIBFUZZER_OPTION...]
# Fuzzes the save reader under the sanitizers. An input that finds a fault lands in tests/fuzz/corpus, which the
# tests replay.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

scripts/setup.sh clang libclang-rt-dev
cmake -S tests/fuzz -B build/fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++
cmake --build build/fuzz

mkdir -p build/fuzz/corpus
exec build/fuzz/save-fuzzer -max_total_time="${1:-300}" -max_len=8192 -timeout=10 -malloc_limit_mb=64 \
    -artifact_prefix=tests/fuzz/corpus/ -print_final_stats=1 "${@:2}" build/fuzz/corpus tests/fuzz/corpus
