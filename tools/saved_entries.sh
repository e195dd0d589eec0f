#!/usr/bin/env bash
# Prints every stored entry (kind, key, value) after two fixed sessions of the
# sim: a new game the bot plays for two hours with a pause between, and the
# late-game fixture left alone for ten minutes, paused, then played by the bot
# until it quits. The runs are seeded and the clock is the sim's, so two
# builds that store alike print the same lines: diff their outputs to check a
# change keeps saved keys and texts byte for byte.
# Usage: tools/saved_entries.sh [build folder] > entries.txt   (default build/native)
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
sim=${1:-$here/build/native}/src/app/sim/tuber-sim
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
dump() {
  python3 -c '
import sqlite3, sys
for kind, key, value in sorted(sqlite3.connect(sys.argv[1]).execute("select kind, key, value from entries")):
    print(sys.argv[2], kind, key, repr(value))' "$1" "$2"
}
printf 'frames 3\nbot 7200\npause\nresume\nbot 600\nquit\n' > "$work/new.tts"
"$sim" --fast --seed 3 --save "$work/new.sqlite" --script "$work/new.tts" > /dev/null
dump "$work/new.sqlite" new
cp "$here/bench/saves/late-game-89e5f75.sqlite" "$work/late.sqlite"
printf 'frames 3\nseconds 600\npause\nresume\nbot 300\nquit\n' > "$work/late.tts"
"$sim" --fast --seed 1 --save "$work/late.sqlite" --script "$work/late.tts" > /dev/null
dump "$work/late.sqlite" late
