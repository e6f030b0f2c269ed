#!/usr/bin/env bash
# Full screen on virtual screens of four sizes, with and without a window manager: the test
# program starts as the program does in full screen, finds the backdrop in every pixel of a
# screenshot of the screen (no row or column left black) and every window of both activities,
# frame and all, inside the screen (app/full_screen_test.cpp).
# Usage: full_screen_test.sh FULL_SCREEN_TEST_PROGRAM
set -u
if [ -n "${FULL_SCREEN_INNER:-}" ]; then
    # On the virtual display: a window manager when asked, stopped by its process id.
    manager_pid=
    if [ "$FULL_SCREEN_INNER" = openbox ]; then
        openbox --sm-disable >/dev/null 2>&1 &
        manager_pid=$!
        for _ in $(seq 100); do
            xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
            sleep 0.1
        done
        export RR_TEST_WINDOW_MANAGER=openbox
    fi
    QT_QPA_PLATFORM=xcb "$@"
    status=$?
    [ -n "$manager_pid" ] && kill "$manager_pid" && wait "$manager_pid" 2>/dev/null
    exit "$status"
fi

command -v openbox >/dev/null || { echo "FAIL: openbox is missing (scripts/setup.sh --tests installs it)"; exit 1; }
failed=0
for screen in 1024x768 1366x768 1920x1080 3840x2160; do
    for manager in none openbox; do
        echo "== $screen, window manager: $manager"
        if ! FULL_SCREEN_INNER=$manager xvfb-run -a -s "-screen 0 ${screen}x24" "$0" "$@" -silent; then
            echo "FAIL: $screen, window manager: $manager"
            failed=1
        fi
    done
done
exit "$failed"
