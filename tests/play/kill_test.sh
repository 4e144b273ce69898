#!/usr/bin/env bash
# kill_test.sh BUILD_DIR COUNT: kills the real game COUNT times, while it starts or while it saves on its way out.
# The save must be whole after each.
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/data"
cp "$build/fixtures/player/saves/valid.dat" "$work/data/hnlr.dat"

# nap MOST_MILLISECONDS
nap() { sleep "$((RANDOM % $1))e-3"; }

for ((round = 1; round <= $2; round++)); do
  SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null "$build/hollinar" --data-dir "$work/data" --window 480x320 &
  nap 1500
  if ((round % 2)); then
    kill -TERM $!
    nap 40
  fi
  kill -KILL $! 2>/dev/null || true
  wait $! 2>/dev/null || true

  home=$(echo 'wait 3; look' | "$build/hollinar-playtest" --data-dir "$work/data" script)
  if [[ $home != *'"54,321"'* ]] || compgen -G "$work/data/*.broken_*"; then
    echo "Round $round lost the save: $home"
    exit 1
  fi
done
echo "The save survived $2 kills"
