#!/usr/bin/env bash
# Starts the program from a release tree with the given arguments. Until the graphical program ships its window
# (it ends at once without one), that is the terminal telephone, which prints its usage when given nothing;
# standard input stays the terminal, so its keys reach it.
set -euo pipefail
tree=${1:-build/release}
shift || true
if [ $# -eq 0 ]; then
  exec "$tree/bin/kelvane-cli" --help
fi
exec "$tree/bin/kelvane-cli" "$@"
