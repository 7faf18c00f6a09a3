#!/usr/bin/env bash
# Starts a program for real under a virtual display with a full-size data file,
# takes a screenshot of its main window, then opens the model information, the
# about box, the language, band and port dialogs, the recordings window, the
# factory export dialog (the factory marker is present), the name-uniqueness
# mode, the optional contact columns, the default channel, the read's question
# box and its transfer choice (the read then fails without a radio and its
# first failure box is shot, -read-failure) and the boot picture window with a
# picture opened in it, and the general settings on three of their tabs (with
# the message that a play button shows on a machine without a sound output),
# and takes a screenshot of each.
#   scripts/gui-smoke.sh [VendraE|Brenlow] [language]
# language: en (default), zh_CN or zh_TW (or any locale name).
# Builds in Release (build/smoke), writes the full data file, starts the
# program with a fresh user folder whose "mysetup.ini" names that file as the
# last file, waits for the main window, checks its size, saves the screenshots
# to build/screens/smoke-<program>-<language>[-<dialog>].png and stops the program.
# It opens the model information, the about, language, band and port dialogs
# and the recordings window from the keyboard; it also opens the record
# editors one after another from their grids, as a user does with the keyboard
# (the list in the tree, Tab, Enter on row 1) and the dialogs of tree nodes
# (Enter on the node), and last the channel editor on channel 2 (a digital
# channel in use) and, from its contact button, the contact picker
# (-Frm_X_CH, -Frm_Contact_Sel).
# Exit code 1 when no window came, a dialog did not open or close, or the
# program died.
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
# The factory marker is present, so that the Help menu offers the factory export.
printf '[language]\nIsFirstRun=0\nSameName=0\nLastFile=%s\nCommHandle=0\nFactoryAccessText=smoke-factory\n' \
  "$data" >"$config/$program/mysetup.ini"
printf 'smoke-factory' >"$config/$program/TestData.ini"
# A picture for the boot picture window.
picture="$work/picture.jpg"
convert logo: -resize '320x256!' "$picture"

shot="$PWD/build/screens/smoke-$program-$locale"
# The record editors and the place of their list in the tree once every
# node is open (Down presses from the root): radio IDs, preset messages,
# encryption keys, FM channels, repeater offsets, address book, zones and
# scan lists (row 1 of each is full: 250 and 50 members), contacts, the third
# page of the DMR ID list, receive group lists. An entry ending in ":node" is a
# dialog of the tree node itself (the friends list).
editors="Frm_X_Person:13 Frm_X_SMS:15 Frm_X_EMG_Code:17 Frm_X_FM:5 Frm_X_AutoRepFreq:6 Frm_X_CB:30"
editors="$editors Frm_X_Zone:3 Frm_X_Scan:4"
editors="$editors Frm_X_Contact:14 Frm_X_Contact-DMR-ID-page-3:21 Frm_X_GCall:16 Frm_Friend:27:node"
# Message boxes carry the program's name as their caption.
export SMOKE_PROGRAM="$PWD/build/smoke/bin/$program" SMOKE_NAME="$product" SMOKE_SHOT="$shot"
export SMOKE_APP="$program"
export SMOKE_EDITORS="$editors" SMOKE_PICTURE="$picture"
export SMOKE_CHANNEL=1
export XDG_CONFIG_HOME="$config" LANG="$locale.UTF-8" LANGUAGE="" LC_ALL=""
unset LC_ALL

# Inside the virtual display: start, wait for the window, measure, shoot, open
# each dialog with the keys a user would press, shoot it, close it with Esc, stop.
inner=$(cat <<'INNER'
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
import -window root "$SMOKE_SHOT.png"

# The program's visible windows other than the main window.
others() { xdotool search --onlyvisible --pid "$pid" 2>/dev/null | grep -vx "$wid" || true; }
# dialog NAME KEY...: presses the keys in the main window, waits for a second
# window, shoots the screen, closes the dialog with Esc and waits until it is gone.
dialog() {
  local name=$1; shift
  xdotool windowfocus --sync "$wid"; sleep 0.3
  for key in "$@"; do xdotool key "$key"; sleep 0.15; done
  local tries=0
  while [ -z "$(others)" ] && [ $tries -lt 50 ]; do sleep 0.2; tries=$((tries + 1)); done
  if [ -z "$(others)" ]; then
    echo "gui-smoke: the $name dialog did not open" >&2; status=1; return
  fi
  sleep 1
  import -window root "$SMOKE_SHOT-$name.png"
  echo "gui-smoke: $SMOKE_SHOT-$name.png"
  xdotool windowfocus --sync "$(others | head -1)" 2>/dev/null; xdotool key Escape
  tries=0
  while [ -n "$(others)" ] && [ $tries -lt 50 ]; do sleep 0.2; tries=$((tries + 1)); done
  if [ -n "$(others)" ]; then echo "gui-smoke: the $name dialog did not close" >&2; status=1; fi
}
# The tree has the focus: its eighth node is the model information.
dialog model-information Home Down Down Down Down Down Down Down Return
# The menus: Alt, then to the menu (File, Model, Settings, Program, Tools,
# View, Help) and down to the item.
dialog about alt Right Right Right Right Right Right Down Return
dialog language alt Right Right Down Down Return
dialog band alt Right Down Return
dialog port alt Right Right Down Return
# The Tools menu's first item: the voice recordings window.
dialog recordings alt Right Right Right Right Down Return
# The factory export, the Help menu's second item in factory test mode.
dialog factory-export alt Right Right Right Right Right Right Down Down Return
# The Tools menu's name-uniqueness mode, optional contact columns and default
# channel (Down skips the disabled import and export items).
dialog name-mode alt Right Right Right Right Down Down Return
dialog contact-columns alt Right Right Right Right Down Down Down Return
dialog default-channel alt Right Right Right Right Down Down Down Down Down Down Return
# Program, Read: the question box (Esc answers Cancel and nothing is read).
dialog read-question alt Right Right Right Down Return

# The boot picture window: the seventh of the Tools menu's nine items, clicked
# where it lies (items before it are enabled or not as their dialogs exist),
# then Open Picture (Enter: it has the focus), the picture's path typed into
# the file dialog, and the box that says it was opened.
wait_windows() {  # wait_windows N: until N windows besides the main one are shown
  local tries=0
  while [ "$(others | wc -l)" -lt "$1" ] && [ $tries -lt 50 ]; do sleep 0.2; tries=$((tries + 1)); done
  [ "$(others | wc -l)" -ge "$1" ]
}
xdotool windowfocus --sync "$wid"; sleep 0.3
for key in alt Right Right Right Right Down; do xdotool key "$key"; sleep 0.15; done
if wait_windows 1; then
  menu=$(others | head -1)
  read -r mx my mw mh < <(xdotool getwindowgeometry --shell "$menu" |
    awk -F= '/^X=/{x=$2}/^Y=/{y=$2}/^WIDTH=/{w=$2}/^HEIGHT=/{h=$2}END{print x, y, w, h}')
  xdotool mousemove $((mx + mw / 2)) $((my + mh * 13 / 18)) click 1
  sleep 1
fi
if ! wait_windows 1; then
  echo "gui-smoke: the boot picture window did not open" >&2; status=1
else
  picwin=$(others | head -1)
  echo "gui-smoke: boot picture window: $(xdotool getwindowname "$picwin")"
  xdotool windowfocus --sync "$picwin"; sleep 0.3
  xdotool key Return
  if wait_windows 2; then
    sleep 1
    xdotool type --delay 20 "$SMOKE_PICTURE"
    xdotool key Return
    sleep 1
    # "Open Pictrue OK"
    wait_windows 2 && xdotool key Return
    sleep 1
    import -window root "$SMOKE_SHOT-boot-picture.png"
    echo "gui-smoke: $SMOKE_SHOT-boot-picture.png"
  else
    echo "gui-smoke: the picture's file dialog did not open" >&2; status=1
  fi
  xdotool windowfocus --sync "$picwin" 2>/dev/null; xdotool key Escape
  tries=0
  while [ -n "$(others)" ] && [ $tries -lt 50 ]; do sleep 0.2; tries=$((tries + 1)); done
  if [ -n "$(others)" ]; then echo "gui-smoke: the boot picture window did not close" >&2; status=1; fi
fi

# Program, Read answered OK: the transfer choice (only OK leaves it), then the
# read with no radio, its boxes closed with Esc until the main window is alone.
xdotool windowfocus --sync "$wid"; sleep 0.3
for key in alt Right Right Right Down Return; do xdotool key "$key"; sleep 0.15; done
if wait_windows 1; then
  sleep 0.5
  xdotool key Return
  choice=$(timeout 10 xdotool search --sync --onlyvisible --name "^Read or Write Objects\$" 2>/dev/null | head -1)
fi
if [ -z "${choice:-}" ]; then
  echo "gui-smoke: the transfer choice did not open" >&2; status=1
else
  sleep 0.5
  import -window root "$SMOKE_SHOT-transfer-choice.png"
  echo "gui-smoke: $SMOKE_SHOT-transfer-choice.png"
  xdotool windowfocus --sync "$choice" 2>/dev/null; xdotool key Return
  rm -f "$SMOKE_SHOT-read-failure.png"
  tries=0
  while [ -n "$(others)" ] && [ $tries -lt 60 ]; do
    sleep 1
    box=$(others | tail -1)
    if [ -n "$box" ] && [ "$(xdotool getwindowname "$box" 2>/dev/null)" = "$SMOKE_APP" ]; then
      [ -f "$SMOKE_SHOT-read-failure.png" ] || import -window "$box" "$SMOKE_SHOT-read-failure.png"
      xdotool windowfocus --sync "$box" 2>/dev/null; xdotool key Escape
    fi
    tries=$((tries + 1))
  done
  if [ -n "$(others)" ]; then echo "gui-smoke: the read without a radio did not end" >&2; status=1; fi
fi

# The general settings: tree node N21, the row after the model information
# (a click on the empty foot of the tree gives it the focus). The dialog
# opens on its display tab; Ctrl+Page Up twice shows the power-on tab and
# Ctrl+Tab then the prompt tones, where a play button is pressed.
xdotool mousemove --window "$wid" 20 $((HEIGHT - 40)) click 1
sleep 0.3
xdotool key --delay 60 Home Down Down Down Down Down Down Down Down Return
if wait_windows 1; then
  options=$(others | head -1)
  sleep 1
  echo "gui-smoke: Frm_Opt: $(xdotool getwindowname "$options")"
  import -window "$options" "$SMOKE_SHOT-Frm_Opt-display.png"
  xdotool key --delay 200 ctrl+Prior ctrl+Prior
  sleep 0.5
  import -window "$options" "$SMOKE_SHOT-Frm_Opt-power-on.png"
  xdotool key ctrl+Tab
  sleep 0.5
  import -window "$options" "$SMOKE_SHOT-Frm_Opt-prompt-tones.png"
  echo "gui-smoke: $SMOKE_SHOT-Frm_Opt-{display,power-on,prompt-tones}.png"
  # The first tab row has the focus: Tab goes down the tab's first column,
  # past eight lists and the talk tone's ten boxes, to its play button; Space
  # plays the group. Without a sound output a message says so: it is shot and
  # closed with Enter.
  xdotool key --delay 40 $(printf "Tab %.0s" $(seq 20)) space
  if wait_windows 2; then
    sleep 0.5
    box=$(others | grep -vx "$options" | head -1)
    echo "gui-smoke: play: $(xdotool getwindowname "$box")"
    import -window "$box" "$SMOKE_SHOT-Frm_Opt-no-sound.png"
    echo "gui-smoke: $SMOKE_SHOT-Frm_Opt-no-sound.png"
    xdotool windowfocus --sync "$box" 2>/dev/null; xdotool key Return
    sleep 1
    xdotool windowfocus --sync "$options" 2>/dev/null
  else
    echo "gui-smoke: play: no message (a sound output was found)"
    sleep 1
  fi
  xdotool key Escape
  tries=0
  while [ -n "$(others)" ] && [ $tries -lt 50 ]; do sleep 0.2; tries=$((tries + 1)); done
  if [ -n "$(others)" ]; then echo "gui-smoke: the general settings did not close" >&2; status=1; fi
else
  echo "gui-smoke: the general settings did not open" >&2; status=1
fi

for entry in $SMOKE_EDITORS; do
  IFS=: read -r name downs place <<<"$entry"
  # A click on the empty foot of the tree gives it the focus; Home, "*" opens
  # every node; Down to the list; Tab to its grid; Enter opens row 1. The
  # dialog of a node opens on Enter: the one window besides the main one.
  xdotool mousemove --window "$wid" 20 $((HEIGHT - 40)) click 1
  sleep 0.3
  xdotool key --delay 60 Home asterisk
  xdotool key --delay 30 $(printf "Down %.0s" $(seq "$downs"))
  if [ "$place" = node ]; then
    xdotool key --delay 200 Return
    dialog=""
    for _ in $(seq 50); do
      dialog=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | grep -vx "$wid" | head -1 || true)
      [ -n "$dialog" ] && break
      sleep 0.2
    done
  else
    xdotool key --delay 200 Tab Return
    dialog=$(timeout 10 xdotool search --sync --onlyvisible --name -- "---[0-9]+\$" 2>/dev/null | head -1)
  fi
  if [ -z "$dialog" ]; then
    echo "gui-smoke: the editor $name did not open" >&2; status=1; break
  fi
  sleep 0.5
  echo "gui-smoke: $name: $(xdotool getwindowname "$dialog")"
  import -window "$dialog" "$SMOKE_SHOT-$name.png"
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
  channel=$(timeout 10 xdotool search --sync --onlyvisible --name -- "---2\$" 2>/dev/null | head -1)
  if [ -z "$channel" ]; then
    echo "gui-smoke: the channel editor did not open" >&2; status=1
  else
    sleep 0.5
    echo "gui-smoke: Frm_X_CH: $(xdotool getwindowname "$channel")"
    import -window "$channel" "$SMOKE_SHOT-Frm_X_CH.png"
    # Fourteen Tabs from the name box reach the contact button; Space opens the picker.
    xdotool key --delay 40 $(printf "Tab %.0s" $(seq 14)) space
    picker=""
    for _ in $(seq 50); do
      picker=$(others | grep -vx "$channel" | head -1 || true)
      [ -n "$picker" ] && break
      sleep 0.2
    done
    if [ -z "$picker" ]; then
      echo "gui-smoke: the contact picker did not open" >&2; status=1
    else
      sleep 0.5
      echo "gui-smoke: Frm_Contact_Sel: $(xdotool getwindowname "$picker")"
      import -window "$picker" "$SMOKE_SHOT-Frm_Contact_Sel.png"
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
INNER
)
xvfb-run -a -s "-screen 0 1280x1024x24" bash -c "$inner"
echo "gui-smoke: $shot.png"
