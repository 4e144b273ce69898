#!/usr/bin/env bash
# window_test.sh BUILD_DIR, under Xvfb: the installed game in a real window, as a newcomer meets it.
set -euo pipefail
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT

fail() {
  echo "$1"
  cat "$work/log"
  exit 1
}

# until_true WHAT COMMAND...
until_true() {
  for _ in $(seq 600); do
    if "${@:2}" >/dev/null 2>&1; then return; fi
    sleep 0.1
  done
  fail "Waited in vain for $1"
}

cmake --install "$1" --prefix "$work/prefix" >/dev/null
game=$work/prefix/bin/hollinar
data=$work/data
grep -qx "Exec=\"$game\"" "$work/prefix/share/applications/hollinar.desktop" || fail "The menu entry does not start $game"
cd /

"$game" --no-such-option 2>"$work/log" && fail "An unknown option was accepted"
grep -q Usage "$work/log" || fail "An unknown option printed no usage"
env -u DISPLAY SDL_VIDEODRIVER=x11 "$game" --data-dir "$data" 2>"$work/log" && fail "It ran with no display"
[[ $(wc -l <"$work/log") == 1 ]] || fail "A missing display did not give one line"

SDL_VIDEODRIVER=x11 ALSOFT_DRIVERS=null "$game" --data-dir "$data" --window 800x450 2>"$work/log" &
pid=$!
until_true "the tutorial's welcome" grep -rq tutorial_welcome_seen "$data"
window=$(xdotool search --name '^Hollinar$')
xdotool windowfocus "$window" windowsize "$window" 1024 768
press_on() { xdotool key Return && grep -rq tutorial_controls_unlocked "$data"; }
until_true "Enter to close the welcome" press_on

rm "$data/hnlr.dat"
kill -TERM $pid
wait $pid || fail "It did not quit cleanly"
[[ -s $data/hnlr.dat ]] || fail "It did not save on quitting"
! grep -w error "$work/log" || fail "It logged an error"
