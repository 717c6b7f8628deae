#!/usr/bin/env bash
# Sets up, builds and starts the game in a window. Extra arguments go to the game.
#   play.sh --web [--lan] [--port N]   builds the browser build and serves it instead:
#   on http://127.0.0.1:8080/, or with --lan on every address of this machine, so a phone on
#   the same network can open it.
set -euo pipefail
cd "$(dirname "$0")/.."

play_web() {
  local host=127.0.0.1 port=8080
  while [[ $# -gt 0 ]]; do
    case "$1" in
      --lan) host=0.0.0.0 ;;
      --port) port="$2"; shift ;;
      *) echo "play.sh --web: unknown option $1 (use --lan, --port N)" >&2; exit 2 ;;
    esac
    shift
  done
  bash scripts/build.sh web
  echo "Pizza Rider is served on http://127.0.0.1:$port/ (Ctrl+C stops it)"
  if [[ "$host" == 0.0.0.0 ]]; then
    local address
    for address in $(hostname -I 2>/dev/null); do
      [[ "$address" == *:* ]] || echo "On a phone on the same network, open http://$address:$port/"
    done
  fi
  exec python3 scripts/web-serve.py build/web/site "$host" "$port"
}

if [[ "${1:-}" == --web ]]; then
  shift
  play_web "$@"
fi

bash scripts/setup.sh
bash scripts/build.sh release
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" && " $* " != *" --headless "* ]]; then
  echo "No display found: the windowed game needs one."
  echo "Run it without a window instead:  ./build/release/pizza-rider --headless --seconds 60"
  exit 1
fi
exec ./build/release/pizza-rider "$@"
