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
#     deleted and another machine saved the same name, keeps the other machine's file;
#   - with the server hung (its processes stopped), the window's event loop keeps turning, the save
#     ends within its bound with the result waiting on the machine, and once the server is back
#     the result is delivered, whole, exactly once.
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
. "$(dirname "$0")/saving_checks.sh"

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


# --- 32 machines save "Class" at the same instant -----------------------------------------------
saves_at_once "$share_a" "$share_b" "$served" " through two machines" "claims may stay"

# --- A second save from the same window -----------------------------------------------------------
second_saves "$share_a" "$share_b" "$served"

# --- A hung server ---------------------------------------------------------------------------------
mkdir -p "$served/hung"
server_pids=$(ps -o pid= -s "$smbd_pid")
kill -STOP $server_pids
started=$(date +%s%N)
out=$(HOME="$work/home-hung" timeout 120 "$writer" --folder "$share_a/hung" --name Hana --tag hung 2>"$work/hung.err")
took=$((($(date +%s%N) - started) / 1000000))
kill -CONT $server_pids
pause=$(sed -n 's/.*longest pause \([0-9]*\) ms.*/\1/p' "$work/hung.err")
# The notice opens when the save has ended; the program may then wait on the share to end.
saved_in=$(sed -n 's/.*save took \([0-9]*\) ms.*/\1/p' "$work/hung.err")
[ "$out" = "waiting $share_a/hung" ] && pass "hung server: the result waits on the machine" \
    || fail "hung server: $out ($(tr '\n' ' ' <"$work/hung.err"))"
# Limits that tell a fault from a busy machine: a save that waited on the stopped server would end
# only at the 120-s timeout, and a window that waited with it would stand still 10 s and more; the
# figures themselves are printed (the benchmark of a quiet machine is the README's).
[ -n "$saved_in" ] && [ "$saved_in" -lt 60000 ] \
    && pass "hung server: the save ended after $saved_in ms (the program after $took ms)" \
    || fail "hung server: the save took ${saved_in:-?} ms (the program $took ms)"
[ -n "$pause" ] && [ "$pause" -le 2000 ] && pass "hung server: the window's event loop stood still $pause ms at most" \
    || fail "hung server: the window stood still ${pause:-?} ms"
# Back again: delivered at the next start (smbnetfs may answer with errors for a few seconds first).
for _ in $(seq 1 20); do
    out=$(HOME="$work/home-hung" "$writer" --deliver 2>/dev/null) && break
    sleep 1
done
hung_files=$(ls "$served/hung" | grep -c '\.txt$')
[ "$out" = "delivered 1, there already 0, left 0" ] && [ "$hung_files" -eq 1 ] && whole "$served/hung/"*.txt \
    && pass "hung server: delivered once it answered again" || fail "hung server delivery: $out, $hung_files files"
out=$(HOME="$work/home-hung" "$writer" --deliver 2>/dev/null)
[ "$out" = "delivered 0, there already 0, left 0" ] && [ "$(ls "$served/hung" | grep -c '\.txt$')" -eq 1 ] \
    || fail "hung server: delivered twice: $out"

# --- Writers killed with kill -9 at random moments of their saves -------------------------------
burst="$served/burst"
mkdir -p "$burst"
# Files of 20 rows: most of a writer's time goes into naming them, where a kill did harm before.
killed_writers 25 20 600 "$share_a/burst" "$share_b/burst" "$burst" " on the share"

[ "$failures" -eq 0 ] && echo "share saving: all passed" || {
    echo "share saving: $failures failed"
    exit 1
}
