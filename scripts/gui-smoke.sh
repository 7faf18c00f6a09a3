#!/usr/bin/env bash
# Starts a program for real under a virtual display with a full-size data file
# and takes a screenshot of its main window.
#   scripts/gui-smoke.sh [VendraE|Brenlow] [language]
# language: en (default), zh_CN or zh_TW (or any locale name).
# Builds in Release (build/smoke), writes the full data file, starts the
# program with a fresh user folder whose "mysetup.ini" names that file as the
# last file, waits for the main window, checks its size, saves the screenshot
# to build/screens/smoke-<program>-<language>.png and stops the program.
# VendraE also opens the record editors one after another from their grids,
# as a user does with the keyboard (the list in the tree, Tab, Enter on row
# 1), and saves a picture of each to
# build/screens/smoke-VendraE-<language>-<dialog>.png before Esc closes it.
# Last it opens the channel editor on channel 2 (a digital channel in use)
# and, from its contact button, the contact picker, with a picture of each
# (...-Frm_X_CH.png, ...-Frm_Contact_Sel.png).
# Exit code 1 when no window came, an editor did not open or the program died.
set -euo pipefail
cd "$(dirname "$0")/.."

program=${1:-VendraE}
language=${2:-en}
case "$program" in
  # The window caption begins with the product word.
  VendraE | vendrae) program=VendraE; product=VendraE; writer_args=() ;;
  Brenlow | brenlow) program=Brenlow; product=Brenla; writer_args=(--brenlow) ;;
  *) echo "usage: $0 [VendraE|Brenlow] [language]" >&2; exit 2 ;;
esac
case "$language" in
  en | english) locale=en_US ;;
  zh | zh_CN | chinese) locale=zh_CN ;;
  zh_TW | tchinese) locale=zh_TW ;;
  *) locale=$language ;;
esac

scripts/install-deps.sh
tools=(xvfb-run:xvfb xauth:xauth xdotool:xdotool import:imagemagick)
missing=()
for t in "${tools[@]}"; do
  command -v "${t%%:*}" >/dev/null 2>&1 || missing+=("${t##*:}")
done
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""
  if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

cmake -S . -B build/smoke -G Ninja -DCMAKE_BUILD_TYPE=Release -DVENDRA_TESTS=ON \
  -DVENDRA_BENCH=OFF >/dev/null
cmake --build build/smoke --target "$program" write_full_data_file copy_resources

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
config="$work/config"
mkdir -p "$config/$program" build/screens
data="$work/full.rdt"
build/smoke/bin/write_full_data_file "${writer_args[@]}" "$data"
printf '[language]\nIsFirstRun=0\nSameName=0\nLastFile=%s\nCommHandle=0\n' "$data" \
  >"$config/$program/mysetup.ini"

shot="$PWD/build/screens/smoke-$program-$locale.png"
# The record editors and the place of their list in edition A's tree once every
# node is open (Down presses from the root): radio IDs, preset messages,
# encryption keys, FM channels, repeater offsets, address book.
editors=""
if [ "$program" = VendraE ]; then
  editors="Frm_X_Person:13 Frm_X_SMS:15 Frm_X_EMG_Code:17 Frm_X_FM:5 Frm_X_AutoRepFreq:6 Frm_X_CB:30"
fi
export SMOKE_PROGRAM="$PWD/build/smoke/bin/$program" SMOKE_NAME="$product" SMOKE_SHOT="$shot"
export SMOKE_EDITORS="$editors"
channel=""
if [ "$program" = VendraE ]; then channel=1; fi
export SMOKE_CHANNEL="$channel"
export XDG_CONFIG_HOME="$config" LANG="$locale.UTF-8" LANGUAGE="" LC_ALL=""
unset LC_ALL

# Inside the virtual display: start, wait for the window, measure, shoot, stop.
inner='
set -u
"$SMOKE_PROGRAM" & pid=$!
wid=$(timeout 120 xdotool search --sync --onlyvisible --name "^${SMOKE_NAME}\[" 2>/dev/null | head -1)
if [ -z "$wid" ] || ! kill -0 "$pid" 2>/dev/null; then
  echo "gui-smoke: no main window came" >&2
  kill "$pid" 2>/dev/null; exit 1
fi
sleep 2
eval "$(xdotool getwindowgeometry --shell "$wid")"
echo "gui-smoke: window $WIDTH x $HEIGHT"
status=0
if [ "$WIDTH" -lt 1024 ] || [ "$HEIGHT" -lt 700 ]; then
  echo "gui-smoke: the window is smaller than 1024 x 700" >&2; status=1
fi
import -window root "$SMOKE_SHOT"
for entry in $SMOKE_EDITORS; do
  name=${entry%%:*}; downs=${entry##*:}
  # A click on the empty foot of the tree gives it the focus; Home, "*" opens
  # every node; Down to the list; Tab to its grid; Enter opens row 1.
  xdotool mousemove --window "$wid" 20 $((HEIGHT - 40)) click 1
  sleep 0.3
  xdotool key --delay 60 Home asterisk
  xdotool key --delay 30 $(printf "Down %.0s" $(seq "$downs"))
  xdotool key --delay 200 Tab Return
  dialog=$(timeout 10 xdotool search --sync --onlyvisible --name -- "---[0-9]+\$" 2>/dev/null | head -1)
  if [ -z "$dialog" ]; then
    echo "gui-smoke: the editor $name did not open" >&2; status=1; break
  fi
  sleep 0.5
  echo "gui-smoke: $name: $(xdotool getwindowname "$dialog")"
  import -window "$dialog" "${SMOKE_SHOT%.png}-$name.png"
  xdotool key Escape
  sleep 0.5
done
if [ -n "$SMOKE_CHANNEL" ] && [ $status -eq 0 ]; then
  # The channel list is two Down presses from the root; Down in its grid
  # goes to row 2, Enter opens it.
  xdotool mousemove --window "$wid" 20 $((HEIGHT - 40)) click 1
  sleep 0.3
  xdotool key --delay 60 Home asterisk
  xdotool key --delay 30 Down Down
  xdotool key --delay 200 Tab Down Return
  dialog=$(timeout 10 xdotool search --sync --onlyvisible --name -- "---2\$" 2>/dev/null | head -1)
  if [ -z "$dialog" ]; then
    echo "gui-smoke: the channel editor did not open" >&2; status=1
  else
    sleep 0.5
    echo "gui-smoke: Frm_X_CH: $(xdotool getwindowname "$dialog")"
    import -window "$dialog" "${SMOKE_SHOT%.png}-Frm_X_CH.png"
    # Fourteen Tabs from the name box reach the contact button; Space opens the picker.
    xdotool key --delay 40 $(printf "Tab %.0s" $(seq 14)) space
    sleep 1
    # The picker is the one window shown besides the main window and the editor.
    picker=""
    for w in $(xdotool search --onlyvisible --name "." 2>/dev/null); do
      if [ "$w" != "$wid" ] && [ "$w" != "$dialog" ]; then picker=$w; fi
    done
    if [ -z "$picker" ]; then
      echo "gui-smoke: the contact picker did not open" >&2; status=1
    else
      echo "gui-smoke: Frm_Contact_Sel: $(xdotool getwindowname "$picker")"
      import -window "$picker" "${SMOKE_SHOT%.png}-Frm_Contact_Sel.png"
      xdotool key Escape
      sleep 0.5
    fi
    xdotool key Escape
    sleep 0.5
  fi
fi
if ! kill -0 "$pid" 2>/dev/null; then echo "gui-smoke: the program died" >&2; status=1; fi
kill "$pid" 2>/dev/null
wait "$pid" 2>/dev/null
exit $status
'
xvfb-run -a -s "-screen 0 1280x1024x24" bash -c "$inner"
echo "gui-smoke: $shot"
