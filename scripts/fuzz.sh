#!/usr/bin/env bash
# Builds the fuzzing targets (preset fuzz: clang, AddressSanitizer, UndefinedBehaviorSanitizer),
# runs their kept inputs and seeds as CTest tests, then fuzzes each target for SECONDS (60 when not
# given), two at a time. Fails on a crash, a sanitizer's report, an input that takes too long or a
# broken property; the input that did it is left as build/fuzz/findings/<target>-crash-… (or
# -timeout-, -oom-, -leak-). New inputs found go to build/fuzz/found/<target>/, kept between runs.
#   scripts/fuzz.sh [SECONDS] [TARGET…]     e.g. scripts/fuzz.sh 3600 reader_fuzzer
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
shift || true
targets=("$@")
[ "${#targets[@]}" -gt 0 ] || targets=(reader_fuzzer title_fuzzer csv_fuzzer summaries_fuzzer settings_fuzzer)

cmake --preset fuzz -DRR_WARNINGS_AS_ERRORS=ON >/dev/null
cmake --build --preset fuzz -j"$(nproc)"
ctest --preset fuzz

build=build/fuzz
mkdir -p "$build/findings"
export ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 LC_ALL=C.UTF-8
export LSAN_OPTIONS="suppressions=$PWD/tools/lsan.supp:print_suppressions=0"
fuzz_one() {
    local target="$1" seconds="$2" build="$3"
    mkdir -p "$build/found/$target"
    # The first folder gets what is new; the kept inputs and the seeds are only read. Lines up to
    # 64 KB, so that a reading slower than linear shows within the timeout.
    if "$build/fuzz/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=65536 \
        -print_final_stats=1 -artifact_prefix="$build/findings/$target-" "$build/found/$target" \
        "fuzz/regressions/$target" "fuzz/corpus/$target" "$build/fuzz/corpus/$target" \
        >"$build/findings/$target.log" 2>&1; then
        echo "$target: $(grep -m1 'stat::number_of_executed_units' "$build/findings/$target.log" | awk '{print $2}') runs, nothing found"
    else
        echo "$target: FAILED, see $build/findings/$target.log"
        tail -n 40 "$build/findings/$target.log"
        return 1
    fi
}
export -f fuzz_one
# Two at a time, one for each of the two cores the test machine has.
printf '%s\n' "${targets[@]}" | xargs -P 2 -I{} bash -c 'fuzz_one "$@"' _ {} "$seconds" "$build"
