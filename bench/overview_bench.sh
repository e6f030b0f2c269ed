#!/bin/sh
# The class overview over 5,000, 20,000 and 100,000 results files: `--csv` against `cat` of the same
# files with its peak memory, and the window's figures (overview_bench). The two run in pairs (warm
# cache: a first pair is not counted), which of them goes first alternating, so that a change of
# load on the machine falls on both sides of a pair alike; printed are each side's median and the
# median of the pairs' ratios. Figures only; nothing here fails on time.
# Usage: [PAIRS=N] bench/overview_bench.sh BUILD_DIR [SIZES...]   (e.g. build/default 5000 20000)
set -eu
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
build=$(cd "$1" && pwd)
shift
[ $# -gt 0 ] || set -- 5000 20000 100000
pairs=${PAIRS:-5}
program="$build/RadezoRuda/radezo-ruda"
bench="$build/bench/overview_bench"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

seconds() { # the elapsed time /usr/bin/time -v wrote, in seconds
    awk -F': ' '/Elapsed/ { n = split($2, p, ":"); s = 0; for (i = 1; i <= n; i++) s = s * 60 + p[i]; print s }' "$1"
}
peak() { awk -F': ' '/Maximum resident/ { printf "%.1f", $2 / 1024 }' "$1"; }
median() { sort -g | awk '{ a[NR] = $1 } END { print a[int((NR + 1) / 2)] }'; }
run_cat() { /usr/bin/time -v sh -c "find '$1' -name '*.txt' -print0 | xargs -0 cat > /dev/null" 2> "$work/cat.time"; }
run_csv() { /usr/bin/time -v "$program" --overview "$1" --csv > "$work/out.csv" 2> "$work/csv.time"; }

for files in "$@"; do
    folder="$work/class-$files"
    "$bench" --write "$files" "$folder"
    : > "$work/pairs"  # per pair: csv seconds, cat seconds, csv peak MiB
    pair=0
    while [ "$pair" -le "$pairs" ]; do
        if [ $((pair % 2)) -eq 0 ]; then
            run_cat "$folder"; run_csv "$folder"
        else
            run_csv "$folder"; run_cat "$folder"
        fi
        if [ "$pair" -gt 0 ]; then
            echo "$(seconds "$work/csv.time") $(seconds "$work/cat.time") $(peak "$work/csv.time")" >> "$work/pairs"
        fi
        pair=$((pair + 1))
    done
    rows=$(($(wc -l < "$work/out.csv") - 1))
    csv_s=$(awk '{ print $1 }' "$work/pairs" | median)
    cat_s=$(awk '{ print $2 }' "$work/pairs" | median)
    ratio=$(awk '$2 > 0 { printf "%.4f\n", $1 / $2 }' "$work/pairs" | median)
    echo "$files files: --csv $rows rows in ${csv_s} s, cat ${cat_s} s (medians of $pairs pairs), ratio $(echo "$ratio" |
        awk '{ if ($1 != "") printf "%.2f", $1; else print "n/a" }') (median of the pairs' ratios); peak memory $(awk '{ print $3 }' "$work/pairs" | median) MiB"
    "$bench" "$folder"
    rm -rf "$folder"
done
