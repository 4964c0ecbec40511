#!/bin/sh
# Builds one fuzz target with clang into $1 and runs it for $3 seconds from the seeds of $4:
#   run-fuzz.sh <build dir> <target> <seconds> <seeds folder>
set -eu
build_dir="$1"
target="$2"
seconds="$3"
seeds="$4"
here="$(cd "$(dirname "$0")" && pwd)"
cmake -S "$here" -B "$build_dir" -G Ninja -DCMAKE_CXX_COMPILER="${CLANGXX:-clang++}" >/dev/null
cmake --build "$build_dir" --target "$target"
mkdir -p "$build_dir/corpus-$target"
cp "$seeds"/* "$build_dir/corpus-$target/" 2>/dev/null || true
"$build_dir/$target" -max_total_time="$seconds" -max_len=4096 -print_final_stats=1 \
  -artifact_prefix="$build_dir/$target-" "$build_dir/corpus-$target"
