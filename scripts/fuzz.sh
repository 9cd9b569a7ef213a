#!/usr/bin/env bash
# Fuzzes readers for a while: scripts/fuzz.sh TARGET [SECONDS], or scripts/fuzz.sh --all [SECONDS]
# TARGET is a program of fuzz/ (FlagsFuzz, BoundBoxFuzz ...); --all runs every one of them
# in turn (what `make test` does for a few seconds each). The fuzz build uses clang with
# AddressSanitizer and UndefinedBehaviorSanitizer in build/fuzz and builds only the
# targets and what they link. Each run starts from the target's seed corpus, works in
# build/fuzz-corpus/TARGET, logs to build/fuzz-logs/TARGET.log and leaves any crashing
# input in build/fuzz-crashes/TARGET; the script fails when any target found one.
# FUZZ_SEED fixes libFuzzer's seed (0, the default, draws one) and FUZZ_RUNS, when set,
# runs that many inputs instead of SECONDS: with both fixed every machine tries the same
# inputs, so a run of CI can neither find more nor fewer faults than the same run here.
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: scripts/fuzz.sh TARGET|--all [SECONDS]"
choice=${1:?$usage}
seconds=${2:-600}
if [ "$choice" = "--all" ]; then
  targets=()
  for source in fuzz/*Fuzz.cpp; do
    targets+=("$(basename "$source" .cpp)")
  done
else
  targets=("$choice")
fi
for target in "${targets[@]}"; do
  [ -d "tests/fixtures/fuzz/$target" ] || { echo "no seed corpus tests/fixtures/fuzz/$target" >&2; exit 1; }
done

scripts/install-deps.sh --fuzz
cmake -S . -B build/fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DBRANNOCH_FUZZ=ON -DBRANNOCH_SANITIZE=ON -DBRANNOCH_TESTS=OFF -DBRANNOCH_BENCH=OFF
cmake --build build/fuzz --target "${targets[@]}" -j "${JOBS:-4}"

# Every input is written to a file of the target's data folder: in memory, that is
# some twenty times faster than on disk.
if [ -z "${TMPDIR:-}" ] && [ -d /dev/shm ]; then
  export TMPDIR=/dev/shm
fi

limit=(-max_total_time="$seconds")
done_in="in $seconds s"
if [ -n "${FUZZ_RUNS:-}" ]; then
  limit=(-runs="$FUZZ_RUNS")
  done_in="of $FUZZ_RUNS"
fi

failed=()
for target in "${targets[@]}"; do
  seeds="tests/fixtures/fuzz/$target"
  # Absolute paths: a target enters its own temporary data folder before libFuzzer
  # opens the corpus.
  corpus="$PWD/build/fuzz-corpus/$target"
  crashes="$PWD/build/fuzz-crashes/$target"
  mkdir -p "$corpus" "$crashes"
  cp -n "$seeds"/* "$corpus"/
  # The largest seed sets the longest input; the map files are fixed-size records.
  largest=$(find "$seeds" -type f -printf '%s\n' | sort -n | tail -1)
  max_len=$(( largest > 4096 ? largest + largest / 8 : 4096 ))
  # libFuzzer's own lines go to the log; the target's output is closed.
  log="$PWD/build/fuzz-logs/$target.log"
  mkdir -p "$(dirname "$log")"
  if "$PWD/build/fuzz/fuzz/$target" "$corpus" "${limit[@]}" -timeout=2 -rss_limit_mb=2048 \
      -max_len="$max_len" -close_fd_mask=3 -artifact_prefix="$crashes/" -print_final_stats=1 \
      -seed="${FUZZ_SEED:-0}" >"$log" 2>&1; then
    echo "$target: $(grep -m1 -o 'stat::number_of_executed_units: [0-9]*' "$log" | grep -o '[0-9]*$') inputs $done_in"
  else
    tail -n 40 "$log" >&2
    failed+=("$target")
  fi
done
if [ ${#failed[@]} -gt 0 ]; then
  echo "fuzzing found a fault in: ${failed[*]} (inputs in build/fuzz-crashes/)" >&2
  exit 1
fi
