#!/usr/bin/env bash
# Runs a command as it runs while a screen reader listens: on a virtual display, on a private
# session bus whose accessibility bus is up before the command starts, with Qt's bridge to it on.
set -u
if [ -z "${SCREEN_READER_INNER:-}" ]; then
    # The accessibility bus keeps its socket in the runtime folder: a private one, so that runs
    # side by side never share a bus.
    runtime=$(mktemp -d)
    XDG_RUNTIME_DIR=$runtime SCREEN_READER_INNER=1 dbus-run-session -- xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
    status=$?
    rm -rf "$runtime"
    exit "$status"
fi
dbus-send --session --dest=org.a11y.Bus --print-reply /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null \
    || { echo "FAIL: the accessibility bus did not start (scripts/setup.sh installs at-spi2-core)"; exit 1; }
export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1
exec "$@"
