#!/usr/bin/env bash
# Starts the graphical program from a release tree with the given arguments. Without a display (neither DISPLAY
# nor WAYLAND_DISPLAY) it says so and starts the terminal telephone instead, which prints its usage when given
# nothing; standard input stays the terminal, so its keys reach it.
set -euo pipefail
tree=${1:-build/release}
shift || true
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  exec "$tree/bin/kelvane" "$@"
fi
echo "There is no display to show the phone's window on (neither DISPLAY nor WAYLAND_DISPLAY is set); starting the terminal telephone." >&2
if [ $# -eq 0 ]; then
  exec "$tree/bin/kelvane-cli" --help
fi
exec "$tree/bin/kelvane-cli" "$@"
