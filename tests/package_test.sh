#!/usr/bin/env bash
# Builds the Debian package and checks it as a school's administrator would meet it: its
# dependencies, its files, both validators on the installed tree, and the installed program
# started from its menu entry's Exec line by an ordinary user, with a timed test taken and saved
# into that user's documents folder. The package is unpacked into a folder of the test's own
# rather than installed, so the machine is left as it was.
set -u
build="$1"
if [ -z "${PACKAGE_TEST_INNER:-}" ]; then
    PACKAGE_TEST_INNER=1 exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi
work=$(mktemp -d)
trap 'kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT
pid=
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
pass() { echo "ok: $*"; }

cpack --config "$build/CPackConfig.cmake" -B "$work/package" >/dev/null || { echo "FAIL: cpack"; exit 1; }
deb=$(ls "$work"/package/*.deb | head -n 1)
[ -n "$deb" ] || { echo "FAIL: no package"; exit 1; }
depends=$(dpkg-deb -f "$deb" Depends)
for needed in libqt6widgets6 libqt6svg6 libqt6multimedia6 libqt6printsupport6 qt6-qpa-plugins fonts-liberation2; do
    [[ "$depends" == *"$needed"* ]] || fail "the package does not depend on $needed: $depends"
done
root="$work/root"
dpkg-deb -x "$deb" "$root"
for file in usr/bin/radezo-ruda usr/share/radezo-ruda/sounds/POP.WAV \
    usr/share/icons/hicolor/scalable/apps/org.kelbo.RadezoRuda.svg \
    usr/share/doc/radezo-ruda/copyright usr/share/doc/radezo-ruda/changelog.gz usr/share/man/man1/radezo-ruda.1.gz \
    usr/share/applications/org.kelbo.RadezoRuda.desktop usr/share/metainfo/org.kelbo.RadezoRuda.metainfo.xml; do
    [ -e "$root/$file" ] || fail "the package lacks /$file"
done
for size in 16 22 24 32 48 64 128 256; do
    icon="$root/usr/share/icons/hicolor/${size}x${size}/apps/org.kelbo.RadezoRuda.png"
    [[ "$(file -b "$icon" 2>/dev/null)" == "PNG image data, $size x $size,"* ]] || fail "no ${size} px icon"
done
# The 16 px icon is drawn on its pixel grid: its tiles and signs only, no colour blurred between.
colours=$(identify -format '%k' "$root/usr/share/icons/hicolor/16x16/apps/org.kelbo.RadezoRuda.png" 2>&1)
[ "$colours" -le 6 ] 2>/dev/null && pass "the 16 px icon is sharp" || fail "the 16 px icon has $colours colours, blurred"
# Debian's own check of the package: no error and no warning.
lintian_out=$(lintian --tag-display-limit 0 "$deb" 2>&1)
if echo "$lintian_out" | grep -q '^[EW]: '; then
    fail "lintian: $(echo "$lintian_out" | grep '^[EW]: ')"
else
    pass "lintian: no error, no warning"
fi
desktop-file-validate "$root"/usr/share/applications/*.desktop && pass "desktop-file-validate" \
    || fail "desktop-file-validate"
[ "$(ls "$root"/usr/share/applications/*.desktop | wc -l)" -eq 2 ] || fail "the program and the class overview need a menu entry each"
appstreamcli validate --no-net "$root/usr/share/metainfo/org.kelbo.RadezoRuda.metainfo.xml" >/dev/null \
    && pass "appstreamcli validate" || fail "appstreamcli validate"

# The menu entry's command, run as the ordinary user nobody with a home of its own.
exec_line=$(sed -n 's/^Exec=//p' "$root/usr/share/applications/org.kelbo.RadezoRuda.desktop")
home="$work/home"
mkdir -p "$home"
chown nobody "$home" 2>/dev/null
chmod 755 "$work"
# The display's key, readable by the ordinary user too.
cp "${XAUTHORITY:-/dev/null}" "$work/xauth" 2>/dev/null && chmod 644 "$work/xauth"
as_pupil() {
    if [ "$(id -u)" -eq 0 ]; then
        runuser -u nobody -- env HOME="$home" PATH="$root/usr/bin:$PATH" DISPLAY="$DISPLAY" XAUTHORITY="$work/xauth" "$@"
    else
        env HOME="$home" PATH="$root/usr/bin:$PATH" "$@"
    fi
}
# The school's settings file is read from its real place; a mistake in it is reported, and the
# settings check ends with exit status 2 (settings_test.sh tries every kind of mistake).
conf=/etc/xdg/RadezoRuda/radezo-ruda.conf
if [ "$(id -u)" -eq 0 ] && [ ! -e "$conf" ]; then
    mkdir -p "$(dirname "$conf")"
    printf 'mute=maybe\n' >"$conf"
    out=$(as_pupil $exec_line --check-settings 2>&1)
    status=$?
    rm -f "$conf"
    rmdir "$(dirname "$conf")" 2>/dev/null
    [ "$status" -eq 2 ] && [[ "$out" == *"$conf:1: mute=maybe"* ]] && pass "a bad settings file is reported" \
        || fail "a bad settings file gave $status: $out"
fi
err=$(as_pupil $exec_line --loud 2>&1 >/dev/null)
[ $? -eq 2 ] && [[ "$err" == *"loud"* ]] && pass "an unknown option: exit status 2" || fail "an unknown option: $err"
out=$(as_pupil $exec_line --version)
[ "$out" = "radezo-ruda $(dpkg-deb -f "$deb" Version)" ] && pass "--version" || fail "--version said: $out"

. "$(dirname "$0")/windows.sh"
as_pupil $exec_line &
pid=$!
main=$(wait_window "Kelbo Radezo Ruda Brightway") || { fail "the installed program showed no main menu"; exit 1; }
xprop -id "$main" _NET_WM_ICON | grep -q "=" && pass "the main menu carries the icon" || fail "no window icon"
click "$main" 200 140
intro=$(wait_window "Welcome To The Grade 5 Practice Assessment - Radezo Ruda") || fail "no introduction"
click "$intro" 623 436
click "$intro" 360 184
xdotool type --delay 20 Zed
click "$intro" 623 436
test=$(wait_window "Radezo Ruda Test - Timed Test 60 Seconds  --Zed") || fail "no test window"
sleep 13
for n in $(seq 1 15); do
    if [ "$n" -le 8 ]; then x=236; y=$((72 + 48 * (n - 1) + 16)); else x=692; y=$((88 + 48 * (n - 9) + 16)); fi
    click "$test" "$x" "$y"
    xdotool type --delay 20 5
done
click "$test" 756 469
results=$(wait_window "Practice Radezo Ruda Assessment Complete") || fail "no results window"
click "$results" 775 52
wait_window "Results Saved" >/dev/null || fail "the installed program did not save"
saved=$(ls "$home/Documents/Radezo Ruda/"*Zed*.txt 2>/dev/null | head -n 1)
[ -n "$saved" ] && pass "results saved in the user's documents folder" || fail "no results file in $home/Documents"
[ -z "$(ls "$root/usr/bin")" ] || [ "$(ls "$root/usr/bin")" = "radezo-ruda" ] || fail "something was written beside the program"

[ "$failures" -eq 0 ] && echo "package: all passed" || { echo "package: $failures failed"; exit 1; }
