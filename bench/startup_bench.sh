#!/usr/bin/env bash
# Start-up side by side: Glyphwell against a bare Qt window with a menu bar, a toolbar and one
# 256-row list (the floor). Alternates A B over ROUNDS rounds on one virtual X server and reports
# the median time from launch to the main window being mapped and the median resident memory one
# second later, each as a ratio to the floor.
set -euo pipefail
bin=${1:-build-bench/bin}
rounds=${ROUNDS:-8}

if [ -z "${STARTUP_BENCH_INSIDE:-}" ]; then
  STARTUP_BENCH_INSIDE=1 exec xvfb-run -a -s "-screen 0 1280x800x24 -noreset" "$0" "$@"
fi

work=$(mktemp -d)
export XDG_RUNTIME_DIR="$work/runtime"; mkdir -m 700 "$XDG_RUNTIME_DIR"
trap 'rm -rf "$work"' EXIT
cp "$bin/glyphwell" "$work/"   # a prepared folder: the default settings file is written on the first run
"$bin/map_wait" "Glyphwell 1.0" "$work/glyphwell" >/dev/null   # warm the caches and write settings.ini

a_times=() a_mem=() b_times=() b_mem=()
for ((i = 0; i < rounds; i++)); do
  read -r t m < <("$bin/map_wait" "Glyphwell 1.0" "$work/glyphwell")
  a_times+=("$t"); a_mem+=("$m")
  read -r t m < <("$bin/map_wait" "Floor Window" "$bin/floor_window")
  b_times+=("$t"); b_mem+=("$m")
done

median() { printf '%s\n' "$@" | sort -g | awk '{v[NR]=$1} END {if (NR%2) print v[(NR+1)/2]; else print (v[NR/2]+v[NR/2+1])/2}'; }
at=$(median "${a_times[@]}"); bt=$(median "${b_times[@]}")
am=$(median "${a_mem[@]}"); bm=$(median "${b_mem[@]}")
echo "start-up over $rounds rounds (median):"
printf '  %-10s %8.1f ms to map  %8d kB resident\n' glyphwell "$at" "${am%.*}" floor "$bt" "${bm%.*}"
awk -v at="$at" -v bt="$bt" -v am="$am" -v bm="$bm" \
  'BEGIN {printf "  ratio to the floor: time %.2f, memory %.2f\n", at/bt, am/bm}'
