#!/bin/sh
# Builds the JSON round-trip fuzz target with clang into $1 and runs it for $2 seconds (60 by default).
set -eu
build_dir="$1"
seconds="${2:-60}"
here="$(cd "$(dirname "$0")" && pwd)"
cmake -S "$here" -B "$build_dir" -G Ninja -DCMAKE_CXX_COMPILER="${CLANGXX:-clang++}" >/dev/null
cmake --build "$build_dir"
mkdir -p "$build_dir/corpus"
cp "$here"/seeds/* "$build_dir/corpus/" 2>/dev/null || true
"$build_dir/json_roundtrip_fuzz" -max_total_time="$seconds" -max_len=4096 -print_final_stats=1 \
  -artifact_prefix="$build_dir/" "$build_dir/corpus"
