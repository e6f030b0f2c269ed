# Checks shared by the saving tests (sourced, not run). The saving checks expect $writer (rr_writer)
# and $work (a scratch folder).

failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}
pass() { echo "ok: $*"; }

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

# 32 copies of the program save "Class" at the same instant, the odd ones into $1 and the even ones
# into $2 (one folder, maybe through two mounts); $3 is the folder as the teacher sees it, $4 says
# how. Every copy is kept, whole, in a file of its own, and nothing else is left beside them but,
# where $5 is "claims may stay", the hidden claims of saves that met a passing failure of a share.
saves_at_once() {
    local pids=() n folder found count
    for n in $(seq 1 32); do
        folder=$1
        [ $((n % 2)) -eq 0 ] && folder=$2
        HOME="$work/home-$n" "$writer" --folder "$folder" --name Class --tag "copy$n" >"$work/out-$n" 2>&1 &
        pids+=($!)
    done
    for p in "${pids[@]}"; do wait "$p" || fail "a writer of the 32 reported a failure"; done
    # A save that met a share's failure past its retries waits on its machine; it is delivered as
    # the program would at its next start.
    local waited=0
    for n in $(seq 1 32); do
        grep -q '^waiting ' "$work/out-$n" || continue
        waited=$((waited + 1))
        HOME="$work/home-$n" "$writer" --deliver >>"$work/out-$n" 2>&1 || fail "copy $n waited and was not delivered"
    done
    count=$(ls "$3" | grep -c '^Radezo Ruda Test Class- .*\.txt$')
    [ "$count" -eq 32 ] && pass "32 saves at once$4, 32 files ($waited delivered after waiting)" \
        || fail "32 saves at once left $count files ($waited waited)"
    for n in $(seq 1 32); do
        found=$(grep -l "copy$n " "$3"/*.txt | wc -l)
        [ "$found" -eq 1 ] || fail "copy $n is in $found files: $(tr '\n' ' ' <"$work/out-$n")"
    done
    for f in "$3"/*.txt; do whole "$f" || fail "$(basename "$f") is not whole"; done
    local left
    left=$(ls -A "$3" | grep -v '\.txt$')
    [ "${5:-}" = "claims may stay" ] && left=$(echo "$left" | grep -v '^\.saving-[0-9a-f]*\.claim$')
    [ -z "$left" ] || fail "left beside the results: $(echo "$left" | tr '\n' ' ')"
    ls -d "$work"/home-*/Documents >/dev/null 2>&1 && fail "a save went to a documents folder"
    rm -rf "$work"/home-*
}

# Writers killed with kill -9 at random moments of their saves: $1 rounds, each writing files of $2
# rows one after the other, killed within $3 milliseconds, into $4 (odd rounds) or $5 (even rounds);
# $6 is the folder as the teacher sees it, $7 says how. No file under a results name is empty or
# cut short, and the writers leave nothing but hidden work files and claims.
killed_writers() {
    local round p f torn=0 empty=0 files odd
    RANDOM=2026
    for round in $(seq 1 "$1"); do
        f=$4
        [ $((round % 2)) -eq 0 ] && f=$5
        "$writer" --folder "$f" --burst 200 --rows "$2" --tag "r$round" >/dev/null 2>&1 &
        p=$!
        sleep "0.$(printf '%03d' $((RANDOM % $3)))"
        kill -9 "$p" 2>/dev/null
        wait "$p" 2>/dev/null
    done
    for f in "$6"/*.txt; do
        [ -e "$f" ] || continue
        [ -s "$f" ] || empty=$((empty + 1))
        tail -c 5 "$f" | cmp -s - <(printf 'END\r\n') && [ "$(grep -c $'\r$' "$f")" -eq $(($2 + 1)) ] || torn=$((torn + 1))
    done
    files=$(ls "$6" | grep -c '\.txt$')
    [ "$files" -gt 0 ] || fail "no file was saved before the kills"
    [ "$torn" -eq 0 ] && pass "$1 writers killed mid-save$7: $files files, none empty or cut, $(ls -A "$6" | grep -c "^\.saving-") cut-off saves" \
        || fail "$torn empty or cut results files ($empty empty) among $files after kills"
    odd=$(ls -A "$6" | grep -v '\.txt$' | grep -v '^\.saving-.*\.\(unfinished\|claim\)$')
    [ -z "$odd" ] || fail "killed writers left files that look like something else: $odd"
}
