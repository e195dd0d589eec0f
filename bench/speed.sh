#!/usr/bin/env bash
# Prints the sim's speeds: a new game left alone, the late-game fixture left
# alone (and its speed as a share of the new game's), and the bot playing.
# Usage: bench/speed.sh [build folder]   (default build/native)
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
sim=${1:-$here/build/native}/src/app/sim/tuber-sim
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
rate() { tail -n 1 | sed -E 's/.*: ([0-9]+) sim-s\/s.*/\1/'; }
fresh=$("$sim" --fast --seed 1 --script "$here/bench/sim_hour.tts" 2>&1 | rate)
cp "$here/bench/saves/late-game-89e5f75.sqlite" "$work/late.sqlite"
late=$("$sim" --fast --seed 1 --save "$work/late.sqlite" --script "$here/bench/late_hour.tts" 2>&1 | rate)
bot=$("$sim" --fast --seed 1 --script "$here/bench/bot_hour.tts" 2>&1 | rate)
echo "new game left alone: ${fresh}x real time"
echo "late game left alone: ${late}x real time ($(awk -v l="$late" -v f="$fresh" 'BEGIN { printf "%.2f", l / f }') of the new game)"
echo "bot playing: ${bot}x real time"
