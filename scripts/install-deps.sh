#!/usr/bin/env bash
# Installs the Debian packages the build and the programs need (a CJK font, so
# that Chinese captions are readable, and Qt's own translations, so that the
# toolkit's dialogs speak the program's language), only those that are missing.
#
#   scripts/install-deps.sh [clang]
#
# clang: also clang and its runtime libraries (libFuzzer, the sanitizers), for
# the fuzz harnesses (scripts/fuzz.sh) and the one-file compile check
# (scripts/check-build.sh).
set -euo pipefail

packages=(cmake ninja-build g++ pkg-config qt6-base-dev qt6-serialport-dev libqt6serialport6
          qt6-multimedia-dev
          libgtest-dev libgmock-dev libbenchmark-dev
          fonts-wqy-microhei qt6-translations-l10n)
if [ "${1:-}" = "clang" ]; then packages+=(clang libclang-rt-14-dev); fi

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
