#!/usr/bin/env bash
# The school's settings file as the program meets it on a classroom machine: each case below puts
# something at the file's place (through XDG_CONFIG_DIRS, as Qt finds system settings), then starts
# the real program three ways: --version (it answers at once whatever lies there),
# --check-settings (the settings in force, where each came from, every mistake, its exit status)
# and the program itself, which must show its main menu and say each mistake on standard error.
# An unreadable file is met as an ordinary user (nobody) would meet it.
set -u
program="$1"
if [ -z "${SETTINGS_TEST_INNER:-}" ]; then
    SETTINGS_TEST_INNER=1 exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi
work=$(mktemp -d)
pid=
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT
chmod 755 "$work"
conf="$work/xdg/RadezoRuda/radezo-ruda.conf"
home="$work/home"
mkdir -p "$home" && chown nobody "$home" 2>/dev/null
# The display's key, readable by the ordinary user too.
cp "${XAUTHORITY:-/dev/null}" "$work/xauth" 2>/dev/null && chmod 644 "$work/xauth"
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
pass() { echo "ok: $*"; }

# as USER COMMAND…: the program's environment, as that user (root or nobody). Started in the
# background, the process is the program itself (or runuser, which passes a kill on to it).
as() {
    local user="$1"
    shift
    local environment=(env HOME="$home" XDG_CONFIG_DIRS="$work/xdg" DISPLAY="$DISPLAY" XAUTHORITY="$work/xauth"
        LC_ALL=C.UTF-8)
    if [ "$user" = root ]; then exec "${environment[@]}" "$@"; else exec runuser -u "$user" -- "${environment[@]}" "$@"; fi
}

# What lies at the file's place for each case.
put() {
    rm -rf "$work/xdg"
    mkdir -p "$(dirname "$conf")"
    case "$1" in
        text:*) printf '%b' "${1#text:}" >"$conf" ;;
        # As Windows Notepad saves "Unicode": UTF-16, little-endian, with its byte-order mark.
        utf16:*) { printf '\xff\xfe' && printf '%b' "${1#utf16:}" | iconv -f UTF-8 -t UTF-16LE; } >"$conf" ;;
        unreadable) printf 'mute=true\n' >"$conf" && chmod 600 "$conf" ;;
        folder) mkdir "$conf" ;;
        fifo) mkfifo "$conf" ;;
        # 100 MiB that begins with a good line: too large to read at every start, so not read.
        huge) printf 'mute=true\n' >"$conf" && truncate -s 100M "$conf" ;;
    esac
}

window_of() { # the main menu's window shown by the process PID
    for _ in $(seq 1 150); do
        kill -0 "$1" 2>/dev/null || return 1
        xdotool search --onlyvisible --name "^Kelbo Radezo Ruda Brightway\$" >/dev/null 2>&1 && return 0
        sleep 0.1
    done
    return 1
}

# name | what lies there | user | options | --check-settings status | a line it prints | a part of
# the warning on standard error when the program starts (- for none)
cases='
a good file|text:mute=true\nfullScreen=false\n|root||0|mute=true  (CONF:1)|-
a bad value|text:mute=maybe\nresultsFolder=/srv/class\n|root||2|mute=false  (default)|CONF:1: mute=maybe is not true or false; mute stays false
an unknown key|text:speed=fast\nmute=true\n|root||2|mute=true  (CONF:2)|CONF:1: unknown setting speed
unreadable|unreadable|nobody||2|mute=false  (default)|CONF: cannot be read (Permission denied); every setting keeps its default
a folder|folder|root||2|mute=false  (default)|CONF: is a folder, not a file
a FIFO|fifo|root||2|mute=false  (default)|CONF: is a pipe (FIFO), not a regular file
a huge file|huge|root||2|mute=false  (default)|CONF: is 104857600 bytes, more than a settings file'"'"'s 65536
~ in the folder|text:resultsFolder=~/Results\n|nobody||0|resultsFolder=HOME/Results  (CONF:1)|-
$USER in the folder, its parent not made yet|text:resultsFolder=/srv/results/$USER\n|nobody||2|resultsFolder=/srv/results/nobody  (CONF:1)|-
$USER in the folder, what the technician makes|text:resultsFolder=/srv/results/$USER\n|nobody||2|neither is the folder above it, /srv/results: a technician makes that one (mode 3753|-
a folder in /proc|text:resultsFolder=/proc/results\n|root||2|it is on a system file system|-
a relative folder|text:resultsFolder=Results\n|root||2|resultsFolder=(none|CONF:1: resultsFolder=Results is not a full path
locked|text:locked=true\nmute=true\n|root|--sound|0|mute=true  (CONF:2)|--sound ignored: the settings are locked by CONF:1
unlocked|text:mute=true\n|root|--sound|0|mute=false  (command line)|-
UTF-16 from Notepad|utf16:mute=true\r\nfullScreen=false\r\n|root||0|mute=true  (CONF:1)|-
UTF-16 with a mistake|utf16:mute=true\r\nspeed=9\r\n|root||2|mute=true  (CONF:1)|CONF:2: unknown setting speed
a key set twice|text:mute=true\nmute=false\n|root||2|mute=false  (CONF:2)|CONF:2: mute is set on lines 1 and 2; the last, line 2, holds
locked, a typo in the launcher|text:locked=true\nmute=true\n|root|--ful-screen|2|mute=true  (CONF:2)|unknown option --ful-screen ignored: the settings are locked by CONF:1
'
while IFS='|' read -r name what user options status line warning; do
    [ -n "$name" ] || continue
    line=${line//CONF/$conf}
    line=${line//HOME/$home}
    warning=${warning//CONF/$conf}
    put "$what"
    # shellcheck disable=SC2086 # the options are words
    out=$(as "$user" timeout 20 "$program" --version 2>&1)
    before=$failures
    [ $? -eq 0 ] && [[ "$out" == "radezo-ruda "* ]] || fail "$name: --version gave: $out"
    # shellcheck disable=SC2086
    out=$(as "$user" timeout 20 "$program" --check-settings $options 2>&1)
    got=$?
    [ "$got" -eq "$status" ] || fail "$name: --check-settings ended with $got, not $status: $out"
    [[ "$out" == *"$line"* ]] || fail "$name: --check-settings does not say \"$line\": $out"
    if [ "$warning" != - ]; then
        [ "$status" -eq 0 ] || [[ "$out" == *"$warning"* ]] || fail "$name: --check-settings lacks the mistake: $out"
    fi
    # shellcheck disable=SC2086
    (as "$user" "$program" $options 2>"$work/stderr" >/dev/null) &
    pid=$!
    if window_of "$pid"; then
        said=$(grep '^radezo-ruda:' "$work/stderr")
        if [ "$warning" = - ]; then
            [ -z "$said" ] || fail "$name: the program warned without a mistake: $said"
        else
            [[ "$said" == *"$warning"* ]] || fail "$name: the program did not say \"$warning\": $(cat "$work/stderr")"
        fi
        [ "$failures" -eq "$before" ] && pass "$name"
    else
        fail "$name: the program showed no main menu: $(cat "$work/stderr")"
    fi
    kill "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
    pid=
done <<<"$cases"

# Unlocked, a mistake typed on the command line still stops the program, whatever the file holds.
put "text:mute=maybe\n"
for options in "--loud" "class" "--results-folder=" "--mute --sound"; do
    # shellcheck disable=SC2086
    out=$(as root timeout 20 "$program" $options 2>&1 >/dev/null)
    [ $? -eq 2 ] && pass "command line $options: exit status 2" || fail "command line $options: $out"
done

# --help speaks the language in force: a locked file's language holds against --language wherever
# it stands on the line; unlocked, the command line's wins.
while IFS='|' read -r file options words; do
    [ -n "$file" ] || continue
    put "text:$file"
    # shellcheck disable=SC2086
    out=$(as root timeout 20 "$program" $options 2>&1)
    [[ "$out" == *"$words"* ]] && pass "help in $file with $options" || fail "help in $file with $options lacks \"$words\": $out"
done <<<'
locked=true\nlanguage=fr\n|--help --language de|Afficher cette aide.
locked=true\nlanguage=fr\n|--language de --help|Afficher cette aide.
language=fr\n|--help --language de|Diese Hilfe zeigen.
'

[ "$failures" -eq 0 ] && echo "settings: all passed" || { echo "settings: $failures failed"; exit 1; }
