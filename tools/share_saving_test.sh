#!/usr/bin/env bash
# Saving into a school's Samba share, mounted the way a desktop mounts one without kernel modules:
# smbnetfs (FUSE), which has no hard links and no exclusive rename. A private Samba server on
# 127.0.0.1 (its own configuration and folders, on a free port) stands for the school's server, and
# two smbnetfs mounts of its share stand for two classroom machines. Checked on the server's own
# folder, as the teacher sees it:
#   - 32 copies of the program saving "Class" at the same instant through both machines keep 32
#     whole files, one per copy;
#   - writers killed with kill -9 at random moments leave no empty or cut file under a results name;
#   - a second save from the same results window replaces its own file, and after that file was
#     deleted and another machine saved the same name, keeps the other machine's file.
# Needs root (FUSE mounts), smbd, smbnetfs and /dev/fuse; without them it says why and is skipped
# (exit 77). The server and the mounts are stopped by their process ids at the end.
set -u
writer="$1"
export QT_QPA_PLATFORM=offscreen LC_ALL=C
skip() {
    echo "skipped: $*"
    exit 77
}
[ "$(id -u)" -eq 0 ] || skip "mounting the share needs root"
smbd=$(command -v smbd || echo /usr/sbin/smbd)
[ -x "$smbd" ] || skip "no smbd (Debian package samba)"
command -v smbnetfs >/dev/null || skip "no smbnetfs (Debian package smbnetfs)"
fusermount=$(command -v fusermount3 || command -v fusermount) || skip "no fusermount (Debian package fuse3)"
[ -c /dev/fuse ] || skip "no /dev/fuse: FUSE is not usable here"

work=$(mktemp -d)
smbd_pid=""
mount_pids=()
mount_points=()
cleanup() {
    local mounted=0
    for m in "${mount_points[@]}"; do "$fusermount" -u "$m" 2>/dev/null || umount -l "$m" 2>/dev/null; done
    for p in "${mount_pids[@]}"; do kill "$p" 2>/dev/null && wait "$p" 2>/dev/null; done
    if [ -n "$smbd_pid" ]; then
        kill "$smbd_pid" 2>/dev/null && wait "$smbd_pid" 2>/dev/null
        # Its helper processes (same session) end by themselves once it has gone.
        for _ in $(seq 1 50); do
            [ -z "$(ps -o pid= -s "$smbd_pid")" ] && break
            sleep 0.1
        done
    fi
    # Never removes files through a mount that is still there.
    for m in "${mount_points[@]}"; do mountpoint -q "$m" && mounted=1; done
    [ "$mounted" -eq 0 ] && rm -rf "$work"
}
trap cleanup EXIT
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}
pass() { echo "ok: $*"; }

# --- The server ---------------------------------------------------------------------------------
port=""
for candidate in $(seq $((44000 + $$ % 500)) 10 $((45000 + $$ % 500))); do
    if ! ss -ltnH "sport = :$candidate" | grep -q .; then
        port=$candidate
        break
    fi
done
[ -n "$port" ] || skip "no free port for the test's Samba server"
served="$work/server/results"
mkdir -p "$served" "$work/server/state" "$work/server/cache" "$work/server/lock" "$work/server/pid" \
    "$work/server/ncalrpc" "$work/server/log"
cat >"$work/server/smb.conf" <<EOF
[global]
    netbios name = RRTESTSERVER
    server role = standalone server
    smb ports = $port
    interfaces = 127.0.0.1
    bind interfaces only = yes
    disable netbios = yes
    state directory = $work/server/state
    cache directory = $work/server/cache
    lock directory = $work/server/lock
    pid directory = $work/server/pid
    private dir = $work/server
    ncalrpc dir = $work/server/ncalrpc
    log file = $work/server/log/log.%m
    map to guest = Bad User
    guest account = root
    load printers = no
    printcap name = /dev/null
    disable spoolss = yes
[results]
    path = $served
    read only = no
    guest ok = yes
    force user = root
EOF
# In a session of its own: when smbd ends it signals its whole process group.
setsid "$smbd" --foreground --no-process-group --debug-stdout -s "$work/server/smb.conf" \
    >"$work/server/smbd.out" 2>&1 </dev/null &
smbd_pid=$!
for _ in $(seq 1 100); do
    ss -ltnH "sport = :$port" | grep -q . && break
    sleep 0.1
done
ss -ltnH "sport = :$port" | grep -q . || {
    cat "$work/server/smbd.out"
    fail "the Samba server did not start"
    exit 1
}

# --- Two machines mount the share ---------------------------------------------------------------
# smbnetfs too runs in a session of its own.
mount_share() { # $1: the machine's name; sets $share to the share's folder under its mount
    local home="$work/$1" point="$work/$1/mnt"
    mkdir -p "$home/.smb" "$point"
    printf 'smb_query_browsers "false"\nconfig_update_period 0\n' >"$home/.smb/smbnetfs.conf"
    : >"$home/.smb/smb.conf"
    HOME="$home" setsid smbnetfs "$point" -f >"$home/smbnetfs.out" 2>&1 </dev/null &
    mount_pids+=($!)
    mount_points+=("$point")
    share="$point/127.0.0.1:$port/results"
    for _ in $(seq 1 100); do
        ls "$share" >/dev/null 2>&1 && break
        sleep 0.1
    done
}
mount_share machine-a
share_a=$share
mount_share machine-b
share_b=$share
if ! ls "$share_a" >/dev/null 2>&1 || ! ls "$share_b" >/dev/null 2>&1; then
    cat "$work"/machine-*/smbnetfs.out
    skip "the share could not be mounted through FUSE here"
fi
# What the share offers: the saves must do without hard links.
echo x >"$share_a/.probe" && ln "$share_a/.probe" "$share_a/.probe-link" 2>/dev/null \
    && echo "note: this share has hard links" || echo "note: this share has no hard links"
rm -f "$share_a/.probe" "$share_a/.probe-link"

. "$(dirname "$0")/saving_checks.sh"
leftovers() { ls -A "$1" | grep -v '\.txt$'; }

# --- 32 machines save "Class" at the same instant -----------------------------------------------
pids=()
for n in $(seq 1 32); do
    share=$share_a
    [ $((n % 2)) -eq 0 ] && share=$share_b
    HOME="$work/home-$n" "$writer" --folder "$share" --name Class --tag "copy$n" >"$work/out-$n" 2>&1 &
    pids+=($!)
done
for p in "${pids[@]}"; do wait "$p" || fail "a writer of the 32 reported a failure"; done
count=$(ls "$served" | grep -c '^Radezo Ruda Test Class- .*\.txt$')
[ "$count" -eq 32 ] && pass "32 saves at once through two machines, 32 files" || fail "32 saves at once left $count files"
for n in $(seq 1 32); do
    found=$(grep -l "copy$n " "$served"/*.txt | wc -l)
    [ "$found" -eq 1 ] || fail "copy $n is in $found files: $(tr '\n' ' ' <"$work/out-$n")"
done
for f in "$served"/*.txt; do whole "$f" || fail "$(basename "$f") is not whole"; done
[ -z "$(leftovers "$served")" ] || fail "left beside the results: $(leftovers "$served" | tr '\n' ' ')"
ls -A "$work"/home-* >/dev/null 2>&1 && fail "a save went to a documents folder"

# --- A second save from the same window -----------------------------------------------------------
second_saves "$share_a" "$share_b" "$served"

# --- Writers killed with kill -9 at random moments of their saves -------------------------------
burst="$served/burst"
mkdir -p "$burst"
RANDOM=2026
for round in $(seq 1 25); do
    share=$share_a
    [ $((round % 2)) -eq 0 ] && share=$share_b
    "$writer" --folder "$share/burst" --burst 200 --rows 20 --tag "r$round" >/dev/null 2>&1 &
    p=$!
    sleep "0.$(printf '%03d' $((RANDOM % 600)))"
    kill -9 "$p" 2>/dev/null
    wait "$p" 2>/dev/null
done
torn=0
empty=0
for f in "$burst"/*.txt; do
    [ -e "$f" ] || continue
    [ -s "$f" ] || empty=$((empty + 1))
    tail -c 5 "$f" | cmp -s - <(printf 'END\r\n') && [ "$(grep -c $'\r$' "$f")" -eq 21 ] || torn=$((torn + 1))
done
files=$(ls "$burst" | grep -c '\.txt$')
[ "$files" -gt 0 ] || fail "no file was saved before the kills"
[ "$torn" -eq 0 ] && pass "25 writers killed mid-save on the share: $files files, none empty or cut" \
    || fail "$torn empty or cut results files ($empty empty) among $files after kills"
odd=$(leftovers "$burst" | grep -v '^\.saving-.*\.\(unfinished\|claim\)$')
[ -z "$odd" ] || fail "killed writers left files that look like something else: $odd"

[ "$failures" -eq 0 ] && echo "share saving: all passed" || {
    echo "share saving: $failures failed"
    exit 1
}
