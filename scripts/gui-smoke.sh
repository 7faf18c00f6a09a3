#!/usr/bin/env bash
# Starts a program for real under a virtual display with a full-size data file,
# takes a screenshot of its main window, then opens the model information, the
# about box, the language, band and port dialogs, the recordings window, the
# factory export dialog (the factory marker is present), the list import and
# export, the name-uniqueness mode, the optional contact columns, the default
# channel, the read's question, the File menu's open dialog
# box and its transfer choice (the read then fails without a radio and its
# first failure box is shot, -read-failure) and the boot picture window with a
# picture opened in it, and the general settings on three of their tabs (with
# the message that a play button shows on a machine without a sound output),
# the one-touch keys (their keys tab with a key made a call to a contact, the
# contact button over its target cell, and the contact picker it opens), and
# takes a screenshot of each; last it exports every list, imports a channel
# file changed outside the band and shoots the import's closing message with
# its details open (-import-details).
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
# (-Frm_X_CH, -Frm_Contact_Sel); the 2-tone dialog's decode tab
# (-Frm2Tone-decode) and the DTMF dialog's special-call insert from its
# Special button (-FrmDTMFSpecial). The tree positions come from a table per
# program (Brenlow puts the model information second). Brenlow's run also
# shows every optional contact column and shoots the contact grid, the third
# DMR ID list page and the friends list after a search (-contacts-grid,
# -dmr-id-page-3, -Frm_Friend-search), the scan-list set dialog of channel 2
# and the analogue channel 1 (-Frm_CH_ScanList, -Frm_X_CH-analogue), and the
# 5-tone dialog's tabs with the own-ID grid's standard list open
# (-Frm5Tone-settings, -encode-list, -own-ids, -own-id-standards).
# Brenlow's DTMF dialog is shot with its own-ID grid's code editor and
# decode-response list open (-FrmDTMF-code-editor, -FrmDTMF-response-list).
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
# The place of the tree's nodes once every node is open (Down presses from
# the root), per program: the model information, the channel list, zones,
# scan lists, FM channels and repeater offsets. Brenlow's model information is
# the root's first child, so the nodes of "NP" before it move one down; the
# nodes from "ND" on are the same in both programs.
case "$program" in
  VendraE) tree_model_info=7 tree_channels=2 tree_zones=3 tree_scans=4 tree_fm=5 tree_offsets=6 ;;
  Brenlow) tree_model_info=1 tree_channels=3 tree_zones=4 tree_scans=5 tree_fm=6 tree_offsets=7 ;;
esac
# Tabs from the DTMF dialog's first list to its Special button: Brenlow hides
# the own-ID box and the decode-response list.
case "$program" in
  VendraE) dtmf_special_tabs=33 ;;
  Brenlow) dtmf_special_tabs=31 ;;
esac
# The record editors and the place of their list in the tree: radio IDs,
# preset messages, encryption keys, FM channels, repeater offsets, address
# book, zones and scan lists (row 1 of each is full: 250 and 50 members),
# contacts, the third page of the DMR ID list, receive group lists. An entry
# ending in ":node" is a dialog of the tree node itself (the friends list, the
# alarm and APRS settings, the 2-tone and DTMF dialogs),
# ":search" the same dialog after a search for "Operator 3", ":grid" pictures
# of the main window showing the node's grid, as it comes and at its last
# column (-end).
editors="Frm_X_Person:13 Frm_X_SMS:15 Frm_X_EMG_Code:17 Frm_X_FM:$tree_fm"
editors="$editors Frm_X_AutoRepFreq:$tree_offsets Frm_X_CB:30"
editors="$editors Frm_X_Zone:$tree_zones Frm_X_Scan:$tree_scans"
editors="$editors Frm_X_Contact:14 Frm_X_Contact-DMR-ID-page-3:21 Frm_X_GCall:16 Frm_Friend:27:node"
# The alarm and APRS settings and the signalling dialogs of their tree nodes
# (after the model information: the same place in both programs).
editors="$editors FrmAlert:9:node Frm_APRS:28:node Frm5Tone:31:node Frm2Tone:32:node FrmDTMF:33:node"
if [ "$program" = Brenlow ]; then
  # Every optional contact column on ("Init.EXT": 100 flag bytes, the first five
  # those of the optional columns).
  { printf '\001\001\001\001\001'; head -c 95 /dev/zero; } >"$config/$program/Init.EXT"
  editors="$editors contacts-grid:14:grid dmr-id-page-3:21:grid Frm_Friend-search:27:search"
fi
# Message boxes carry the program's name as their caption.
export SMOKE_PROGRAM="$PWD/build/smoke/bin/$program" SMOKE_NAME="$product" SMOKE_SHOT="$shot"
export SMOKE_APP="$program"
export SMOKE_EDITORS="$editors" SMOKE_PICTURE="$picture"
export SMOKE_CHANNEL=1 SMOKE_CHANNEL_DOWNS="$tree_channels" SMOKE_MODEL_INFO_DOWNS="$tree_model_info"
export SMOKE_DTMF_SPECIAL_TABS="$dtmf_special_tabs"
export SMOKE_LISTS="$work/lists"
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
# The tree has the focus; the model information is its node SMOKE_MODEL_INFO_DOWNS.
dialog model-information Home $(printf "Down %.0s" $(seq "$SMOKE_MODEL_INFO_DOWNS")) Return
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
# The Tools menu's list import (not modal; Esc closes it) and export, the
# name-uniqueness mode, optional contact columns and default channel.
dialog import-lists alt Right Right Right Right Down Down Return
dialog export-lists alt Right Right Right Right Down Down Down Return
dialog name-mode alt Right Right Right Right Down Down Down Down Return
dialog contact-columns alt Right Right Right Right Down Down Down Down Down Return
dialog default-channel alt Right Right Right Right Down Down Down Down Down Down Down Down Return
# Program, Read: the question box (Esc answers Cancel and nothing is read).
dialog read-question alt Right Right Right Down Return
# File, Open (Ctrl+O): the toolkit's file dialog, in the program's language.
dialog file-open ctrl+o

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
  if [ "$SMOKE_APP" = Brenlow ]; then
    # Brenlow's changed tabs from the prompt tones (tab 9): GPS and ranging
    # (11), auto repeater (13), other (6) and keys (5); display (10) and
    # power-on (8) are shot above.
    brenlow_tab() {
      local name=$1
      shift
      xdotool key --delay 200 "$@"
      sleep 0.5
      import -window "$options" "$SMOKE_SHOT-Frm_Opt-$name.png"
      echo "gui-smoke: $SMOKE_SHOT-Frm_Opt-$name.png"
    }
    brenlow_tab gps ctrl+Next ctrl+Next
    brenlow_tab auto-repeater ctrl+Next ctrl+Next
    brenlow_tab other $(printf "ctrl+Prior %.0s" $(seq 7))
    brenlow_tab keys ctrl+Prior
  fi
  xdotool key Escape
  tries=0
  while [ -n "$(others)" ] && [ $tries -lt 50 ]; do sleep 0.2; tries=$((tries + 1)); done
  if [ -n "$(others)" ]; then echo "gui-smoke: the general settings did not close" >&2; status=1; fi
else
  echo "gui-smoke: the general settings did not open" >&2; status=1
fi

# The one-touch keys: tree node N28, three rows below the general settings.
# Ctrl+Tab twice shows the keys tab, whose grid takes the focus on its first
# key's action. Enter opens a cell's editor and Enter in the editor stores
# it: the first key becomes a call (Up) to a digital contact (Down in the
# call attribute), and Enter on its target shows the contact button, where
# Space opens the contact picker.
xdotool mousemove --window "$wid" 20 $((HEIGHT - 40)) click 1
sleep 0.3
xdotool key --delay 60 Home $(printf "Down %.0s" $(seq 11)) Return
if wait_windows 1; then
  onekey=$(others | head -1)
  sleep 1
  echo "gui-smoke: Frm_OneKey: $(xdotool getwindowname "$onekey")"
  import -window "$onekey" "$SMOKE_SHOT-Frm_OneKey-quick-calls.png"
  xdotool key --delay 300 ctrl+Tab ctrl+Tab
  sleep 0.5
  import -window "$onekey" "$SMOKE_SHOT-Frm_OneKey-keys.png"
  xdotool key --delay 300 Return Up Return Right Right Return Down Return Right Return
  sleep 0.5
  import -window "$onekey" "$SMOKE_SHOT-Frm_OneKey-contact.png"
  xdotool key space
  if wait_windows 2; then
    sleep 0.5
    picker=$(others | grep -vx "$onekey" | head -1)
    echo "gui-smoke: Frm_Contact_Sel: $(xdotool getwindowname "$picker")"
    import -window "$picker" "$SMOKE_SHOT-Frm_OneKey-picker.png"
    xdotool windowfocus --sync "$picker" 2>/dev/null; xdotool key Escape
    sleep 0.5
  else
    echo "gui-smoke: the one-touch contact picker did not open" >&2; status=1
  fi
  echo "gui-smoke: $SMOKE_SHOT-Frm_OneKey-{quick-calls,keys,contact,picker}.png"
  xdotool windowfocus --sync "$onekey" 2>/dev/null; xdotool key Escape
  tries=0
  while [ -n "$(others)" ] && [ $tries -lt 50 ]; do sleep 0.2; tries=$((tries + 1)); done
  if [ -n "$(others)" ]; then echo "gui-smoke: the one-touch keys did not close" >&2; status=1; fi
else
  echo "gui-smoke: the one-touch keys did not open" >&2; status=1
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
  if [ "$place" = grid ]; then
    # The grid as it comes, then scrolled to its last column (Tab, End).
    sleep 1
    import -window "$wid" "$SMOKE_SHOT-$name.png"
    xdotool key --delay 200 Tab End
    sleep 1
    import -window "$wid" "$SMOKE_SHOT-$name-end.png"
    echo "gui-smoke: $SMOKE_SHOT-$name.png, $SMOKE_SHOT-$name-end.png"
    continue
  fi
  if [ "$place" = node ] || [ "$place" = search ]; then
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
  if [ "$place" = search ]; then
    # The name box follows the DMR ID box; Enter in it searches.
    xdotool key Tab
    xdotool type --delay 20 "Operator 3"
    xdotool key Return
    sleep 1
  fi
  echo "gui-smoke: $name: $(xdotool getwindowname "$dialog")"
  import -window "$dialog" "$SMOKE_SHOT-$name.png"
  xdotool key Escape
  sleep 0.5
done
# The 2-tone dialog's decode tab: the 2-tone node, then a click on the second
# tab shown (the tab between is hidden), 90 pixels from the left in every
# language.
# open_node N: opens the dialog of the tree node N Down presses below the
# root (every node open) with Enter and prints its window, or nothing.
open_node() {
  xdotool mousemove --window "$wid" 20 $((HEIGHT - 40)) click 1
  sleep 0.3
  xdotool key --delay 60 Home asterisk
  xdotool key --delay 30 $(printf "Down %.0s" $(seq "$1"))
  xdotool key --delay 200 Return
  local window=""
  for _ in $(seq 50); do
    window=$(others | head -1)
    [ -n "$window" ] && break
    sleep 0.2
  done
  echo "$window"
}
# click_node_dialog N X Y NAME WHAT: opens the dialog of node N, clicks at
# (X, Y) from its corner, saves the screenshot -NAME and closes it with Esc.
click_node_dialog() {
  local dialog
  dialog=$(open_node "$1")
  if [ -z "$dialog" ]; then
    echo "gui-smoke: the $5 dialog did not open" >&2; status=1; return
  fi
  sleep 0.5
  xdotool mousemove --window "$dialog" "$2" "$3" click 1
  sleep 0.5
  echo "gui-smoke: $4: $(xdotool getwindowname "$dialog")"
  import -window "$dialog" "$SMOKE_SHOT-$4.png"
  xdotool windowfocus --sync "$dialog" 2>/dev/null; xdotool key Escape
  local tries=0
  while [ -n "$(others)" ] && [ $tries -lt 50 ]; do sleep 0.2; tries=$((tries + 1)); done
  if [ -n "$(others)" ]; then echo "gui-smoke: the $5 dialog did not close" >&2; status=1; fi
}
if [ $status -eq 0 ]; then click_node_dialog 32 90 23 Frm2Tone-decode 2-tone; fi
# The 5-tone dialog with the code editor open on row 1: the 5-tone node, then
# a click on the code cell of row 1 (230, 448 from the dialog's corner in
# every language).
if [ $status -eq 0 ] && [ "$SMOKE_APP" = VendraE ]; then
  click_node_dialog 31 230 448 Frm5Tone-code-editor 5-tone
fi
# Brenlow's 5-tone dialog on each of its tabs, clicked in the tab row (35, 175
# and 100 pixels from the left in every language: settings, encode list, own
# IDs), and the own-ID grid with the standard list of row 1 open: a
# double-click on its cell (175, 93), then Alt+Down. Esc closes the list, Esc
# the dialog.
if [ $status -eq 0 ] && [ "$SMOKE_APP" = Brenlow ]; then
  tone5=$(open_node 31)
  if [ -z "$tone5" ]; then
    echo "gui-smoke: the 5-tone dialog did not open" >&2; status=1
  else
    sleep 0.5
    for tab in settings:35 encode-list:175 own-ids:100; do
      xdotool mousemove --window "$tone5" "${tab#*:}" 23 click 1
      sleep 0.5
      echo "gui-smoke: Frm5Tone-${tab%%:*}: $(xdotool getwindowname "$tone5")"
      import -window "$tone5" "$SMOKE_SHOT-Frm5Tone-${tab%%:*}.png"
    done
    xdotool mousemove --window "$tone5" 175 93 click --repeat 2 --delay 100 1
    sleep 0.5
    xdotool key alt+Down
    sleep 0.5
    # The open list is a window of its own: the screen where the dialog is.
    read -r tx ty tw th < <(xdotool getwindowgeometry --shell "$tone5" |
      awk -F= '/^X=/{x=$2}/^Y=/{y=$2}/^WIDTH=/{w=$2}/^HEIGHT=/{h=$2}END{print x, y, w, h}')
    import -window root -crop "${tw}x${th}+${tx}+${ty}" +repage \
      "$SMOKE_SHOT-Frm5Tone-own-id-standards.png"
    xdotool key Escape
    sleep 0.3
    xdotool windowfocus --sync "$tone5" 2>/dev/null; xdotool key Escape
    tries=0
    while [ -n "$(others)" ] && [ $tries -lt 50 ]; do sleep 0.2; tries=$((tries + 1)); done
    if [ -n "$(others)" ]; then echo "gui-smoke: the 5-tone dialog did not close" >&2; status=1; fi
  fi
fi
# The DTMF dialog's special-call insert: the DTMF node, then 33 Tabs from the
# first list (the settings, the PTT-ID, kill and stun codes, M1 to M16) to the
# Special button, Space.
if [ $status -eq 0 ]; then
  dtmf=$(open_node 33)
  if [ -z "$dtmf" ]; then
    echo "gui-smoke: the DTMF dialog did not open" >&2; status=1
  else
    sleep 0.5
    xdotool key --delay 40 $(printf "Tab %.0s" $(seq "$SMOKE_DTMF_SPECIAL_TABS")) space
    special=""
    for _ in $(seq 50); do
      special=$(others | grep -vx "$dtmf" | head -1 || true)
      [ -n "$special" ] && break
      sleep 0.2
    done
    if [ -z "$special" ]; then
      echo "gui-smoke: the DTMF special-call insert did not open" >&2; status=1
    else
      sleep 0.5
      echo "gui-smoke: FrmDTMFSpecial: $(xdotool getwindowname "$special")"
      import -window "$special" "$SMOKE_SHOT-FrmDTMFSpecial.png"
      xdotool windowfocus --sync "$special" 2>/dev/null; xdotool key Escape
      sleep 0.5
    fi
    xdotool windowfocus --sync "$dtmf" 2>/dev/null; xdotool key Escape
    tries=0
    while [ -n "$(others)" ] && [ $tries -lt 50 ]; do sleep 0.2; tries=$((tries + 1)); done
    if [ -n "$(others)" ]; then echo "gui-smoke: the DTMF dialog did not close" >&2; status=1; fi
  fi
fi
# Brenlow's DTMF own-ID grid, the rightmost part of the DTMF dialog: a double
# click on row 1's code cell opens the code editor (-FrmDTMF-code-editor); in
# the dialog opened again, one on its decode-response cell opens the response
# list, whose items Alt+Down shows (-FrmDTMF-response-list). The cells lie 434
# and 322 pixels left of the dialog's right edge, 88 below its top, in every
# language.
# dtmf_cell NAME OFFSET [KEY]: opens the DTMF dialog, double-clicks the cell
# OFFSET pixels left of its right edge in row 1, presses KEY, shoots the
# screen as NAME and closes the dialog with Esc.
dtmf_cell() {
  local dtmf dtmf_width
  dtmf=$(open_node 33)
  if [ -z "$dtmf" ]; then
    echo "gui-smoke: the DTMF dialog did not open" >&2; status=1; return
  fi
  sleep 0.5
  dtmf_width=$(xdotool getwindowgeometry --shell "$dtmf" | awk -F= '/^WIDTH=/{print $2}')
  xdotool mousemove --window "$dtmf" $((dtmf_width - $2)) 88 click --repeat 2 --delay 80 1
  sleep 0.5
  if [ -n "${3:-}" ]; then xdotool key "$3"; sleep 0.5; fi
  import -window root "$SMOKE_SHOT-$1.png"
  echo "gui-smoke: $1: $SMOKE_SHOT-$1.png"
  if [ -n "${3:-}" ]; then xdotool key Escape; sleep 0.3; fi
  xdotool windowfocus --sync "$dtmf" 2>/dev/null; xdotool key Escape
  local tries=0
  while [ -n "$(others)" ] && [ $tries -lt 50 ]; do sleep 0.2; tries=$((tries + 1)); done
  if [ -n "$(others)" ]; then echo "gui-smoke: the DTMF dialog did not close" >&2; status=1; fi
}
if [ "$SMOKE_APP" = Brenlow ] && [ $status -eq 0 ]; then
  dtmf_cell FrmDTMF-code-editor 434
  dtmf_cell FrmDTMF-response-list 322 alt+Down
fi
# shoot_over NAME WINDOW: waits up to 10 s for a window of the program besides
# the main window and WINDOW (opened by the keys just pressed), shoots it as
# NAME and closes it with Esc; reports a window that did not come.
shoot_over() {
  local found=""
  for _ in $(seq 50); do
    found=$(others | grep -vx "$2" | head -1 || true)
    [ -n "$found" ] && break
    sleep 0.2
  done
  if [ -z "$found" ]; then
    echo "gui-smoke: $1 did not open" >&2; status=1; return
  fi
  sleep 0.5
  echo "gui-smoke: $1: $(xdotool getwindowname "$found")"
  import -window "$found" "$SMOKE_SHOT-$1.png"
  xdotool key Escape
  sleep 0.5
}
if [ -n "$SMOKE_CHANNEL" ] && [ $status -eq 0 ]; then
  # The channel list is SMOKE_CHANNEL_DOWNS Down presses from the root; Down
  # in its grid goes to row 2, Enter opens it.
  xdotool mousemove --window "$wid" 20 $((HEIGHT - 40)) click 1
  sleep 0.3
  xdotool key --delay 60 Home asterisk
  xdotool key --delay 30 $(printf "Down %.0s" $(seq "$SMOKE_CHANNEL_DOWNS"))
  xdotool key --delay 200 Tab Down Return
  channel=$(timeout 10 xdotool search --sync --onlyvisible --name -- "---2\$" 2>/dev/null | head -1)
  if [ -z "$channel" ]; then
    echo "gui-smoke: the channel editor did not open" >&2; status=1
  else
    sleep 0.5
    echo "gui-smoke: Frm_X_CH: $(xdotool getwindowname "$channel")"
    import -window "$channel" "$SMOKE_SHOT-Frm_X_CH.png"
    # Fourteen Tabs from the name box reach the contact button; Space opens the picker.
    # (Brenlow's digital channel skips its locked bandwidth list and passes the
    # scan-list box and "&Edit" instead, so the count is the same.)
    xdotool key --delay 40 $(printf "Tab %.0s" $(seq 14)) space
    shoot_over Frm_Contact_Sel "$channel"
    if [ "$SMOKE_APP" = Brenlow ]; then
      # Brenlow: "&Edit" (Alt+E) opens the channel's scan-list set dialog.
      xdotool windowfocus --sync "$channel" 2>/dev/null; sleep 0.3
      xdotool key alt+e
      shoot_over Frm_CH_ScanList "$channel"
      xdotool windowfocus --sync "$channel" 2>/dev/null; sleep 0.3
    fi
    xdotool key Escape
    sleep 0.5
    if [ "$SMOKE_APP" = Brenlow ]; then
      # The analogue channel above it: Up in the grid, Enter.
      xdotool windowfocus --sync "$wid" 2>/dev/null; sleep 0.3
      xdotool key --delay 200 Up Return
      analogue=$(timeout 10 xdotool search --sync --onlyvisible --name -- "---1\$" 2>/dev/null | head -1)
      if [ -z "$analogue" ]; then
        echo "gui-smoke: the analogue channel did not open" >&2; status=1
      else
        sleep 0.5
        echo "gui-smoke: Frm_X_CH-analogue: $(xdotool getwindowname "$analogue")"
        import -window "$analogue" "$SMOKE_SHOT-Frm_X_CH-analogue.png"
        xdotool key Escape
        sleep 0.5
      fi
    fi
  fi
fi

# The list export and import. Export's list-set button (the dialog's first
# control) writes every list beside a list-set file (-export-files.txt lists
# them); ten receive frequencies of its channel file are then put outside
# the band, and Import's list-set button reads a list set naming that file
# alone. The import's closing message names the changed cells and is long,
# so its box has details: they are opened with their access key (Alt+D) and
# the screen is shot with the box over the main window (-import-details).
# box: waits up to $1 s for a message box (captioned with the program's name).
box() { timeout "$1" xdotool search --sync --onlyvisible --name "^${SMOKE_APP}\$" 2>/dev/null | head -1; }
# list_set_run PATH KEY...: the Tools menu's list dialog by KEYs, its
# list-set button, PATH typed into the file dialog and the question answered
# Yes; prints the list dialog's window, or nothing.
list_set_run() {
  local path=$1; shift
  xdotool windowfocus --sync "$wid"; sleep 0.3
  for key in "$@"; do xdotool key "$key"; sleep 0.15; done
  wait_windows 1 || { echo "gui-smoke: the list dialog did not open" >&2; return 0; }
  local lists; lists=$(others | head -1)
  sleep 0.5
  xdotool windowfocus --sync "$lists"; sleep 0.3
  xdotool key space
  wait_windows 2 || { echo "gui-smoke: the list-set file dialog did not open" >&2; return 0; }
  sleep 1
  xdotool type --delay 20 "$path"
  xdotool key Return
  local question; question=$(box 10)
  [ -n "$question" ] || { echo "gui-smoke: the list run's question did not come" >&2; return 0; }
  sleep 0.3
  xdotool windowfocus --sync "$question" 2>/dev/null; xdotool key Return
  echo "$lists"
}
close_lists() {
  xdotool windowfocus --sync "$1" 2>/dev/null; xdotool key Escape
  local tries=0
  while [ -n "$(others)" ] && [ $tries -lt 50 ]; do sleep 0.2; tries=$((tries + 1)); done
  if [ -n "$(others)" ]; then echo "gui-smoke: the $2 dialog did not close" >&2; status=1; fi
}
# A window an earlier step left open (the channel editor) is closed with Esc.
for round in 1 2 3; do
  for w in $(others); do
    echo "gui-smoke: closing $(xdotool getwindowname "$w" 2>/dev/null)"
    xdotool windowfocus --sync "$w" 2>/dev/null; xdotool key Escape; sleep 0.5
  done
done
if [ -n "$(others)" ]; then
  echo "gui-smoke: a window is still open: no list export and import" >&2; status=1
else
  mkdir -p "$SMOKE_LISTS"
  lists=$(list_set_run "$SMOKE_LISTS/all.LST" alt Right Right Right Right Down Down Down Return)
  done_box=$(if [ -n "$lists" ]; then box 120; fi)
  if [ -z "$done_box" ]; then
    echo "gui-smoke: the list export did not end ($SMOKE_SHOT-lists-failure.png)" >&2; status=1
    import -window root "$SMOKE_SHOT-lists-failure.png"
  else
    sleep 0.3
    xdotool windowfocus --sync "$done_box" 2>/dev/null; xdotool key Return
    sleep 0.5
    close_lists "$lists" export
    iconv -f GBK -t UTF-8 "$SMOKE_LISTS/all.LST" >"$SMOKE_SHOT-export-files.txt"
    echo "gui-smoke: $SMOKE_SHOT-export-files.txt"
    # The channel file: the list set's entry of kind 0, its name in the list
    # set's code page as the file system has it in UTF-8.
    channels=$(grep -a '^0,' "$SMOKE_LISTS/all.LST" | tr -d '\r' | cut -d'"' -f2 | iconv -f GBK -t UTF-8)
    sed -E -i '2,11s/[0-9]{3}\.[0-9]{5}/999.12345/' "$SMOKE_LISTS/$channels"
    { printf '1\r\n'; grep -a '^0,' "$SMOKE_LISTS/all.LST"; } >"$SMOKE_LISTS/changed.LST"
    lists=$(list_set_run "$SMOKE_LISTS/changed.LST" alt Right Right Right Right Down Down Return)
    end_box=$(if [ -n "$lists" ]; then box 120; fi)
    if [ -z "$end_box" ]; then
      echo "gui-smoke: the list import did not end ($SMOKE_SHOT-lists-failure.png)" >&2; status=1
      import -window root "$SMOKE_SHOT-lists-failure.png"
    else
      sleep 0.5
      xdotool windowfocus --sync "$end_box" 2>/dev/null; xdotool key alt+d
      sleep 1
      echo "gui-smoke: import end: $(xdotool getwindowgeometry "$end_box" | tr '\n' ' ')"
      import -window root "$SMOKE_SHOT-import-details.png"
      echo "gui-smoke: $SMOKE_SHOT-import-details.png"
      xdotool windowfocus --sync "$end_box" 2>/dev/null; xdotool key Return
      sleep 0.5
      close_lists "$lists" import
    fi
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
