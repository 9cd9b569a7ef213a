#!/usr/bin/env bash
# Fuzzes one reader for a while: scripts/fuzz.sh TARGET [SECONDS]
# TARGET is a program of fuzz/ (FlagsFuzz, BoundBoxFuzz ...). The fuzz build uses
# clang with AddressSanitizer and UndefinedBehaviorSanitizer in build/fuzz. The run
# starts from the target's seed corpus, works in build/fuzz-corpus/TARGET and leaves
# any crashing input in build/fuzz-crashes/TARGET.
set -euo pipefail
cd "$(dirname "$0")/.."

target=${1:?usage: scripts/fuzz.sh TARGET [SECONDS]}
seconds=${2:-600}
seeds="tests/fixtures/fuzz/$target"
[ -d "$seeds" ] || { echo "no seed corpus $seeds" >&2; exit 1; }

scripts/install-deps.sh --fuzz
cmake -S . -B build/fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DBRANNOCH_FUZZ=ON -DBRANNOCH_SANITIZE=ON -DBRANNOCH_TESTS=OFF -DBRANNOCH_BENCH=OFF
cmake --build build/fuzz --target "$target" -j 4

# Absolute paths: a target enters its own temporary data folder before libFuzzer
# opens the corpus.
corpus="$PWD/build/fuzz-corpus/$target"
crashes="$PWD/build/fuzz-crashes/$target"
mkdir -p "$corpus" "$crashes"
cp -n "$seeds"/* "$corpus"/
# Every input is written to a file of the target's data folder: in memory, that is
# some twenty times faster than on disk.
if [ -z "${TMPDIR:-}" ] && [ -d /dev/shm ]; then
  export TMPDIR=/dev/shm
fi
# The largest seed sets the longest input; the map files are fixed-size records.
largest=$(find "$seeds" -type f -printf '%s\n' | sort -n | tail -1)
max_len=$(( largest > 4096 ? largest + largest / 8 : 4096 ))
"$PWD/build/fuzz/fuzz/$target" "$corpus" -max_total_time="$seconds" -timeout=2 -rss_limit_mb=2048 \
  -max_len="$max_len" -close_fd_mask=3 -artifact_prefix="$crashes/" -print_final_stats=1
