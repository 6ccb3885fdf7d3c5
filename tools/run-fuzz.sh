#!/usr/bin/env bash
# Runs each fuzzing harness in turn for FUZZ_SECONDS seconds (default 60) or FUZZ_RUNS
# executions, whichever ends first, starting from the seeds in fuzz/corpus/<harness> and the
# inputs found by earlier runs (kept in <build>/corpus/<harness>). Whatever crashes, leaks or
# hangs is kept in <build>/crashes/<harness>/; the run then fails.
#   tools/run-fuzz.sh [BUILD_DIR]
#   FUZZ_HARNESSES="frame_fuzzer" FUZZ_RUNS=10000000 FUZZ_SECONDS=0 tools/run-fuzz.sh
set -euo pipefail
src=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$src/build/fuzz}" && pwd)
seconds=${FUZZ_SECONDS:-60}
runs=${FUZZ_RUNS:--1}
harnesses=${FUZZ_HARNESSES:-"settings_fuzzer map_file_fuzzer saved_game_fuzzer personality_fuzzer frame_fuzzer host_dispatch_fuzzer client_dispatch_fuzzer"}
# The saved games of the seeds were saved on this map.
export TUMBRA_FUZZ_SAVED_MAP="$src/fuzz/corpus/saved_game.map"

status=0
for h in $harnesses; do
  work="$build/corpus/$h"
  crashes="$build/crashes/$h"
  mkdir -p "$work" "$crashes"
  args=(-timeout=10 -rss_limit_mb=2048 -runs="$runs" -print_final_stats=1
        -artifact_prefix="$crashes/")
  [ "$seconds" -gt 0 ] && args+=(-max_total_time="$seconds")
  # The files' keys help the file readers, the protocol's keywords the network harnesses.
  case $h in
    settings_fuzzer|map_file_fuzzer|saved_game_fuzzer) args+=(-dict="$src/fuzz/settings.dict") ;;
    frame_fuzzer|*_dispatch_fuzzer) args+=(-dict="$src/fuzz/protocol.dict") ;;
  esac
  echo "== $h"
  if ! "$build/fuzz/$h" "${args[@]}" "$work" "$src/fuzz/corpus/$h" > "$build/$h.log" 2>&1; then
    status=1
    tail -60 "$build/$h.log"
  fi
  grep -E "^stat::number_of_executed_units|^stat::average_exec_per_sec|^Done" "$build/$h.log" || true
done
exit $status
