#!/usr/bin/env bash
# Installs the Debian packages the build and the programs need (the X
# protocol library, for a window's place in the stacking order, a CJK font, so
# that Chinese captions are readable, and Qt's own translations, so that the
# toolkit's dialogs speak the program's language), only those that are missing.
#
#   scripts/install-deps.sh [clang] [desktop]
#
# clang: also clang and its runtime libraries (libFuzzer, the sanitizers), for
# the fuzz harnesses (scripts/fuzz.sh) and the one-file compile check
# (scripts/check-build.sh), with clang-scan-deps (clang-tools-14), which that
# check reads the tests' includes with.
# desktop: also a virtual X server, the window managers and the X tools that
# the tests under a real window manager use (tests/desktop): Xvfb, Openbox,
# xfwm4 and the message bus it reads its settings through (dbus-daemon),
# xdotool, xprop, xwininfo and xmessage (x11-utils), wmctrl.
set -euo pipefail

packages=(cmake ninja-build g++ pkg-config qt6-base-dev qt6-serialport-dev libqt6serialport6
          qt6-multimedia-dev
          libgtest-dev libgmock-dev libbenchmark-dev
          libxcb1-dev fonts-wqy-microhei qt6-translations-l10n)
for word in "$@"; do
  case "$word" in
    clang) packages+=(clang libclang-rt-14-dev clang-tools-14) ;;
    desktop) packages+=(xvfb openbox xfwm4 dbus-daemon xdotool x11-utils wmctrl) ;;
    *)
      echo "usage: $0 [clang] [desktop]" >&2
      exit 2
      ;;
  esac
done

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing: ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
$SUDO apt-get update -qq
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
