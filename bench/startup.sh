#!/usr/bin/env bash
# Start-up of the program against a bare Qt window with the same modules: time from launch to
# the first painted main menu, and peak memory, under Xvfb. The two start in pairs, which of them
# goes first alternating, so that a change of load on the machine falls on both sides of a pair
# alike; printed are each side's median and the median of the pairs' ratios. Both programs report
# their first paint and leave; the program is measured as program_first_paint, its own main() with
# that report added (see first_paint_exit.cpp).
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${RUNS:-15}
cmake --preset default >/dev/null
cmake --build --preset default -j"$(nproc)" --target program_first_paint bare_window >/dev/null

one() { # program → prints "ms kib"
    start=$(date +%s%N)
    kib=$( { /usr/bin/time -f '%M' "$1" >/dev/null; } 2>&1 | tail -n 1)
    end=$(date +%s%N)
    echo "$(( (end - start) / 1000000 )) $kib"
}
pairs() { # program bare → prints "program_ms program_kib bare_ms bare_kib" per pair
    for i in $(seq 1 "$runs"); do
        if [ $((i % 2)) -eq 1 ]; then
            p=$(one "$1"); b=$(one "$2")
        else
            b=$(one "$2"); p=$(one "$1")
        fi
        echo "$p $b"
    done
}
median() { sort -g | awk '{ a[NR] = $1 } END { print a[int((NR + 1) / 2)] }'; }

inner() {
    program=build/default/bench/program_first_paint
    bare=build/default/bench/bare_window
    one "$bare" >/dev/null; one "$program" >/dev/null  # warm the file cache
    table=$(pairs "$program" "$bare")
    side() { echo "$table" | awk -v c="$1" '{ print $c }' | median; }
    ratio() { echo "$table" | awk -v n="$1" -v d="$2" '{ printf "%.4f\n", $n / $d }' | median; }
    echo "program: first paint $(side 1) ms, peak $(side 2) KiB"
    echo "bare window: first paint $(side 3) ms, peak $(side 4) KiB"
    awk -v t="$(ratio 1 3)" -v m="$(ratio 2 4)" -v n="$runs" \
        'BEGIN { printf "ratio time %.2f, ratio memory %.2f (medians of %d pairs'"'"' ratios; target 1.15)\n", t, m, n }'
}

if [ -z "${DISPLAY:-}" ]; then
    exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi
inner
