# Checks shared by the saving tests (sourced, not run). They expect $writer (rr_writer), $work (a
# scratch folder) and the functions pass and fail.

# A results file written by the window is whole when it has its twenty-one lines, the last ended.
whole() { [ "$(grep -c $'\r$' "$1")" -eq 21 ] && [ "$(tail -c 2 "$1" | od -An -c | tr -d ' ')" = '\r\n' ]; }

# A second Save Results in the same results window, as the pupil meets it:
#   $1 what happens between the two saves: "unchanged", or "deleted-then-other" (the window's file
#      is deleted and another machine saves the same name);
#   $2 the folder the window saves into, $3 the folder the other machine saves into (the same
#      folder, maybe through another mount), $4 the folder as the teacher sees it;
#   $5 the files expected afterwards, each with whose save it holds.
second_save() {
    local LC_ALL=C fifo="$work/again-$1.fifo" out="$work/again-$1.out"
    local first="Radezo Ruda Test Pat- Friday December 11 2026- 10-00 AM.txt"
    mkfifo "$fifo"
    HOME="$work/home-again" "$writer" --folder "$2" --name Pat --tag window --again <"$fifo" >"$out" 2>&1 &
    local p=$!
    exec 3>"$fifo"
    for _ in $(seq 1 100); do
        grep -q '^saved' "$out" && break
        sleep 0.1
    done
    if [ "$1" = deleted-then-other ]; then
        rm -f "$2/$first"
        HOME="$work/home-again" "$writer" --folder "$3" --name Pat --tag other >/dev/null 2>&1
    fi
    echo go >&3
    exec 3>&-
    wait "$p" || fail "second save, $1: $(tr '\n' ' ' <"$out")"
    local got
    got=$(cd "$4" && for f in *.txt; do echo "$f: $(grep -o 'window \|other ' "$f" | head -1)"; done | tr '\n' ';')
    [ "$got" = "$5" ] && pass "second save, $1: $got" || fail "second save, $1: $got, not $5"
}

# Both cases, in fresh folders named again-<case> under each of the three folders.
second_saves() {
    local pat="Radezo Ruda Test Pat- Friday December 11 2026- 10-00 AM"
    local c
    for c in unchanged deleted-then-other; do mkdir -p "$3/again-$c"; done
    second_save unchanged "$1/again-unchanged" "$2/again-unchanged" "$3/again-unchanged" "$pat.txt: window ;"
    second_save deleted-then-other "$1/again-deleted-then-other" "$2/again-deleted-then-other" \
        "$3/again-deleted-then-other" "$pat (2).txt: window ;$pat.txt: other ;"
}
