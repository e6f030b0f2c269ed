#!/usr/bin/env bash
# Listens to the real program as a blind pupil would: Orca, the desktop's screen reader, runs with
# its speech going to its debug file only (no speech-dispatcher), on a private accessibility bus and
# a virtual display, while three timed tests (each left to run out of time, so that a score lost to
# the order of Orca's events shows) and a whole review level are done by keys alone. The test
# passes when Orca said the rules, every question, the countdown, the time left (with START, at 30
# and 10 seconds, and on Ctrl+T), "Time is up!" and the score once each time, the notices with
# their file and folder, the set-up's steps, the level, every verdict, the offer of a harder level
# with the levels, and both scores. Orca's words are its debug file's "SPEECH OUTPUT" lines; the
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
    # ORCA_DEBUG_COPY=FILE keeps Orca's whole debug file for a look at what went wrong (or, on a
    # pass, for bench/key_to_speech.sh).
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

# A dialog's words are said once as it opens (its description and its words' label were both said).
said_once() {
    local words=$1 what=$2
    sleep 1
    [ "$(count "$words")" -eq 1 ] || fail "$what was said $(count "$words") times, not once"
}
about="About\\. This program is meant to help pupils learn mathematics"
xdotool key Tab Tab Return   # About This Program
expect "^OK push button"
said_once "$about" "About"
xdotool key Escape
expect "^About This Program push button"
xdotool key shift+Tab shift+Tab
expect "^Start Radezo Ruda Practice Assessment push button" 1

# --- Timed tests left to run out of time: the score must be said every time ---
# One timed test from the main menu to the results; $1 is what is typed once the first question is
# said: "all" answers all fifteen, "two" answers two and then, as a pupil might, steps back to the
# buttons with Shift+Tab and on with Tab and keypad Enter (the order of the results window's
# activation and focus then varies from run to run).
timed_test() {
    local how=$1 run=$2
    local scores starts
    scores=$(count "^Time is up! Kim: ")
    starts=$(count "^notification START")
    xdotool key Return
    expect "^Next push button" $((run - 1))
    # The rules, once, whole, as the page is complete.
    expect "^notification How This Test Works: - You will be given 15 questions\. .*Hint: Please answer" $((run - 1))
    xdotool key Return
    expect "^Your name" $((run - 1))
    xdotool type --delay 20 Kim
    xdotool key Return
    # The countdown as it shows, the whole minute with START, then the first question.
    expect "^notification Relax and Good Luck" $((run - 1))
    for step in 3 2 1; do expect "^notification $step\.?$" $((run - 1)); done
    expect "^notification START\.?$" "$starts"
    if [ "$how" = early ]; then
        # Typed at once, before the boxes show: kept for the first box.
        xdotool type --delay 20 20
    fi
    expect "^notification 60 seconds\\.?$" $((run - 1))
    expect "^Question 1: [0-9]+ . [0-9]+" $((run - 1))
    answers=(20 7 54 7 6 0 5 48 4 36 9 54 1 81 7)
    if [ "$how" = all ]; then
        for n in $(seq 1 15); do
            expect "^Question $n: [0-9]+ . [0-9]+" $((run - 1))
            xdotool type --delay 20 "${answers[$((n - 1))]}"
            [ "$n" -lt 15 ] && xdotool key Return
        done
        # The time left, called out at half time and ten seconds, and on demand.
        expect "^notification 30 seconds left\\.?$" 0 40
        told=$(count "^notification [0-9]+ seconds left")
        xdotool key ctrl+t
        expect "^notification [23][0-9] seconds left\\.?$" "$told" 5
        expect "^notification 10 seconds left\\.?$" 0 30
        expected=15
    elif [ "$how" = early ]; then
        # The 20 typed before the boxes is the first answer; Enter goes on as in a box.
        xdotool key Return
        expect "^Question 2: " $((run - 1))
        expected=1
    else
        xdotool type --delay 20 20
        xdotool key Return
        expect "^Question 2: " $((run - 1))
        xdotool type --delay 20 7
        # Back in the box: the question first, then the answer, never "selected".
        asked=$(count "^Question [12]: [0-9]+ . [0-9]+ text")
        read_back=$(count "^(20|7)\\.$")
        xdotool key shift+Tab shift+Tab Tab
        expect "^Question [12]: [0-9]+ . [0-9]+ text" "$asked"
        # The answer whole after the question ("20", never "2").
        expect "^(20|7)\\.$" "$read_back" 5
        sleep 1
        [ "$(count "selected\\.?$")" -eq 0 ] || fail "an answer box was read with its answer selected"
        xdotool key KP_Enter
        expected="[0-9]+"
    fi
    # No I'm Done!: the clock runs out, and the results say so with the score, once.
    expect "^Time is up! Kim: $expected out of 15 correct, in 60 seconds" \
        "$(count "^Time is up! Kim: $expected out of 15 correct")" 80
    expect "^Save Results push button" $((run - 1))
    sleep 1
    [ "$(count "^Time is up! Kim: ")" -eq $((scores + 1)) ] || fail "the score was said more than once (run $run)"
}
timed_test all 1
xdotool key Tab Tab Return   # Print Results, Exit: back to the main menu
expect "^Start Radezo Ruda Practice Assessment push button" 2
timed_test two 2
# Saved: the notice names the folder; after its OK the score is not said again.
buttons=$(count "^(Save|Print) Results push button")
xdotool key Return
# (Orca says the dialog's title only when its activation comes before the focus on OK.)
expect "Save Complete! Your results have been saved .*Folder: /"
said_once "Save Complete! Your results have been saved" "the saved notice"
xdotool key Return
expect "^(Save|Print) Results push button" "$buttons"
# Printed without a printer: the notice names the PDF and its folder.
buttons=$(count "^Print Results push button")
xdotool key Tab Return
expect "No printer was found.* File: Radezo Ruda Test Kim .*\.pdf\. Folder: /"
said_once "No printer was found" "the printed notice"
xdotool key Return
expect "^Print Results push button" "$buttons"
sleep 1
# The score line, whole or in part, is not said again after a notice's OK.
[ "$(count "Kim: [0-9]+ out of 15 correct")" -eq 2 ] || fail "the score was said again after a notice's OK"
xdotool key Tab Return
expect "^Start Radezo Ruda Practice Assessment push button" 3
timed_test early 3
xdotool key Tab Tab Return
expect "^Start Radezo Ruda Practice Assessment push button" 4

# --- The review: twenty wrong answers at level 2 and its offer of an easier level, taken; then
# the whole of level 1 (subtraction, 38 questions), where the twentieth right answer offers a
# harder one, left with Escape ---
xdotool key Tab Return
expect "^Addition check box"
expect "^Step 1: Choose the facts you want to review"
xdotool key Tab
expect "^Subtraction check box"
xdotool key space
expect "^checked"
xdotool key Tab Tab Tab Tab
expect "^Student Name"
expect "^Step 2: Enter your name, or play as a class"
xdotool type --delay 20 Zoe
xdotool key Tab Tab Tab
expect "^Level 1\\.?$"
expect "^not selected radio button"
expect "^Step 3: Choose your level"
xdotool key Tab
expect "^Level 2\\.?$"
xdotool key space
expect "^selected"
xdotool key shift+Tab shift+Tab shift+Tab shift+Tab
expect "^Student Name" 1
levels=$(count "^Level 2\\.?$")
xdotool key Return           # Enter in the name box is Start
target_pattern="^Target: click for a question, (top|bottom) (left|middle|right) push button"
expect "$target_pattern"
# The level, with the target the practice opens on.
expect "^Level 2\\.?$" "$levels"
question_pattern="^([0-9]+) (-) ([0-9]+)\\. (Hundreds|Tens|Ones)"
# One question: Enter on the focused target, the answer typed ($1 "right" or "wrong") and Check
# Answer; the verdict and the focus back on a target are waited for by the caller.
ask_and_answer() {
    local how=$1 n=$2 question answer typed filled before
    asked=$(count "$question_pattern")
    xdotool key Return       # the focused target gives the next question
    heard "$question_pattern" "$asked" || fail "Orca did not say question $n"
    question=$(spoken | grep -E -- "$question_pattern" | tail -n 1)
    [[ $question =~ $question_pattern ]] || fail "no question in \"$question\""
    answer=$((BASH_REMATCH[1] - BASH_REMATCH[3]))
    typed=$answer
    # Wrong by one in the ones, as many digits.
    [ "$how" = wrong ] && typed=$((answer / 10 * 10 + (answer % 10 + 1) % 10))
    # Each digit typed, Orca says what the pad holds: the last digit lands in the ones.
    filled="^notification (Hundreds: [0-9], )?(Tens: [0-9], )?Ones: $((typed % 10))"
    before=$(count "$filled")
    xdotool type --delay 20 "$typed"
    heard "$filled" "$before" || fail "Orca did not say the pad holding $typed"
    xdotool key Return       # Check Answer
}
for n in $(seq 1 20); do
    verdicts=$(count "^notification Sorry!")
    offers=$(count "^What Would You Like To Do\\? dialog")
    targets=$(count "$target_pattern")
    ask_and_answer wrong "$n"
    heard "^notification Sorry!" "$verdicts" || fail "Orca did not say Sorry! to a wrong answer (question $n)"
    [ "$n" -lt 20 ] && { heard "$target_pattern" "$targets" 5 || fail "the focus did not come back to a target after question $n"; }
done
# The twentieth wrong answer offers an easier level, said once as its dialog opens; taken, the new
# level is said with the target its window opens on.
heard "^What Would You Like To Do\\? dialog Hi There! Would you like to try an easier level.* You are at Level 2\\. Go To Easier Level is Level 1\\." "$offers" \
    || fail "Orca did not say the offer of an easier level, with the levels"
said_once "Would you like to try an easier level" "the offer of an easier level"
expect "^Stay At This Level push button"
levels=$(count "^Level 1\\.?$")
targets=$(count "$target_pattern")
xdotool key Tab
expect "^Go To Easier Level, Level 1 push button"
xdotool key Return
expect "$target_pattern" "$targets"
expect "^Level 1\\.?$" "$levels"
for n in $(seq 1 38); do
    verdicts=$(count "^notification Correct!")
    targets=$(count "$target_pattern")
    ask_and_answer right "$n"
    [ "$n" -eq 38 ] && break
    heard "^notification Correct!" "$verdicts" || fail "Orca did not say the verdict on question $n"
    # The twentieth right answer offers a harder level, said as its dialog opens; Escape stays.
    if [ "$n" -eq 20 ]; then
        heard "^What Would You Like To Do\\? dialog Hi There! Would you like to try a more challenging level.* You are at Level 1\\. Go To Next Level is Level 2\\." \
            || fail "Orca did not say the offer of a harder level, with the levels"
        said_once "Would you like to try a more challenging level" "the offer of a harder level"
        expect "^Stay At This Level push button"
        xdotool key Escape
    fi
    heard "$target_pattern" "$targets" 5 \
        || fail "the focus did not come back to a target after question $n"
done
expect "^Here are your results frame"
expect "^Zoe: 38 out of 38 correct, in [0-9]+ seconds"
# Saved: the notice is said once, and after its OK the marks report's score is not said again.
buttons=$(count "^Save Results push button")
xdotool key Return
expect "Save Complete! Your results have been saved .*Folder: /" 1
xdotool key Return
expect "^Save Results push button" "$buttons"
sleep 1
[ "$(count "Zoe: 38 out of 38 correct")" -eq 1 ] || fail "the report's score was said again after a notice's OK"
[ "$(count "Save Complete! Your results have been saved")" -eq 2 ] || fail "the saved notice was said twice"
echo "Orca said: $(count "^Question [0-9]+:") timed-test questions, $(count "$question_pattern") review questions, $(count "^notification (Correct|Sorry)!") verdicts"
# Kept on a pass too, for bench/key_to_speech.sh.
[ -n "${ORCA_DEBUG_COPY:-}" ] && cp "$speech" "$ORCA_DEBUG_COPY"
echo "1 passed, 0 failed"
