#!/usr/bin/env bash
# A class drop-box, set up as the README tells a school: a folder owned by root and the teachers'
# group, mode 3753 (set-group-ID, sticky, rwxr-x-wx). Ordinary users made for the test (two pupils
# with different umasks and a teacher) check that pupils save into it without listing it, that
# neither reads nor removes the other's file, that the teacher's overview reads both, and that a
# pupil's overview says that the folder cannot be read. The users and the group are removed at the
# end. Needs root, useradd and runuser; without them it is skipped (exit 77).
set -u
writer="$1"
program="$2"
export LC_ALL=C
[ "$(id -u)" -eq 0 ] || {
    echo "skipped: making users needs root"
    exit 77
}
for tool in useradd userdel groupadd groupdel runuser; do
    command -v "$tool" >/dev/null || {
        echo "skipped: no $tool"
        exit 77
    }
done

# Names of this run only, so that two runs never meet.
suffix=$(printf '%04x' $(($$ % 65536)))
teachers="rrteach$suffix"
pupil_a="rrpupa$suffix"
pupil_b="rrpupb$suffix"
teacher="rrteacher$suffix"
work=$(mktemp -d)
chmod 755 "$work"
made_users=()
made_group=""
cleanup() {
    for u in "${made_users[@]}"; do userdel "$u" 2>/dev/null; done
    [ -n "$made_group" ] && groupdel "$made_group" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
. "$(dirname "$0")/saving_checks.sh"

groupadd "$teachers" && made_group=$teachers || {
    echo "FAIL: cannot make the group"
    exit 1
}
for u in "$pupil_a" "$pupil_b" "$teacher"; do
    useradd --no-create-home --home-dir "$work/home-$u" --shell /bin/sh "$u" && made_users+=("$u") || {
        echo "FAIL: cannot make user $u"
        exit 1
    }
    mkdir -p "$work/home-$u"
    chown "$u:" "$work/home-$u"
    chmod 700 "$work/home-$u"
done
usermod -a -G "$teachers" "$teacher"

# The recipe: root owns the folder, the teachers' group reads it, pupils may only write into it.
box="$work/Class 5B"
mkdir "$box"
chown "root:$teachers" "$box"
chmod 3753 "$box"
# A work file left by a stopped save long ago: a pupil cannot list the folder to find it, and the
# save goes on without a word about it.
stale="$box/.saving-OLD123.unfinished"
echo "half a resu" >"$stale"
touch -d '1 hour ago' "$stale"

as() { # $1: user, $2: umask, then the command
    local user=$1 mask=$2
    shift 2
    runuser -u "$user" -- env HOME="$work/home-$user" XDG_RUNTIME_DIR="$work/home-$user" QT_QPA_PLATFORM=offscreen \
        LC_ALL=C.UTF-8 \
        sh -c 'umask "$0"; exec "$@"' "$mask" "$@"
}

# --- Two pupils save, one with an open umask and one with a private one --------------------------
out=$(as "$pupil_a" 000 "$writer" --folder "$box" --name Ann --tag ann)
[ "$out" = "saved $box" ] && pass "pupil A (umask 000) saved into the drop-box" || fail "pupil A: $out"
out=$(as "$pupil_b" 077 "$writer" --folder "$box" --name Ben --tag ben)
[ "$out" = "saved $box" ] && pass "pupil B (umask 077) saved into the drop-box" || fail "pupil B: $out"
# The same name again, in the same minute: claiming the next free name needs no listing.
out=$(as "$pupil_a" 022 "$writer" --folder "$box" --name Ann --tag ann2)
[ "$out" = "saved $box" ] && pass "pupil A saved the same name again" || fail "pupil A again: $out"
ann="$box/Radezo Ruda Test Ann- Friday December 11 2026- 10-00 AM.txt"
ann2="$box/Radezo Ruda Test Ann- Friday December 11 2026- 10-00 AM (2).txt"
ben="$box/Radezo Ruda Test Ben- Friday December 11 2026- 10-00 AM.txt"
for f in "$ann" "$ann2" "$ben"; do
    [ -f "$f" ] || {
        fail "missing: $(basename "$f")"
        continue
    }
    got=$(stat -c '%a %G' "$f")
    [ "$got" = "640 $teachers" ] || fail "$(basename "$f") is $got, not 640 $teachers"
done
[ -e "$stale" ] && pass "a stale work file in a folder that cannot be listed is left, without an error" \
    || fail "the stale work file went"
[ "$(ls -A "$box" | wc -l)" -eq 4 ] || fail "the drop-box holds: $(ls -A "$box" | tr '\n' ';')"
[ "$(stat -c '%a %U %G' "$box")" = "3753 root $teachers" ] || fail "the folder changed: $(stat -c '%a %U %G' "$box")"

# --- What each one may do ----------------------------------------------------------------------
as "$pupil_a" 022 cat "$ann" >/dev/null 2>&1 || fail "pupil A cannot read her own file"
as "$pupil_b" 022 cat "$ann" >/dev/null 2>&1 && fail "pupil B reads pupil A's file"
as "$pupil_a" 022 cat "$ben" >/dev/null 2>&1 && fail "pupil A reads pupil B's file"
as "$pupil_b" 022 rm -f "$ann" 2>/dev/null
[ -e "$ann" ] || fail "pupil B removed pupil A's file"
as "$pupil_a" 022 ls "$box" >/dev/null 2>&1 && fail "pupil A lists the drop-box"
as "$teacher" 022 cat "$ann" "$ben" >/dev/null 2>&1 && pass "pupils read neither's file, the teacher reads both" \
    || fail "the teacher cannot read the pupils' files"

# --- The overview, as the teacher and as a pupil ---------------------------------------------------
csv=$(as "$teacher" 022 "$program" --overview "$box" --csv 2>"$work/teacher.err")
pupils=$(echo "$csv" | tail -n +2 | cut -d, -f2 | sort | tr '\n' ' ')
[ "$pupils" = "Ann Ann Ben " ] && pass "the teacher's overview lists both pupils" \
    || fail "the teacher's overview lists: $pupils ($(cat "$work/teacher.err"))"
as "$pupil_a" 022 "$program" --overview "$box" --csv >"$work/pupil.out" 2>"$work/pupil.err"
grep -q "cannot be read" "$work/pupil.err" && pass "a pupil's overview says the folder cannot be read" \
    || fail "a pupil's overview said: $(cat "$work/pupil.err") / $(head -c 300 "$work/pupil.out")"
grep -q "Ann\|Ben" "$work/pupil.out" && fail "a pupil's overview shows results"

[ "$failures" -eq 0 ] && echo "drop-box: all passed" || {
    echo "drop-box: $failures failed"
    exit 1
}
