#!/bin/sh
# Runs the demo world headless decade by decade, each decade from the save of the one
# before, and prints the life table of the run.
#   tools/lifetable/run_decades.sh BUILD_FOLDER DECADES [SEED]
set -e
build="$1"
decades="$2"
seed="${3:-1066}"
here="$(cd "$(dirname "$0")" && pwd)"
data="$build/Brannoch Data Files"
files="$data/scenarios/demo.tqg"
game="scenarios\\demo.tqg"
decade=1
while [ "$decade" -le "$decades" ]; do
    "$build/brannoch-headless" "$game" --years 10 --seed "$seed" --no-checksums --save "decade$decade" | tail -1
    game="scenarios\\save games\\decade$decade.tqg"
    files="$files
$data/scenarios/save games/decade$decade.tqg"
    decade=$((decade + 1))
done
echo "$files" | tr '\n' '\0' | xargs -0 python3 "$here/life_table.py"
