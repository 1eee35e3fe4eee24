#!/usr/bin/env bash
# The desktop search provider as the desktops call it, over a session bus of its own on a virtual X
# server, the bus starting it from a service file as an installed one does:
#  - cold start: the first GetInitialResultSet, from the call to its answer, the bus starting the
#    provider and the names index built on the way, then the first metas, whose pictures load the
#    fonts; medians of COLD_ROUNDS starts (default 5);
#  - warm: the median of WARM_CALLS further calls (default 200) for a word, and for a query of the
#    most results (goal: at most 16 ms, never asserted);
#  - the metas of a list's worth of results (each with its drawn picture), warm, median of
#    WARM_CALLS / 4 calls;
#  - memory: the provider's resident size after them.
# Usage: provider_bench.sh [BIN_DIR]   (default build-bench/bin)
set -euo pipefail
bin=$(realpath "${1:-build-bench/bin}")
cold_rounds=${COLD_ROUNDS:-5}
warm_calls=${WARM_CALLS:-200}
source=$(cd "$(dirname "$0")/.." && pwd)
call_py="$source/tests/e2e/provider_call.py"

if [ -z "${PROVIDER_BENCH_INSIDE:-}" ]; then
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  mkdir -p "$work/program" "$work/data/dbus-1/services"
  mkdir -m 700 "$work/runtime"
  cp "$bin/glyphwell" "$work/program/"
  cmake -DGLYPHWELL_SERVICE_LAYOUT=folder -DCMAKE_INSTALL_PREFIX="$work/program" \
    -DGLYPHWELL_SERVICE_IN="$source/resources/provider/org.example.glyphwell.SearchProvider.service.in" \
    -DGLYPHWELL_SERVICE_OUT="$work/data/dbus-1/services/org.example.glyphwell.SearchProvider.service" \
    -P "$source/cmake/ProviderService.cmake"
  PROVIDER_BENCH_INSIDE=1 XDG_DATA_HOME="$work/data" XDG_RUNTIME_DIR="$work/runtime" \
    xvfb-run -a -s "-screen 0 1280x800x24" dbus-run-session -- "$0" "$@" 2> >(grep -v "^dbus-daemon\[" >&2)
  exit
fi

provider_pid() {
  gdbus call --session --dest org.freedesktop.DBus --object-path /org/freedesktop/DBus \
    --method org.freedesktop.DBus.GetConnectionUnixProcessID org.example.glyphwell.SearchProvider 2>/dev/null |
    sed -n 's/^(uint32 \([0-9]*\),)$/\1/p' || true
}
median() { printf '%s\n' "$@" | sort -g | awk '{v[NR]=$1} END {if (NR%2) print v[(NR+1)/2]; else print (v[NR/2]+v[NR/2+1])/2}'; }
stop_provider() {
  local pid
  pid=$(provider_pid)
  [ -z "$pid" ] && return
  kill "$pid"
  while kill -0 "$pid" 2>/dev/null; do sleep 0.02; done
}

cold=()
coldMetas=()
for _ in $(seq "$cold_rounds"); do
  stop_provider
  read -r first _ < <(/usr/bin/python3 "$call_py" time 0 snowman)
  read -r _ firstMetas < <(/usr/bin/python3 "$call_py" metas 1 snowman)
  cold+=("$first")
  coldMetas+=("$firstMetas")
done
read -r _ word < <(/usr/bin/python3 "$call_py" time "$warm_calls" snowman)
read -r _ most < <(/usr/bin/python3 "$call_py" time "$warm_calls" letter)
read -r count metas < <(/usr/bin/python3 "$call_py" metas $((warm_calls / 4)) letter)
rss=$(awk '/^VmRSS/ {print $2}' "/proc/$(provider_pid)/status")
stop_provider

printf 'search provider, over the session bus\n'
printf '  cold start (bus activation to first answer, %d starts)  median %.1f ms (%s)\n' \
  "$cold_rounds" "$(median "${cold[@]}")" "${cold[*]}"
printf '  then the first GetResultMetas (its fonts loaded on the way)  median %.1f ms\n' "$(median "${coldMetas[@]}")"
printf '  GetInitialResultSet "snowman", warm (%d calls)  median %.2f ms (goal: at most 16)\n' "$warm_calls" "$word"
printf '  GetInitialResultSet "letter", warm (%d calls)   median %.2f ms (goal: at most 16)\n' "$warm_calls" "$most"
printf '  GetResultMetas for the %d results of "letter", warm  median %.2f ms\n' "$count" "$metas"
printf '  resident memory after them  %.1f MB\n' "$(awk -v k="$rss" 'BEGIN {print k / 1024}')"
