#!/usr/bin/env bash
# Starts the real program file under a virtual display and uses it as a pupil would: a whole timed
# test done and saved by keyboard alone, the main menu's buttons, a timed test started again by
# another pupil while it runs, a whole timed test typed in and saved, a review level started again
# by another pupil while it runs, a review left through its Exit and "Yes", a whole review level
# done and saved by keyboard alone, About, and Exit ending the process. A screen reader's view of
# the program is read through the accessibility bus (atspi_reader.py) on the way: the windows'
# roles and names, the questions, a notice's words, the verdicts, where the focus is.
#
# Run through screen_reader_session.sh, which starts the private buses and the display.
set -u
program="$1"
here=$(cd "$(dirname "$0")" && pwd)
pid=

fail() { echo "FAIL: $*"; [ -n "$pid" ] && kill "$pid" 2>/dev/null; exit 1; }

# What a screen reader reads; see atspi_reader.py for the commands.
reader() { /usr/bin/python3 "$here/atspi_reader.py" "$@"; }
/usr/bin/python3 -c "import pyatspi" 2>/dev/null || fail "python3-pyatspi is missing (scripts/setup.sh installs it)"
reader windows >/dev/null || fail "the accessibility bus did not start"

. "$here/windows.sh"

# The program folder copied whole to a folder of the test's own, so results land there.
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
cp "$program" "$(dirname "$program")"/*.WAV "$folder"/
program="$folder/$(basename "$program")"

cd /
"$program" &
pid=$!
main=$(wait_window "Kelbo Radezo Ruda Brightway") || fail "the main menu did not open"

# Every window is a window or a dialog named by its caption (a "filler" is nothing to a screen
# reader), and no control it can meet lies parked outside its window.
check_window() {  # caption, role
    local role
    role=$(reader window "$1") || fail "a screen reader finds no window \"$1\""
    [ "$role" = "$2" ] || fail "\"$1\" is a \"$role\" to a screen reader, not a $2"
    [ -z "$(reader parked "$1")" ] || fail "controls parked outside \"$1\" are shown to a screen reader: $(reader parked "$1")"
}
# Waits for the focus to reach the control named $2 in the window named $1.
expect_focus() { reader wait-focus "$1" "$2" || fail "the focus is on \"$(reader focus "$1")\" in \"$1\", not on $2"; }
check_window "Kelbo Radezo Ruda Brightway" frame

# --- A whole timed test by keyboard alone ---
expect_focus "Kelbo Radezo Ruda Brightway" "Start Radezo Ruda Practice Assessment"
xdotool key Return
intro_caption="Welcome To The Grade 5 Practice Assessment - Radezo Ruda"
check_window "$intro_caption" frame
expect_focus "$intro_caption" "Next"
xdotool key 7 Escape     # keys during the rules' animation do nothing
xdotool key Return       # Next
expect_focus "$intro_caption" "Your name"
xdotool type --delay 20 Kim
xdotool key Return       # Enter in the name box is Start Test
test_caption="Radezo Ruda Test - Timed Test 60 Seconds  --Kim"
check_window "$test_caption" frame
expect_focus "$test_caption" "Question 1: 5 X 4"   # as the clock starts (about 9 s)
mapfile -t boxes < <(reader answer-boxes "$test_caption")
[ "${#boxes[@]}" -eq 15 ] || fail "a screen reader finds ${#boxes[@]} answer boxes, not 15"
[ "${boxes[2]}" = "Question 3: 6 X 9" ] || fail "the third answer box is called \"${boxes[2]}\""
[ "${boxes[14]}" = "Question 15: 63 ÷ 9" ] || fail "the last answer box is called \"${boxes[14]}\""
answers=(20 7 54 7 6 0 5 48 4 36 9 54 1 81 7)
for n in $(seq 1 14); do
    xdotool type --delay 20 "${answers[$((n - 1))]}"
    xdotool key Return   # on to the next box
done
xdotool key Return       # the last box empty: Enter there is I'm Done!, which says "Whoops"
check_window "Whoops" dialog
reader words "Whoops" | grep -c "^Whoops! Some of the questions are still unanswered" >/dev/null \
    || fail "a screen reader does not read the Whoops notice's words"
xdotool key Escape       # Escape is its Go Back
expect_focus "$test_caption" "Question 15: 63 ÷ 9"   # back at the empty box
xdotool type --delay 20 7
xdotool key Return       # I'm Done!
results_caption="Practice Radezo Ruda Assessment Complete"
check_window "$results_caption" frame
expect_focus "$results_caption" "Save Results"   # never Exit: a held Enter must not close it unsaved
xdotool key Return
check_window "Results Saved" dialog
reader words "Results Saved" | grep -c "^Save Complete! Your results have been saved" >/dev/null \
    || fail "a screen reader does not read the SaveComplete notice's words"
xdotool key Escape       # Escape is its OK
for _ in $(seq 1 50); do [ -z "$(window "Results Saved")" ] && break; sleep 0.1; done
[ -z "$(window "Results Saved")" ] || fail "Escape left the SaveComplete notice open"
expect_focus "$results_caption" "Save Results"
saved=$(ls "$folder"/DovuveDedoVedod/"Radezo Ruda Test Kim- "*.txt 2>/dev/null | head -n 1)
[ -n "$saved" ] || fail "no results file for Kim"
grep -q $'^Number Correct: 15 Out Of 15\r$' "$saved" || fail "Kim's keyboard test does not score 15 out of 15"

# A timed test for Finn, then the introduction again from the main menu for Anna while Finn's test
# runs: Start Test must end Finn's test and give Anna a test of her own, never rename Finn's.
start_test() {
    click "$main" 200 140    # Start
    intro=$(wait_window "Welcome To The Grade 5 Practice Assessment - Radezo Ruda") || fail "Start opened no introduction"
    click "$intro" 623 436   # Next
    click "$intro" 360 184   # the name box
    xdotool type --delay 20 "$1"
    click "$intro" 623 436   # Start Test
    test=$(wait_window "Radezo Ruda Test - Timed Test 60 Seconds  --$1") || fail "Start Test opened no test window for $1"
}
start_test Finn
finn=$test
sleep 2
start_test Anna
[ "$test" != "$finn" ] || fail "Anna's test went on in Finn's test window"
[ -z "$(window "Radezo Ruda Test - Timed Test 60 Seconds  --Finn")" ] || fail "Finn's test window stayed open"
[ "$(xdotool search --onlyvisible --name "^Radezo Ruda Test - Timed Test 60 Seconds" | wc -l)" -eq 1 ] \
    || fail "more than one test window open"
# A whole timed test: fifteen typed answers, Done, Save.
sleep 13                 # rows pop in, get ready, 3-2-1, START (answers open after about 9 s)
answers=(20 7 54 7 6 0 5 48 4 36 9 54 1 81 7)
for n in $(seq 1 15); do
    if [ "$n" -le 8 ]; then x=236; y=$((72 + 48 * (n - 1) + 16)); else x=692; y=$((88 + 48 * (n - 9) + 16)); fi
    click "$test" "$x" "$y"
    xdotool type --delay 20 "${answers[$((n - 1))]}"
done
# I'm Done! with a quick double click: the second click must not reach the results window that
# opens under the pointer (its Exit would close it unsaved).
xdotool windowraise "$test"
xdotool mousemove --window "$test" 756 469 click --repeat 2 --delay 80 1
results=$(wait_window "Practice Radezo Ruda Assessment Complete") || fail "Done opened no results window"
sleep 0.5
[ -n "$(window "Practice Radezo Ruda Assessment Complete")" ] || fail "a double click on I'm Done! closed the results"
click "$results" 775 52  # Save Results
wait_window "Results Saved" >/dev/null || fail "saving showed no SaveComplete"
xdotool key Return        # the notice has the keyboard: Enter is its OK
for _ in $(seq 1 50); do [ -z "$(window "Results Saved")" ] && break; sleep 0.1; done
[ -z "$(window "Results Saved")" ] || fail "Enter left the SaveComplete notice open"
click "$results" 775 52  # Save Results again: the same file is written again, not a second one
wait_window "Results Saved" >/dev/null || fail "saving again showed no SaveComplete"
[ "$(ls "$folder"/DovuveDedoVedod/ | grep -c "Radezo Ruda Test Anna- ")" -eq 1 ] \
    || fail "saving twice from one results window left more than one file"
saved=$(ls "$folder"/DovuveDedoVedod/"Radezo Ruda Test Anna- "*.txt 2>/dev/null | head -n 1)
[ -n "$saved" ] || fail "no results file for Anna"
grep -q $'^Number Correct: 15 Out Of 15\r$' "$saved" || fail "the saved file does not score 15 out of 15"
[ -z "$(ls "$folder"/DovuveDedoVedod/ | grep Finn)" ] || fail "Finn's ended test left a results file"
# OK on the notice, then Exit on the results window, back to the main menu.
notice=$(wait_window "Results Saved") && click "$notice" 230 325
[ -z "$(window "Results Saved")" ] || fail "OK left the Results Saved notice open"
click "$results" 775 530  # Exit
main=$(wait_window "Kelbo Radezo Ruda Brightway") || fail "the results window's Exit did not bring back the main menu"

# A review level for Dan, two questions answered; then the set-up again for Eve, while Dan's level
# still runs: Start must end Dan's level and give Eve a practice window of her own.
start_level() {  # name, then the set-up's points to click before the name
    local name=$1; shift
    click "$main" 200 240    # practise the facts
    setup=$(wait_window "Welcome To Radezo Ruda Review") || fail "the practice button opened no set-up window"
    while [ $# -gt 0 ]; do click "$setup" "$1" "$2"; shift 2; done
    click "$setup" 150 324   # the name box
    xdotool type --delay 20 "$name"
    click "$setup" 823 487   # Start
    practice=$(wait_window "Begin Radezo Ruda Review") || fail "Start opened no practice window for $name"
    [ -z "$(window "Welcome To Radezo Ruda Review")" ] || fail "the set-up window stayed open"
}
start_level Dan 90 150 534 399           # Addition, level 1
dan=$practice
for _ in 1 2; do
    click "$dan" 100 195   # a target
    click "$dan" 644 310   # Check Answer, nothing entered
    sleep 2.3              # Sorry! and its pause
done
start_level Eve 266 150 590 399          # Subtraction, level 2
sleep 0.5
[ "$practice" != "$dan" ] || fail "Eve's level went on in Dan's practice window"
[ "$(xdotool search --onlyvisible --name "^Begin Radezo Ruda Review\$" | wc -l)" -eq 1 ] \
    || fail "Dan's practice window stayed open beside Eve's"
click "$practice" 100 195  # a target: the first question
click "$practice" 831 492  # Exit
sure=$(wait_window "Are You Sure You Want To Quit\\?") || fail "Exit asked nothing"
click "$sure" 343 220    # Yes
sleep 0.5
[ -z "$(window "Begin Radezo Ruda Review")" ] || fail "Yes left the practice window open"
main=$(wait_window "Kelbo Radezo Ruda Brightway") || fail "Yes did not bring back the main menu"
# --- A whole review level by keyboard alone, from the main menu ---
expect_focus "Kelbo Radezo Ruda Brightway" "Start Radezo Ruda Practice Assessment"
xdotool key Tab Return   # Practise Your Mental Math Facts
setup_caption="Welcome To Radezo Ruda Review"
check_window "$setup_caption" frame
expect_focus "$setup_caption" "Addition"
# A choice is a check box (an operation) or a radio button (a level) that Space checks.
expect_choice() {  # role, name, checked or "not checked"
    local said
    for _ in $(seq 1 50); do
        said=$(reader choice "$setup_caption")
        [ "$said" = "$1"$'\t'"$2"$'\t'"$3" ] && return 0
        sleep 0.1
    done
    fail "the focused choice is \"$said\" to a screen reader, not a $1 \"$2\" $3"
}
expect_choice "check box" "Addition" "not checked"
xdotool key space        # Addition
expect_choice "check box" "Addition" "checked"
xdotool key Tab Tab Tab Tab Tab
expect_focus "$setup_caption" "Student Name"
xdotool type --delay 20 Zoe
xdotool key Tab Tab Tab space   # past Erase Name and Play As A Class to level 1
expect_choice "radio button" "Level 1" "checked"
xdotool key shift+Tab shift+Tab shift+Tab
expect_focus "$setup_caption" "Student Name"
xdotool key Return       # Enter in the name box is Start
practice_caption="Begin Radezo Ruda Review"
check_window "$practice_caption" frame
target="Target: click for a question, top left"   # the first target, by its place
expect_focus "$practice_caption" "$target"
offers=0
for question in $(seq 1 45); do
    [ -n "$(window "$practice_caption")" ] || break
    xdotool key Return   # the focused target gives a question
    asked=$(reader question) || fail "a screen reader finds no question after $question questions"
    answer=$(reader answer) || fail "no answer to \"$asked\""
    expect_focus "$practice_caption" "Check Answer"
    [ -z "$(reader parked "$practice_caption")" ] || fail "controls parked outside the practice window are shown"
    xdotool type --delay 20 "$answer"   # highest place first
    xdotool key Return   # Check Answer
    # The last answer ends the level: the report comes up instead of the verdict.
    [ -n "$(window "Here are your results")" ] && break
    verdict=$(reader alert "$practice_caption") || { [ -n "$(window "Here are your results")" ] && break; fail "no verdict announced for \"$asked\""; }
    [ "$verdict" = "Correct!" ] || fail "\"$asked\" answered $answer by keys was announced \"$verdict\""
    if [ -n "$(window "What Would You Like To Do\\?")" ]; then
        offers=$((offers + 1))
        check_window "What Would You Like To Do?" dialog
        reader words "What Would You Like To Do?" | grep -c "Would you like to try a more challenging level" >/dev/null \
            || fail "a screen reader does not read the level-change offer"
        xdotool key Escape   # Stay At This Level
    else
        xdotool key Return space 5 BackSpace   # keys during the pause do nothing
    fi
    expect_focus "$practice_caption" "$target"
done
[ "$offers" -eq 1 ] || fail "the harder level was offered $offers times in a level answered right throughout"
marks_caption="Here are your results"
check_window "$marks_caption" frame
[ -z "$(window "$practice_caption")" ] || fail "the level did not end"
expect_focus "$marks_caption" "Save Results"
xdotool key Return
wait_window "Results Saved" >/dev/null || fail "Enter on the report saved nothing"
xdotool key Escape
saved=$(ls "$folder"/DovuveDedoVedod/"Radezo Ruda REVIEW Test Zoe- "*.txt 2>/dev/null | head -n 1)
[ -n "$saved" ] || fail "no results file for Zoe"
grep -Eq $'^Number Correct: ([0-9]+) Out Of \\1 Questions\.\r$' "$saved" || fail "Zoe's keyboard level is not all correct"

main=$(wait_window "Kelbo Radezo Ruda Brightway") || fail "the main menu went"
click "$main" 200 340    # About
about=$(wait_window "About Kelbo Radezo Ruda Brightway") || fail "About did not open"
check_window "About Kelbo Radezo Ruda Brightway" dialog
expect_focus "About Kelbo Radezo Ruda Brightway" "OK"   # never the web link: Enter must not open a browser
reader words "About Kelbo Radezo Ruda Brightway" | grep -q "Brightway Learning is not responsible for any use" \
    || fail "a screen reader does not read About's last line"
click "$about" 580 410   # About's OK
for _ in $(seq 1 50); do
    [ -z "$(window "About Kelbo Radezo Ruda Brightway")" ] && break
    sleep 0.1
done
[ -z "$(window "About Kelbo Radezo Ruda Brightway")" ] || fail "About's OK left the window open"
about=$(click "$main" 200 340; wait_window "About Kelbo Radezo Ruda Brightway") || fail "About did not open again"
xdotool key Escape       # Escape is About's OK
for _ in $(seq 1 50); do
    [ -z "$(window "About Kelbo Radezo Ruda Brightway")" ] && break
    sleep 0.1
done
[ -z "$(window "About Kelbo Radezo Ruda Brightway")" ] || fail "Escape left About open"

click "$main" 660 430    # Exit
for _ in $(seq 1 150); do
    kill -0 "$pid" 2>/dev/null || { wait "$pid"; status=$?; [ "$status" -eq 0 ] || fail "exit status $status"; echo "1 passed, 0 failed"; exit 0; }
    sleep 0.1
done
fail "Exit did not end the program"
