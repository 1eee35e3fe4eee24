# Shared by the end-to-end scripts: sourced, never run.

# The first visible window whose title matches the pattern, waiting up to SECONDS (default 30).
# Polls instead of `xdotool search --sync`, which stops with an X error when some other window
# goes away while it looks (a closing splash or dialog).
wait_for_window() {
  local pattern=$1 tries=$(( ${2:-30} * 10 )) id
  for ((i = 0; i < tries; i++)); do
    id=$(xdotool search --onlyvisible --name "$pattern" 2>/dev/null | head -n 1 || true)
    if [ -n "$id" ]; then
      echo "$id"
      return 0
    fi
    sleep 0.1
  done
  return 1
}

# Qt wants a private runtime folder; a session under xvfb-run has none.
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  export XDG_RUNTIME_DIR="/tmp/glyphwell-e2e-runtime-$(id -u)"
  mkdir -p -m 700 "$XDG_RUNTIME_DIR"
fi
