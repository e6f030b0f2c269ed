#!/usr/bin/env bash
# How many accessibility events one question of the practice sends: a screen reader reads each
# one, so each costs the blind pupil time before the question is said. Runs the program on a
# private accessibility bus (through tests/screen_reader_session.sh), sets up subtraction at level
# 1 by keys, and counts with an AT-SPI listener what Enter on a target brings (the question up, the
# focus on Check Answer) and what a typed answer and its Enter bring (the pad, the verdict, the
# focus back on the target), for a few questions. Prints the events of each kind per question.
#
#   bench/practice_events.sh build/default/RadezoRuda/radezo-ruda
set -u
here=$(cd "$(dirname "$0")" && pwd)
if [ -z "${SCREEN_READER_INNER:-}" ]; then
    exec "$here/../tests/screen_reader_session.sh" "$0" "$@"
fi
program=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
questions=${2:-5}
reader="$here/../tests/atspi_reader.py"
work=$(mktemp -d)
program_pid=
stop() {
    [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null && wait "$program_pid" 2>/dev/null
    rm -rf "$work"
}
trap stop EXIT
mkdir "$work/program" && cp "$program" "$(dirname "$program")"/*.WAV "$work/program"/
export HOME="$work"
"$work/program/$(basename "$program")" --mute &
program_pid=$!
"$reader" window "Kelbo Radezo Ruda Brightway" >/dev/null || exit 1
sleep 1
xdotool key Tab Return
"$reader" window "Begin Radezo Ruda Review" >/dev/null 2>&1 || true
sleep 2
xdotool key Tab space Tab Tab Tab Tab
xdotool type --delay 20 Zoe
xdotool key Tab Tab Tab space shift+Tab shift+Tab shift+Tab Return
sleep 3
marker="$work/counting"
"$reader" events $((questions * 6 + 4)) "$marker" >"$work/events.txt" &
listener=$!
sleep 2
for _ in $(seq 1 "$questions"); do
    touch "$marker"
    xdotool key Return         # the focused target gives a question
    sleep 1.5
    rm -f "$marker"
    answer=$("$reader" answer) || { echo "no question came up"; exit 1; }
    xdotool type --delay 20 "$answer"
    xdotool key Return         # Check Answer
    sleep 3.5                  # the verdict's pause, the focus back on the target
done
wait "$listener"
echo "Enter on a target, events per question ($questions questions):"
awk -v n="$questions" -F'\t' '{ printf "%7.1f  %s\n", $1 / n, $2 }' "$work/events.txt"
