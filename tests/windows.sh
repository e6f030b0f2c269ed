# Finding and clicking the program's windows on the X display, for the tests that drive the real
# program with xdotool. Sourced, not run.

# The visible window whose title matches this pattern exactly (a regular expression); prints its id.
window() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1; }
# Waits up to ten seconds for that window; prints its id.
wait_window() {
    for _ in $(seq 1 100); do
        # A new window ignores clicks for its first moment, as a pupil's hand would need anyway.
        id=$(window "$1"); [ -n "$id" ] && { sleep 0.4; echo "$id"; return 0; }
        sleep 0.1
    done
    return 1
}
# Clicks at a point of a window's client area.
click() {
    xdotool windowraise "$1"
    xdotool mousemove --window "$1" "$2" "$3" click 1
    sleep 0.3
}
