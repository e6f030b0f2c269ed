#!/bin/sh
# The class overview over 5,000, 20,000 and 100,000 results files: `--csv` against `cat` of the same
# files (warm cache, the second of two runs) with its peak memory, and the window's figures
# (overview_bench). Figures only; nothing here fails on time.
# Usage: bench/overview_bench.sh BUILD_DIR [SIZES...]   (e.g. build/default 5000 20000)
set -eu
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
build=$(cd "$1" && pwd)
shift
[ $# -gt 0 ] || set -- 5000 20000 100000
program="$build/RadezoRuda/radezo-ruda"
bench="$build/bench/overview_bench"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

seconds() { # the elapsed time /usr/bin/time -v wrote, in seconds
    awk -F': ' '/Elapsed/ { n = split($2, p, ":"); s = 0; for (i = 1; i <= n; i++) s = s * 60 + p[i]; print s }' "$1"
}
peak() { awk -F': ' '/Maximum resident/ { printf "%.1f", $2 / 1024 }' "$1"; }

for files in "$@"; do
    folder="$work/class-$files"
    "$bench" --write "$files" "$folder"
    for run in 1 2; do
        /usr/bin/time -v sh -c "find '$folder' -name '*.txt' -print0 | xargs -0 cat > /dev/null" 2> "$work/cat.time"
        /usr/bin/time -v "$program" --overview "$folder" --csv > "$work/out.csv" 2> "$work/csv.time"
    done
    rows=$(($(wc -l < "$work/out.csv") - 1))
    cat_s=$(seconds "$work/cat.time")
    csv_s=$(seconds "$work/csv.time")
    echo "$files files: --csv $rows rows in ${csv_s} s, cat ${cat_s} s, ratio $(echo "$csv_s $cat_s" |
        awk '{ if ($2 > 0) printf "%.2f", $1 / $2; else print "n/a" }'); peak memory $(peak "$work/csv.time") MiB"
    "$bench" "$folder"
    rm -rf "$folder"
done
