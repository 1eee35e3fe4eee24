#!/usr/bin/env bash
# Glyphwell against a bare Qt window with a menu bar, a toolbar and one 256-row list (the floor), as
# the X server sees them (bench/window_watch.cpp), on one virtual X server:
#  - start-up: launch to the main window's map and to the list's first paint reaching the server;
#    RUNS runs (default 3) of ROUNDS alternating rounds (default 20); each run gives the ratio of the
#    medians, reported with the spread over the runs (goal: at most 1.10);
#  - memory: resident once start-up has settled and again after Alt+T, Alt+V, Alt+A (the floor gets
#    the same keys and has nothing to switch), at the default size and with both windows resized to
#    1580x1150 as soon as they are mapped; medians of MEM_ROUNDS alternating rounds (default 5;
#    goal: at most 1.15);
#  - latency: LATENCY_EVENTS table switches (default 50, Alt+T, Alt+V, Alt+A in turn), each from
#    the key press reaching the server to the window's repaint; 95th percentile reported against
#    16 ms, never asserted.
set -euo pipefail
bin=$(realpath "${1:-build-bench/bin}")
runs=${RUNS:-3}
rounds=${ROUNDS:-20}
mem_rounds=${MEM_ROUNDS:-5}
latency_events=${LATENCY_EVENTS:-50}

if [ -z "${STARTUP_BENCH_INSIDE:-}" ]; then
  STARTUP_BENCH_INSIDE=1 exec xvfb-run -a -s "-screen 0 1920x1200x24 -noreset" "$0" "$@"
fi

work=$(mktemp -d)
export XDG_RUNTIME_DIR="$work/runtime"; mkdir -m 700 "$XDG_RUNTIME_DIR"
trap 'rm -rf "$work"' EXIT
cp "$bin/glyphwell" "$work/"   # a prepared folder: the first start writes the default settings file
watch() { "$bin/window_watch" "$@"; }
a=("Glyphwell 1.0" "$work/glyphwell")
b=("Floor Window" "$bin/floor_window")
watch --settle 0 "${a[@]}" >/dev/null
watch --settle 0 "${b[@]}" >/dev/null
# Every round starts from the same options: the program saves its size and table on exit.
cp "$work/settings.ini" "$work/settings.start"
fresh() { cp "$work/settings.start" "$work/settings.ini"; }

median() { printf '%s\n' "$@" | sort -g | awk '{v[NR]=$1} END {if (NR%2) print v[(NR+1)/2]; else print (v[NR/2]+v[NR/2+1])/2}'; }
ratio() { awk -v x="$1" -v y="$2" 'BEGIN {printf "%.2f", x/y}'; }
verdict() { awk -v v="$1" -v goal="$2" 'BEGIN {print (v <= goal ? "within" : "OVER")}'; }
spread() {  # "min..max" of the values
  printf '%s\n' "$@" | sort -g | awk 'NR==1 {lo=$1} {hi=$1} END {printf "%.2f..%.2f", lo, hi}'
}

echo "start-up: $runs runs of $rounds alternating rounds (ms from launch; ratio of medians to the floor)"
map_ratios=() paint_ratios=()
for ((run = 1; run <= runs; run++)); do
  am=() ap=() bm=() bp=()
  for ((i = 0; i < rounds; i++)); do
    fresh
    read -r m p _ < <(watch --settle 0 "${a[@]}"); am+=("$m"); ap+=("$p")
    read -r m p _ < <(watch --settle 0 "${b[@]}"); bm+=("$m"); bp+=("$p")
  done
  mr=$(ratio "$(median "${am[@]}")" "$(median "${bm[@]}")")
  pr=$(ratio "$(median "${ap[@]}")" "$(median "${bp[@]}")")
  map_ratios+=("$mr"); paint_ratios+=("$pr")
  printf '  run %d: map %6.1f vs %6.1f (%.2f)   list first paint %6.1f vs %6.1f (%.2f)\n' "$run" \
    "$(median "${am[@]}")" "$(median "${bm[@]}")" "$mr" "$(median "${ap[@]}")" "$(median "${bp[@]}")" "$pr"
done
printf '  to the map:              ratio %s over %d runs (median %.2f; goal <= 1.10: %s)\n' \
  "$(spread "${map_ratios[@]}")" "$runs" "$(median "${map_ratios[@]}")" "$(verdict "$(median "${map_ratios[@]}")" 1.10)"
printf '  to the list first paint: ratio %s over %d runs (median %.2f; goal <= 1.10: %s)\n' \
  "$(spread "${paint_ratios[@]}")" "$runs" "$(median "${paint_ratios[@]}")" "$(verdict "$(median "${paint_ratios[@]}")" 1.10)"

echo "memory: resident kB, median of $mem_rounds alternating rounds (goal <= 1.15)"
for size in default 1580x1150; do
  sized=()
  [ "$size" = default ] || sized=(--size "$size")
  ar=() av=() br=() bv=()
  for ((i = 0; i < mem_rounds; i++)); do
    fresh
    read -r _ _ r v < <(watch --visit "${sized[@]}" "${a[@]}"); ar+=("$r"); av+=("$v")
    read -r _ _ r v < <(watch --visit "${sized[@]}" "${b[@]}"); br+=("$r"); bv+=("$v")
  done
  for moment in start-up tables; do
    if [ "$moment" = start-up ]; then x=$(median "${ar[@]}"); y=$(median "${br[@]}"); else x=$(median "${av[@]}"); y=$(median "${bv[@]}"); fi
    r=$(ratio "$x" "$y")
    printf '  %-9s after %-8s %8.0f vs %8.0f  ratio %.2f (%s)\n' "$size" "$moment" "$x" "$y" "$r" "$(verdict "$r" 1.15)"
  done
done

echo "latency: $latency_events table switches, key press reaching the server to the repaint (ms)"
fresh
read -r -a lat < <(watch --latency "$latency_events" "${a[@]}" | sed -n 's/^latency //p')
printf '%s\n' "${lat[@]}" | sort -g | awk '
  $1 < 0 {missed++; next}
  {v[++n]=$1}
  END {
    p95 = v[int(0.95 * n + 0.999999)]; p50 = (n % 2) ? v[(n+1)/2] : (v[n/2] + v[n/2+1]) / 2
    printf "  %d repaints: median %.2f, 95th percentile %.2f, max %.2f (reported against 16 ms: %s)", n, p50, p95, v[n], (p95 <= 16 ? "within" : "OVER")
    if (missed) printf "; %d presses drew nothing within a second", missed
    printf "\n"
  }'
