#!/usr/bin/env bash
# Saves results the way a classroom meets trouble: many machines saving the same name into one
# folder at once, a writer killed at random moments, a full disk, a read-only program folder and a
# folder the pupil may not write. Every case checks that a result reported as saved is there,
# whole, and that no earlier result was lost. Mounting needs root (as CI runs); without it those
# cases are skipped.
set -u
writer="$1"
export QT_QPA_PLATFORM=offscreen
work=$(mktemp -d)
mounts=()
cleanup() {
    for m in "${mounts[@]}"; do umount -l "$m" 2>/dev/null; done
    rm -rf "$work"
}
trap cleanup EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
pass() { echo "ok: $*"; }
is_root() { [ "$(id -u)" -eq 0 ]; }
. "$(dirname "$0")/saving_checks.sh"

# --- Thirty-two machines save "Class" into one shared folder in the same instant -----------------
shared="$work/shared"
mkdir -p "$shared"
pids=()
for n in $(seq 1 32); do
    HOME="$work/home-$n" "$writer" --folder "$shared" --name Class --tag "copy$n" >"$work/out-$n" 2>&1 &
    pids+=($!)
done
for p in "${pids[@]}"; do wait "$p" || fail "a writer of the 32 reported a failure"; done
count=$(ls "$shared" | grep -c '^Radezo Ruda Test Class- .*\.txt$')
[ "$count" -eq 32 ] && pass "32 saves at once, 32 files" || fail "32 saves at once left $count files"
for n in $(seq 1 32); do
    found=$(grep -l "copy$n " "$shared"/*.txt | wc -l)
    [ "$found" -eq 1 ] || fail "copy $n is in $found files"
done
for f in "$shared"/*.txt; do whole "$f" || fail "$(basename "$f") is not whole"; done
[ -z "$(ls -A "$shared" | grep -v '\.txt$')" ] || fail "something beside the results: $(ls -A "$shared" | grep -v '\.txt$')"
ls -A "$work"/home-* >/dev/null 2>&1 && fail "a save went to a documents folder"

# --- A writer killed with kill -9 at random moments of its saves ------------------------------
burst="$work/burst"
mkdir -p "$burst"
RANDOM=2026
for round in $(seq 1 60); do
    "$writer" --folder "$burst" --burst 40 --rows 400 --tag "r$round" >/dev/null 2>&1 &
    p=$!
    sleep "0.$(printf '%03d' $((RANDOM % 400)))"
    kill -9 "$p" 2>/dev/null
    wait "$p" 2>/dev/null
done
torn=0
for f in "$burst"/*.txt; do
    [ -e "$f" ] || continue
    tail -c 5 "$f" | cmp -s - <(printf 'END\r\n') && [ "$(grep -c $'\r$' "$f")" -eq 401 ] || torn=$((torn + 1))
done
files=$(ls "$burst" | grep -c '\.txt$')
[ "$torn" -eq 0 ] && pass "60 writers killed mid-save: $files files, none torn, $(ls -A "$burst" | grep -c "^\.saving-") cut-off saves" || fail "$torn torn files after kills"
leftovers=$(ls -A "$burst" | grep -v '\.txt$' | grep -vc '^\.saving-.*\.\(unfinished\|claim\)$')
[ "$leftovers" -eq 0 ] || fail "files left by killed writers look like something else"
# Left-over work files older than a few minutes go at the next save.
find "$burst" -name '.saving-*' -exec touch -d '20 minutes ago' {} +
"$writer" --folder "$burst" --burst 1 --rows 1 --tag after >/dev/null || fail "a save after the kills failed"
[ -z "$(ls -A "$burst" | grep '^\.saving-')" ] && pass "stale work files removed" || fail "stale work files stayed"

# --- A second save from the same window: its own file replaced, another's kept -------------------
second_saves "$work/again" "$work/again" "$work/again"

if is_root; then
    # --- A full disk: nothing reported as saved, the earlier file kept --------------------------
    disk="$work/disk"
    mkdir -p "$disk" && mount -t tmpfs -o size=256k tmpfs "$disk" && mounts+=("$disk")
    mkdir -p "$work/nohome"
    touch "$work/nohome/Documents"   # no documents folder to fall back to either
    HOME="$work/nohome" "$writer" --folder "$disk" --name Anna --tag first >/dev/null || fail "the first save failed"
    before=$(md5sum "$disk"/*.txt)
    dd if=/dev/zero of="$disk/filler" bs=4k 2>/dev/null
    out=$(HOME="$work/nohome" "$writer" --folder "$disk" --name Anna --tag second)
    status=$?
    [ "$status" -ne 0 ] && [[ "$out" == "not saved"* ]] && pass "full disk: not saved" || fail "full disk: $out"
    [ "$(md5sum "$disk"/*.txt)" = "$before" ] || fail "full disk: the earlier file changed"
    [ -z "$(find "$disk" -name '*.txt' -size 0)" ] || fail "full disk: an empty results file"
    [ -z "$(ls -A "$disk" | grep '^\.saving-')" ] || fail "full disk: a work file stayed"
    out=$(HOME="$work/nohome" "$writer" --folder "$disk" --name Anna --print)
    [ "$out" = "not printed" ] && pass "full disk: not printed" || fail "full disk print: $out"
    [ -z "$(ls "$disk" | grep '\.pdf$')" ] || fail "full disk: a PDF was left"
    # With room in the documents folder, the result goes there and the notice says where.
    mkdir -p "$work/home/Documents"
    out=$(HOME="$work/home" "$writer" --folder "$disk" --name Anna --tag third)
    [ "$out" = "saved $work/home/Documents/Radezo Ruda" ] && pass "full disk: saved in the documents folder" \
        || fail "full disk with documents: $out"
    rm -f "$disk/filler"

    # --- A read-only program folder -------------------------------------------------------------
    ro="$work/readonly"
    mkdir -p "$ro" && mount --bind "$ro" "$ro" && mounts+=("$ro") && mount -o remount,bind,ro "$ro"
    out=$(HOME="$work/home2" "$writer" --folder "$ro/DovuveDedoVedod" --name Bea --tag ro)
    [ "$out" = "saved $work/home2/Documents/Radezo Ruda" ] && pass "read-only folder: saved in documents" \
        || fail "read-only folder: $out"
    whole "$work/home2/Documents/Radezo Ruda/"*Bea*.txt || fail "read-only folder: the file is not whole"
    out=$(HOME="$work/home2" "$writer" --folder "$ro/DovuveDedoVedod" --name Bea --print)
    [[ "$out" == "printed to $work/home2/Documents/Radezo Ruda/"*.pdf ]] && pass "read-only folder: PDF in documents" \
        || fail "read-only folder print: $out"
else
    echo "skipped: full disk and read-only mount (need root)"
fi

# --- A folder the pupil may not write (an ordinary user; permissions do not stop root) --------
if is_root && command -v runuser >/dev/null; then
    locked="$work/locked"
    mkdir -p "$locked/DovuveDedoVedod" "$work/pupil"
    chown nobody "$work/pupil"
    chmod 755 "$locked" "$locked/DovuveDedoVedod"
    chmod o+x "$work"
    as_pupil() { runuser -u nobody -- env HOME="$work/pupil" QT_QPA_PLATFORM=offscreen "$writer" "$@"; }
    out=$(as_pupil --folder "$locked/DovuveDedoVedod" --name Cal --tag locked)
    [ "$out" = "saved $work/pupil/Documents/Radezo Ruda" ] && pass "unwritable folder: saved in documents" \
        || fail "unwritable folder: $out"
    rm -rf "$work/pupil/Documents" && chown root "$work/pupil" && chmod 755 "$work/pupil"
    out=$(as_pupil --folder "$locked/DovuveDedoVedod" --name Cal --tag nowhere)
    status=$?
    [ "$status" -ne 0 ] && [ "$out" = "not saved $locked/DovuveDedoVedod" ] && pass "nowhere to write: not saved" \
        || fail "nowhere to write: $out"
    [ -z "$(ls -A "$locked/DovuveDedoVedod")" ] || fail "nowhere to write: something was written"
else
    echo "skipped: unprivileged user (needs root and runuser)"
fi

[ "$failures" -eq 0 ] && echo "saving faults: all passed" || { echo "saving faults: $failures failed"; exit 1; }
