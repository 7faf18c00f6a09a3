#!/usr/bin/env bash
# Runs a command on an X display of its own: a virtual X server (Xvfb,
# 1366x768) on a free display with Openbox as its window manager, both ended
# when the command ends, whatever its end. The command's exit status is the
# script's.
#
#   tests/desktop/with_window_manager.sh command [argument...]
#
# Exit status 77 (a skip for ctest) with a message when a program the run
# needs is missing; under CI (CI=true) that is a failure, since
# scripts/install-deps.sh installs them.
set -euo pipefail

needed=(Xvfb:xvfb openbox:openbox xdotool:xdotool xprop:x11-utils xmessage:x11-utils
        wmctrl:wmctrl)
missing=()
for entry in "${needed[@]}"; do
  command -v "${entry%%:*}" >/dev/null 2>&1 || missing+=("${entry%%:*} (Debian package ${entry##*:})")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Not run under a window manager: missing ${missing[*]}; scripts/install-deps.sh clang desktop installs them."
  if [ "${CI:-}" = true ]; then exit 1; fi
  exit 77
fi

work=$(mktemp -d)
server=""
manager=""
finish() {
  # Ends what this script started, the window manager first.
  if [ -n "$manager" ]; then kill "$manager" 2>/dev/null || true; wait "$manager" 2>/dev/null || true; fi
  if [ -n "$server" ]; then kill "$server" 2>/dev/null || true; wait "$server" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap finish EXIT

# The server picks a free display itself and writes its number. A loaded
# machine may take seconds to start it and the window manager: each gets a
# minute.
Xvfb -displayfd 3 -screen 0 1366x768x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
server=$!
for _ in $(seq 600); do
  [ -s "$work/display" ] && break
  kill -0 "$server" 2>/dev/null || break
  sleep 0.1
done
if [ ! -s "$work/display" ]; then
  echo "The X server did not start:" >&2
  cat "$work/xvfb.log" >&2
  exit 1
fi
export DISPLAY=":$(head -n1 "$work/display")"

# Openbox with its shipped settings and folders of its own.
export XDG_CONFIG_HOME="$work/config" XDG_CACHE_HOME="$work/cache" XDG_DATA_HOME="$work/data"
openbox --sm-disable >"$work/openbox.log" 2>&1 &
manager=$!
for _ in $(seq 600); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
  kill -0 "$manager" 2>/dev/null || break
  sleep 0.1
done
if ! xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; then
  echo "The window manager did not start:" >&2
  cat "$work/openbox.log" >&2
  exit 1
fi

status=0
"$@" || status=$?
exit "$status"
