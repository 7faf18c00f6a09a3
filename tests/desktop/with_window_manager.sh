#!/usr/bin/env bash
# Runs a command on an X display of its own: a virtual X server (Xvfb,
# 1366x768) on a free display with a window manager of the caller's choice
# (Openbox unless another is named), each with its shipped settings and
# folders of its own, all ended when the command ends, whatever its end. The
# command's exit status is the script's.
#
#   tests/desktop/with_window_manager.sh [--manager=NAME] command [argument...]
#
# NAME: openbox (the default), xfwm4 (started as a session starts it, without
# its compositor), metacity, icewm, or none (the X server alone).
#
# Exit status 77 (a skip for ctest) with a message when a program the run
# needs is missing; under CI (CI=true) that is a failure, since
# scripts/install-deps.sh installs those of the managers the tests use.
set -euo pipefail

usage() {
  echo "usage: $0 [--manager=openbox|xfwm4|metacity|icewm|none] command [argument...]" >&2
  exit 2
}
manager_name=openbox
case "${1:-}" in
  --manager=*)
    manager_name=${1#--manager=}
    shift
    ;;
esac
case "$manager_name" in
  openbox) manager_command=(openbox --sm-disable) ;;
  # xfwm4 reads its settings through the session's message bus: it gets a bus
  # of its own.
  xfwm4) manager_command=(xfwm4 --compositor=off) ;;
  metacity) manager_command=(metacity) ;;
  icewm) manager_command=(icewm) ;;
  none) manager_command=() ;;
  *) usage ;;
esac
if [ $# -eq 0 ]; then usage; fi

needed=(Xvfb:xvfb xdotool:xdotool xprop:x11-utils xwininfo:x11-utils xmessage:x11-utils
        wmctrl:wmctrl)
if [ ${#manager_command[@]} -gt 0 ]; then needed+=("$manager_name:$manager_name"); fi
if [ "$manager_name" = xfwm4 ]; then needed+=(dbus-daemon:dbus-daemon); fi
missing=()
for entry in "${needed[@]}"; do
  command -v "${entry%%:*}" >/dev/null 2>&1 || missing+=("${entry%%:*} (Debian package ${entry##*:})")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Not run under $manager_name: missing ${missing[*]}; scripts/install-deps.sh clang desktop installs those of the tests."
  if [ "${CI:-}" = true ]; then exit 1; fi
  exit 77
fi

work=$(mktemp -d)
server=""
manager=""
bus=""
finish() {
  # Ends what this script started, the window manager first.
  if [ -n "$manager" ]; then kill "$manager" 2>/dev/null || true; wait "$manager" 2>/dev/null || true; fi
  if [ -n "$bus" ]; then kill "$bus" 2>/dev/null || true; wait "$bus" 2>/dev/null || true; fi
  if [ -n "$server" ]; then kill "$server" 2>/dev/null || true; wait "$server" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap finish EXIT

# Waits until `command` succeeds while the process `pid` runs, at most a
# minute (a loaded machine may take seconds to start a server); whether it did.
wait_until() {
  local pid=$1
  shift
  for _ in $(seq 600); do
    "$@" && return 0
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  "$@"
}
# Says that `what` did not start, with its log, and ends the script.
did_not_start() {
  echo "$1 did not start:" >&2
  cat "$2" >&2
  exit 1
}

# The server picks a free display itself and writes its number; it is ready
# once a client can read its root window.
Xvfb -displayfd 3 -screen 0 1366x768x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
server=$!
wait_until "$server" test -s "$work/display" || did_not_start "The X server" "$work/xvfb.log"
export DISPLAY=":$(head -n1 "$work/display")"
wait_until "$server" xprop -root _NET_SUPPORTED >/dev/null 2>&1 ||
  did_not_start "The X server on $DISPLAY" "$work/xvfb.log"
export WINDOW_MANAGER_NAME="$manager_name"

# Folders of its own, so that the manager's shipped settings apply.
export XDG_CONFIG_HOME="$work/config" XDG_CACHE_HOME="$work/cache" XDG_DATA_HOME="$work/data"
if [ "$manager_name" = xfwm4 ]; then
  dbus-daemon --session --nofork --print-address=3 3>"$work/bus" >"$work/bus.log" 2>&1 &
  bus=$!
  wait_until "$bus" test -s "$work/bus" || did_not_start "The message bus" "$work/bus.log"
  manager_command=(env "DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$work/bus")" "${manager_command[@]}")
fi
# The window manager is ready once it says it runs and gives a window it is
# then asked to map the keyboard: one that has just said so may still be
# settling in, and take over a window mapped meanwhile without giving it the
# keyboard. A probe window shows and goes, again until one gets it (at most
# about a minute).
manager_runs() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; }
probe_active() {
  local probe
  probe=$(xdotool search --onlyvisible --name '^window manager probe$' 2>/dev/null | head -n1)
  [ -n "$probe" ] && xprop -root _NET_ACTIVE_WINDOW 2>/dev/null | grep -qi "$(printf '0x%x' "$probe")"
}
probe_gets_keyboard() {
  local probe active=1
  xmessage -title "window manager probe" -buttons "" probe >/dev/null 2>&1 &
  probe=$!
  for _ in $(seq 30); do
    if probe_active; then
      active=0
      break
    fi
    sleep 0.2
  done
  kill "$probe" 2>/dev/null || true
  wait "$probe" 2>/dev/null || true
  return "$active"
}
if [ ${#manager_command[@]} -gt 0 ]; then
  "${manager_command[@]}" >"$work/manager.log" 2>&1 &
  manager=$!
  wait_until "$manager" manager_runs ||
    did_not_start "The window manager ($manager_name)" "$work/manager.log"
  ready=1
  for _ in $(seq 8); do
    kill -0 "$manager" 2>/dev/null || break
    if probe_gets_keyboard; then
      ready=0
      break
    fi
  done
  [ "$ready" -eq 0 ] ||
    did_not_start "The window manager ($manager_name), giving a new window the keyboard," \
      "$work/manager.log"
fi

status=0
"$@" || status=$?
exit "$status"
