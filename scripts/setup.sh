#!/usr/bin/env bash
# Installs what building, running and testing the program need, from Debian's packages.
# Only packages that are missing are installed; run as root (or with sudo) on Debian 12.
set -euo pipefail

# What building and running the program needs (librsvg2-bin draws the PNG icons; the Qt tools compile
# the catalogues of words, and Qt's own catalogues translate its dialogs); with --tests, also what
# the tests, the package, the benchmarks and the fuzzing (clang and its libFuzzer) need.
packages=(
    build-essential cmake ninja-build pkg-config
    qt6-base-dev qt6-base-dev-tools qt6-svg-dev qt6-multimedia-dev qt6-qpa-plugins
    libqt6svg6 libqt6multimedia6 libqt6printsupport6
    fonts-liberation2 librsvg2-bin
    qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
)
if [ "${1:-}" = "--tests" ]; then
    packages+=(
        xvfb xauth xdotool x11-utils time
        at-spi2-core dbus dbus-x11 python3-pyatspi gir1.2-atspi-2.0 python3 util-linux
        desktop-file-utils appstream dpkg-dev file clang-format lintian imagemagick
        poppler-utils samba smbnetfs fuse3 iproute2 passwd openbox
        orca dconf-service dconf-gsettings-backend
        clang-14 libclang-rt-14-dev
    )
fi

missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done

if [ "${#missing[@]}" -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    sudo_cmd=()
    [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
    "${sudo_cmd[@]}" apt-get update -q
    DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
