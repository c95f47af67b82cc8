#!/usr/bin/env bash
# Builds the save-file fuzzer with clang (libFuzzer, AddressSanitizer, UndefinedBehaviorSanitizer),
# seeds its corpus with saved games and runs it; then the same for the score-list fuzzer, seeded with
# the stand-in server's replies and the settings the game holds with them (its corpus in
# build/fuzz/corpus/score_lists, its findings named score-lists-*). Each fuzzer runs `seconds`.
#
#   fuzz/run_fuzz.sh [seconds] [extra libFuzzer options...]
#   fuzz/run_fuzz.sh --build-only     (configures and builds the harnesses, runs nothing)
#
# seconds defaults to 600. The build goes to build/fuzz (or $GUSHERTON_FUZZ_BUILD), the corpus to
# build/fuzz/corpus/save_file (kept between runs, so later runs start from what earlier ones found),
# findings to build/fuzz/findings. An input that takes longer than $GUSHERTON_FUZZ_TIMEOUT seconds
# (default 5) is a finding too (written as timeout-*). At the end the script prints the number of
# inputs run and the slowest input's time. Exits non-zero when the fuzzer finds a fault.
set -euo pipefail

build_only=false
if [[ "${1:-}" == "--build-only" ]]; then
  build_only=true
  shift
fi
seconds="${1:-600}"
shift || true
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source_dir="$(dirname "$here")"
build_dir="${GUSHERTON_FUZZ_BUILD:-$source_dir/build/fuzz}"

cmake -S "$source_dir" -B "$build_dir" -G Ninja \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++ \
  -DGUSHERTON_BUILD_FUZZ=ON -DGUSHERTON_BUILD_GUI=ON -DGUSHERTON_BUILD_TESTS=OFF -DGUSHERTON_BUILD_BENCH=OFF >/dev/null
cmake --build "$build_dir" -j "${GUSHERTON_FUZZ_JOBS:-4}" --target fuzz_save_file make_save_corpus \
  fuzz_score_lists make_score_corpus
$build_only && exit 0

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

# The score-list fuzzer: list replies and cached lists, merged and laid out as the window draws them.
score_corpus="$build_dir/corpus/score_lists"
score_seeds="$build_dir/corpus/score_lists_seeds"
mkdir -p "$score_corpus"
rm -rf "$score_seeds"
"$build_dir/fuzz/make_score_corpus" "$score_seeds"
# The transfer keeps at most 64 KiB of a reply, and a settings file as large again is plenty. Qt keeps
# caches (fonts, settings files) that grow from one input to the next, which the fuzzer's leak check
# after each input would take for leaks, at a fifth of the speed: leaks are looked for at exit only,
# past fontconfig's own (lsan_score_lists.supp).
score_log="$build_dir/last_score_run.log"
score_status=0
QT_QPA_PLATFORM=offscreen LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$here/lsan_score_lists.supp:print_suppressions=0}" \
  "$build_dir/fuzz/fuzz_score_lists" "$score_corpus" "$score_seeds" -detect_leaks=0 \
  -max_total_time="$seconds" -timeout="$timeout_seconds" -max_len=131072 -rss_limit_mb=4096 \
  -artifact_prefix="$findings/score-lists-" -print_final_stats=1 "$@" 2>&1 | tee "$score_log" ||
  score_status=${PIPESTATUS[0]}
executions=$(sed -n 's/^stat::number_of_executed_units: *//p' "$score_log" | tail -1)
slowest=$(sed -n 's/^score-list fuzz: slowest input //p' "$score_log" | tail -1)
coverage=$(grep -o 'cov: [0-9]*' "$score_log" | tail -1)
echo "score-list fuzz summary: ${executions:-?} inputs run in ${seconds} s, ${coverage:-cov: ?}," \
  "slowest input ${slowest:-?} (time limit ${timeout_seconds} s per input), exit status ${score_status};" \
  "the log is in ${score_log}"
[[ "$status" -ne 0 ]] && exit "$status"
exit "$score_status"
