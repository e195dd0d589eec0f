#!/usr/bin/env bash
# Runs every fuzz target in a build folder for a bounded time each, with its
# seed corpus from fuzz/corpus/<target>/ when there is one. Fails on the first
# crash, hang or sanitizer report.
set -euo pipefail
build=${1:?build folder}
seconds=${2:-60}
here=$(cd "$(dirname "$0")/.." && pwd)
shopt -s nullglob
targets=("$build"/fuzz/fuzz_*)
if [ ${#targets[@]} -eq 0 ]; then echo "no fuzz targets"; exit 0; fi
for t in "${targets[@]}"; do
  [ -x "$t" ] || continue
  name=$(basename "$t")
  work="$build/fuzz-work/$name"
  mkdir -p "$work/corpus"
  seeds=()
  [ -d "$here/fuzz/corpus/$name" ] && seeds=("$here/fuzz/corpus/$name")
  echo "fuzzing $name for ${seconds}s"
  "$t" -max_total_time="$seconds" -timeout=5 -rss_limit_mb=2048 -print_final_stats=1 \
       -artifact_prefix="$work/" "$work/corpus" "${seeds[@]}" 2>"$work/log.txt" || {
    tail -n 40 "$work/log.txt"; echo "fuzz target $name failed"; exit 1; }
  grep -E '^stat::number_of_executed_units' "$work/log.txt" | sed "s/^/$name /" || true
done
