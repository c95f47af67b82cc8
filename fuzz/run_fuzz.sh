#!/usr/bin/env bash
# Builds the save-file fuzzer with clang (libFuzzer, AddressSanitizer, UndefinedBehaviorSanitizer),
# seeds its corpus with saved games and runs it.
#
#   fuzz/run_fuzz.sh [seconds] [extra libFuzzer options...]
#
# seconds defaults to 600. The build goes to build/fuzz (or $GUSHERTON_FUZZ_BUILD), the corpus to
# build/fuzz/corpus/save_file (kept between runs, so later runs start from what earlier ones found),
# findings to build/fuzz/findings. Exits non-zero when the fuzzer finds a fault.
set -euo pipefail

seconds="${1:-600}"
shift || true
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source_dir="$(dirname "$here")"
build_dir="${GUSHERTON_FUZZ_BUILD:-$source_dir/build/fuzz}"

cmake -S "$source_dir" -B "$build_dir" -G Ninja \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++ \
  -DGUSHERTON_BUILD_FUZZ=ON -DGUSHERTON_BUILD_GUI=OFF -DGUSHERTON_BUILD_TESTS=OFF -DGUSHERTON_BUILD_BENCH=OFF >/dev/null
ninja -C "$build_dir" fuzz_save_file make_save_corpus

corpus="$build_dir/corpus/save_file"
seeds="$build_dir/corpus/save_file_seeds"
findings="$build_dir/findings"
mkdir -p "$corpus" "$findings"
rm -rf "$seeds"
"$build_dir/fuzz/make_save_corpus" "$seeds"

# The largest seed bounds the inputs the fuzzer makes.
max_len=$(find "$seeds" -type f -printf '%s\n' | sort -n | tail -1)

export ASAN_OPTIONS="${ASAN_OPTIONS:-abort_on_error=1:detect_leaks=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
exec "$build_dir/fuzz/fuzz_save_file" "$corpus" "$seeds" \
  -max_total_time="$seconds" -max_len="$max_len" -rss_limit_mb=4096 \
  -artifact_prefix="$findings/" -print_final_stats=1 "$@"
