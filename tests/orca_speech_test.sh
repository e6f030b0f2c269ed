#!/usr/bin/env bash
# Listens to the real program as a blind pupil would: Orca, the desktop's screen reader, runs with
# its speech going to its debug file only (no speech-dispatcher), on a private accessibility bus and
# a virtual display, while a whole timed test (left to run out of time) and a whole review level are
# done by keys alone. The test passes when Orca said every question, every verdict, the countdown,
# "Time is up!", the offer of a harder level and both scores. Orca's words are its debug file's "SPEECH OUTPUT" lines; the
# practice answers are worked out from what Orca said, so nothing is read behind its back.
#
# Run through screen_reader_session.sh, which starts the private buses and the display.
set -u
program="$1"
orca_pid=
program_pid=
work=$(mktemp -d)
stop() {
    [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null && wait "$program_pid" 2>/dev/null
    [ -n "$orca_pid" ] && kill "$orca_pid" 2>/dev/null && wait "$orca_pid" 2>/dev/null
    rm -rf "$work"
}
trap stop EXIT
fail() {
    echo "FAIL: $*"
    echo "--- what Orca said last:"
    spoken | tail -n 25
    # ORCA_DEBUG_COPY=FILE keeps Orca's whole debug file for a look at what went wrong.
    [ -n "${ORCA_DEBUG_COPY:-}" ] && cp "$speech" "$ORCA_DEBUG_COPY"
    exit 1
}
command -v orca >/dev/null || fail "orca is missing (scripts/setup.sh --tests installs it)"

# Orca keeps its settings under the home folder: a fresh private one, so the run never depends on
# (nor changes) the settings of whoever runs it.
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_DATA_HOME="$work/home/.local/share" \
    XDG_CACHE_HOME="$work/home/.cache"
mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME"
speech="$work/orca-debug.txt"

# Everything Orca said so far, one utterance a line.
spoken() { sed -n "s/^.* - SPEECH OUTPUT: '\(.*\)'[ ]*{.*$/\1/p" "$speech" 2>/dev/null; }
# Waits until Orca has said a line matching the extended regular expression $1 more than $2 times
# in all (default 0); up to $3 seconds (default 20).
heard() {
    local pattern=$1 before=${2:-0} seconds=${3:-20}
    for _ in $(seq 1 $((seconds * 10))); do
        [ "$(spoken | grep -cE -- "$pattern")" -gt "$before" ] && return 0
        sleep 0.1
    done
    return 1
}
count() { spoken | grep -cE -- "$1"; }
expect() { heard "$@" || fail "Orca never said /$1/"; }

# Orca as Debian starts it, with three changes for a test on a shared machine: it neither looks
# for nor ends other Orcas of the same user (they listen on other buses; --replace would kill
# them), it keeps the name of the Python that runs it (so no other Orca's --replace ends this one),
# and it writes its debug file line by line rather than in blocks, so each utterance can be read
# as it is said.
ORCA_DEBUG_FILE="$speech" /usr/bin/python3 - >"$work/orca-output.txt" 2>&1 <<'ORCA' &
import builtins
import os
import sys

debug_file = os.environ["ORCA_DEBUG_FILE"]
real_open = builtins.open

def line_by_line(file, mode="r", *args, **kwargs):
    if file == debug_file:
        return real_open(file, mode, 1)
    return real_open(file, mode, *args, **kwargs)

builtins.open = line_by_line
sys.argv = ["orca", "--disable", "speech", "--debug-file", debug_file]
launcher = {"__name__": "orca_launcher", "__file__": "/usr/bin/orca"}
with real_open("/usr/bin/orca") as source:
    exec(compile(source.read(), "/usr/bin/orca", "exec"), launcher)
launcher["otherOrcas"] = lambda: []
launcher["setProcessName"] = lambda name: None
sys.exit(launcher["main"]())
ORCA
orca_pid=$!
for _ in $(seq 1 200); do grep -q "ORCA: Initialized" "$speech" 2>/dev/null && break; sleep 0.1; done
grep -q "ORCA: Initialized" "$speech" 2>/dev/null || fail "Orca did not start: $(tail -n 5 "$work/orca-output.txt")"

# The program folder copied whole, so results land in the test's own folder.
mkdir "$work/program"
cp "$program" "$(dirname "$program")"/*.WAV "$work/program"/
cd /
"$work/program/$(basename "$program")" &
program_pid=$!
expect "^Kelbo Radezo Ruda Brightway frame"
expect "^Start Radezo Ruda Practice Assessment push button"

# --- A whole timed test, left to run out of time ---
xdotool key Return
expect "^Next push button"
xdotool key Return
expect "^Your name"
xdotool type --delay 20 Kim
xdotool key Return
# The countdown as it shows, then the first question as the clock starts.
expect "^notification Relax and Good Luck"
for step in 3 2 1 START; do expect "^notification $step\\.?$"; done
answers=(20 7 54 7 6 0 5 48 4 36 9 54 1 81 7)
for n in $(seq 1 15); do
    expect "^Question $n: [0-9]+ . [0-9]+"
    xdotool type --delay 20 "${answers[$((n - 1))]}"
    [ "$n" -lt 15 ] && xdotool key Return
done
# No I'm Done!: the clock runs out, and the results window says so with the score.
expect "^Time is up! Kim: 15 out of 15 correct, in [0-9]+ seconds" 0 75
expect "^Save Results push button"
xdotool key Tab Tab Return   # Print Results, Exit: back to the main menu
expect "^Start Radezo Ruda Practice Assessment push button" 1

# --- A whole review level: subtraction at level 1, the shortest level (38 questions) ---
xdotool key Tab Return
expect "^Addition check box"
xdotool key Tab
expect "^Subtraction check box"
xdotool key space
expect "^checked"
xdotool key Tab Tab Tab Tab
expect "^Student Name"
xdotool type --delay 20 Zoe
xdotool key Tab Tab Tab
expect "^Level 1\\.?$"
expect "^not selected radio button"
xdotool key space
expect "^selected"
xdotool key shift+Tab shift+Tab shift+Tab
expect "^Student Name" 1
xdotool key Return           # Enter in the name box is Start
expect "^Target: click for a question push button"
question_pattern="^([0-9]+) (-) ([0-9]+)\\. (Tens|Ones)"
for n in $(seq 1 38); do
    asked=$(count "$question_pattern")
    verdicts=$(count "^notification Correct!")
    xdotool key Return       # the focused target gives the next question
    heard "$question_pattern" "$asked" || fail "Orca did not say question $n"
    question=$(spoken | grep -E -- "$question_pattern" | tail -n 1)
    [[ $question =~ $question_pattern ]] || fail "no question in \"$question\""
    answer=$((BASH_REMATCH[1] - BASH_REMATCH[3]))
    # Each digit typed, Orca says what the pad holds: the last digit lands in the ones.
    filled="^notification (Tens: [0-9], )?Ones: $((answer % 10))"
    before=$(count "$filled")
    xdotool type --delay 20 "$answer"
    heard "$filled" "$before" || fail "Orca did not say the pad holding $answer"
    offers=$(count "^What Would You Like To Do\\? dialog")
    targets=$(count "^Target: click for a question push button")
    xdotool key Return       # Check Answer
    [ "$n" -eq 38 ] && break
    heard "^notification Correct!" "$verdicts" || fail "Orca did not say the verdict on \"$question\" answered $answer"
    # The twentieth right answer offers a harder level, said as its dialog opens; Escape stays.
    if [ "$n" -eq 20 ]; then
        heard "^What Would You Like To Do\\? dialog Hi There! Would you like to try a more challenging level" "$offers" \
            || fail "Orca did not say the offer of a harder level"
        expect "^Stay At This Level push button"
        xdotool key Escape
    fi
    heard "^Target: click for a question push button" "$targets" 5 \
        || fail "the focus did not come back to a target after question $n"
done
expect "^Here are your results frame"
expect "^Zoe: 38 out of 38 correct, in [0-9]+ seconds"
echo "Orca said: $(count "^Question [0-9]+:") timed-test questions, $(count "$question_pattern") review questions, $(count "^notification (Correct|Sorry)!") verdicts"
echo "1 passed, 0 failed"
