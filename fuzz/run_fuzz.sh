#!/usr/bin/env bash
# Builds the save-file fuzzer with clang (libFuzzer, AddressSanitizer, UndefinedBehaviorSanitizer),
# seeds its corpus with saved games and runs it.
#
#   fuzz/run_fuzz.sh [seconds] [extra libFuzzer options...]
#
# seconds defaults to 600. The build goes to build/fuzz (or $GUSHERTON_FUZZ_BUILD), the corpus to
# build/fuzz/corpus/save_file (kept between runs, so later runs start from what earlier ones found),
# findings to build/fuzz/findings. An input that takes longer than $GUSHERTON_FUZZ_TIMEOUT seconds
# (default 5) is a finding too (written as timeout-*). At the end the script prints the number of
# inputs run and the slowest input's time. Exits non-zero when the fuzzer finds a fault.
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
cmake --build "$build_dir" -j "${GUSHERTON_FUZZ_JOBS:-4}" --target fuzz_save_file make_save_corpus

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
timeout_seconds="${GUSHERTON_FUZZ_TIMEOUT:-5}"
log="$build_dir/last_run.log"
status=0
"$build_dir/fuzz/fuzz_save_file" "$corpus" "$seeds" \
  -max_total_time="$seconds" -timeout="$timeout_seconds" -max_len="$max_len" -rss_limit_mb=4096 \
  -artifact_prefix="$findings/" -print_final_stats=1 "$@" 2>&1 | tee "$log" || status=${PIPESTATUS[0]}

executions=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
slowest=$(sed -n 's/^save-file fuzz: slowest input //p' "$log" | tail -1)
echo "fuzz summary: ${executions:-?} inputs run in ${seconds} s, slowest input ${slowest:-?}" \
  "(time limit ${timeout_seconds} s per input), exit status ${status}; the log is in ${log}"
exit "$status"
