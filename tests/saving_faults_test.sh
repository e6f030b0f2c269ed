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
is_root() { [ "$(id -u)" -eq 0 ]; }
. "$(dirname "$0")/saving_checks.sh"

# --- Thirty-two machines save "Class" into one shared folder in the same instant -----------------
shared="$work/shared"
mkdir -p "$shared"
saves_at_once "$shared" "$shared" "$shared" ""

# --- A writer killed with kill -9 at random moments of its saves ------------------------------
burst="$work/burst"
mkdir -p "$burst"
killed_writers 60 400 400 "$burst" "$burst" "$burst" ""
# Left-over work files older than a few minutes go at the next save.
find "$burst" -name '.saving-*' -exec touch -d '20 minutes ago' {} +
"$writer" --folder "$burst" --burst 1 --rows 1 --tag after >/dev/null || fail "a save after the kills failed"
[ -z "$(ls -A "$burst" | grep '^\.saving-')" ] && pass "stale work files removed" || fail "stale work files stayed"

# --- A second save from the same window: its own file replaced, another's kept -------------------
second_saves "$work/again" "$work/again" "$work/again"

if is_root; then
    # --- A full disk: nothing reported as saved, the earlier file kept --------------------------
    # The program's own folder on a full disk, with no documents folder to fall back to either.
    disk="$work/disk"
    mkdir -p "$disk" && mount -t tmpfs -o size=256k tmpfs "$disk" && mounts+=("$disk")
    mkdir -p "$work/nohome"
    touch "$work/nohome/Documents"   # no documents folder to fall back to either
    HOME="$work/nohome" "$writer" --program-folder "$disk" --name Anna --tag first >/dev/null || fail "the first save failed"
    results="$disk/DovuveDedoVedod"
    before=$(md5sum "$results"/*.txt)
    dd if=/dev/zero of="$disk/filler" bs=4k 2>/dev/null
    out=$(HOME="$work/nohome" "$writer" --program-folder "$disk" --name Anna --tag second)
    status=$?
    [ "$status" -ne 0 ] && [[ "$out" == "not saved"* ]] && pass "full disk: not saved" || fail "full disk: $out"
    [ "$(md5sum "$results"/*.txt)" = "$before" ] || fail "full disk: the earlier file changed"
    [ -z "$(find "$disk" -name '*.txt' -size 0)" ] || fail "full disk: an empty results file"
    [ -z "$(ls -A "$results" | grep '^\.saving-')" ] || fail "full disk: a work file stayed"
    out=$(HOME="$work/nohome" "$writer" --folder "$disk" --name Anna --print)
    [ "$out" = "not printed" ] && pass "full disk: not printed" || fail "full disk print: $out"
    [ -z "$(ls "$disk" | grep '\.pdf$')" ] || fail "full disk: a PDF was left"
    # With room in the documents folder, the result goes there and the notice says where.
    mkdir -p "$work/home/Documents"
    out=$(HOME="$work/home" "$writer" --program-folder "$disk" --name Anna --tag third)
    [ "$out" = "saved $work/home/Documents/Radezo Ruda" ] && pass "full disk: saved in the documents folder" \
        || fail "full disk with documents: $out"
    # A school's folder on a full disk: the result waits on this computer, whole, and is delivered
    # once there is room.
    out=$(HOME="$work/home" "$writer" --folder "$disk/school" --name Dan --tag wait)
    [ "$out" = "waiting $disk/school" ] && pass "full school disk: the result waits" || fail "full school disk: $out"
    whole "$(ls -d "$work/home/.local/share/radezo-ruda/waiting/"*/*Dan*.txt)" || fail "full school disk: the waiting file is not whole"
    [ -z "$(find "$disk" -name '*Dan*')" ] || fail "full school disk: a file was left on the full disk"
    rm -f "$disk/filler"
    out=$(HOME="$work/home" "$writer" --deliver)
    [ "$out" = "delivered 1, there already 0, left 0" ] && whole "$disk/school/"*Dan*.txt \
        && pass "full school disk: delivered once there was room" || fail "full school disk delivery: $out"

    # --- A read-only program folder -------------------------------------------------------------
    ro="$work/readonly"
    mkdir -p "$ro" && mount --bind "$ro" "$ro" && mounts+=("$ro") && mount -o remount,bind,ro "$ro"
    out=$(HOME="$work/home2" "$writer" --program-folder "$ro" --name Bea --tag ro)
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
    out=$(as_pupil --program-folder "$locked" --name Cal --tag locked)
    [ "$out" = "saved $work/pupil/Documents/Radezo Ruda" ] && pass "unwritable folder: saved in documents" \
        || fail "unwritable folder: $out"
    rm -rf "$work/pupil/Documents" && chown root "$work/pupil" && chmod 755 "$work/pupil"
    out=$(as_pupil --program-folder "$locked" --name Cal --tag nowhere)
    status=$?
    [ "$status" -ne 0 ] && [ "$out" = "not saved $locked/DovuveDedoVedod" ] && pass "nowhere to write: not saved" \
        || fail "nowhere to write: $out"
    [ -z "$(ls -A "$locked/DovuveDedoVedod")" ] || fail "nowhere to write: something was written"
    # A school's folder the pupil may not write: the result waits in the pupil's own data folder
    # and goes once the technician has let the pupil write there, exactly once.
    chown nobody "$work/pupil"
    out=$(as_pupil --folder "$locked/school" --name Cal --tag school)
    [ "$out" = "waiting $locked/school" ] && pass "unwritable school folder: the result waits" \
        || fail "unwritable school folder: $out"
    out=$(as_pupil --deliver)
    [ "$out" != "${out#delivered 0, there already 0, left 1}" ] || fail "unwritable school folder, delivered: $out"
    mkdir -p "$locked/school" && chown nobody "$locked/school"
    out=$(as_pupil --deliver)
    [ "$out" = "delivered 1, there already 0, left 0" ] && [ "$(ls "$locked/school" | wc -l)" -eq 1 ] \
        && pass "unwritable school folder: delivered once writable" || fail "unwritable school folder, later: $out"
    out=$(as_pupil --deliver)
    [ "$out" = "delivered 0, there already 0, left 0" ] || fail "delivered twice: $out"
else
    echo "skipped: unprivileged user (needs root and runuser)"
fi

[ "$failures" -eq 0 ] && echo "saving faults: all passed" || { echo "saving faults: $failures failed"; exit 1; }
