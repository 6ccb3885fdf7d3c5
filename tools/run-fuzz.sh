#!/usr/bin/env bash
# Runs each fuzzing harness in turn for FUZZ_SECONDS seconds (default 60) or FUZZ_RUNS
# executions, whichever ends first, starting from the seeds in fuzz/corpus/<harness> and the
# inputs found by earlier runs (kept in <build>/corpus/<harness>). FUZZ_JOBS (default 1) runs a
# harness as that many processes at once, each with its share of FUZZ_RUNS, sharing the
# corpus folder (each takes up what the others found); the executions reported are the sum of
# theirs. Whatever crashes, leaks or hangs is kept in <build>/crashes/<harness>/; the run then
# fails. The logs are <build>/<harness>.log (and <harness>.<job>.log with several jobs).
# FUZZ_MAX_LEN, when set, caps the inputs at that many bytes in place of each harness's own cap
# (shorter inputs run faster; the whole-game harnesses start them at moments of their seed's
# game, so a short input still reaches most of it).
#   tools/run-fuzz.sh [BUILD_DIR]
#   FUZZ_HARNESSES="map_file_fuzzer" FUZZ_RUNS=10000000 FUZZ_JOBS=4 FUZZ_SECONDS=0 tools/run-fuzz.sh
set -euo pipefail
src=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$src/build/fuzz}" && pwd)
seconds=${FUZZ_SECONDS:-60}
runs=${FUZZ_RUNS:--1}
jobs=${FUZZ_JOBS:-1}
harnesses=${FUZZ_HARNESSES:-"settings_fuzzer map_file_fuzzer saved_game_fuzzer personality_fuzzer frame_fuzzer host_dispatch_fuzzer host_game_fuzzer client_dispatch_fuzzer"}
# The saved games of the seeds were saved on this map.
export TUMBRA_FUZZ_SAVED_MAP="$src/fuzz/corpus/saved_game.map"

status=0
for h in $harnesses; do
  work="$build/corpus/$h"
  crashes="$build/crashes/$h"
  mkdir -p "$work" "$crashes"
  share=$runs
  [ "$runs" -gt 0 ] && share=$(( (runs + jobs - 1) / jobs ))
  args=(-timeout=10 -rss_limit_mb=2048 -runs="$share" -print_final_stats=1
        -artifact_prefix="$crashes/")
  [ "$seconds" -gt 0 ] && args+=(-max_total_time="$seconds")
  # The files' keys help the file readers, the protocol's keywords the network harnesses. The
  # longest input a harness takes is a little over its longest seed; the lobby's needs no more
  # than a hundred lines or so. The whole-game harnesses start most inputs at a moment of a real
  # game (">K"), so a few dozen lines reach any part of it.
  case $h in
    settings_fuzzer) args+=(-dict="$src/fuzz/settings.dict" -max_len=4096) ;;
    map_file_fuzzer) args+=(-dict="$src/fuzz/settings.dict" -max_len=16384) ;;
    saved_game_fuzzer) args+=(-dict="$src/fuzz/settings.dict" -max_len=4096) ;;
    frame_fuzzer) args+=(-dict="$src/fuzz/protocol.dict") ;;
    host_dispatch_fuzzer) args+=(-dict="$src/fuzz/protocol.dict" -max_len=1024) ;;
    host_game_fuzzer) args+=(-dict="$src/fuzz/protocol.dict" -max_len=1024) ;;
    client_dispatch_fuzzer) args+=(-dict="$src/fuzz/protocol.dict" -max_len=4096) ;;
  esac
  # A later -max_len wins over the harness's own.
  [ -n "${FUZZ_MAX_LEN:-}" ] && args+=(-max_len="$FUZZ_MAX_LEN")
  echo "== $h"
  if [ "$jobs" -le 1 ]; then
    logs=("$build/$h.log")
    "$build/fuzz/$h" "${args[@]}" "$work" "$src/fuzz/corpus/$h" > "${logs[0]}" 2>&1 || status=1
  else
    logs=() pids=()
    for ((j = 1; j <= jobs; ++j)); do
      logs+=("$build/$h.$j.log")
      "$build/fuzz/$h" "${args[@]}" "$work" "$src/fuzz/corpus/$h" > "$build/$h.$j.log" 2>&1 &
      pids+=($!)
    done
    for p in "${pids[@]}"; do wait "$p" || status=1; done
  fi
  for log in "${logs[@]}"; do
    grep -q "^Done" "$log" || tail -60 "$log"
  done
  cat "${logs[@]}" | awk -v h="$h" '
    /^stat::number_of_executed_units/ { runs += $2 }
    /^stat::average_exec_per_sec/ { rate += $2 }
    /^Done/ { done++ }
    END { printf "%s: %d executions, %d a second, %d of '"$jobs"' processes done\n", h, runs, rate, done }'
done
exit $status
