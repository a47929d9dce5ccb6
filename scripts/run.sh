#!/usr/bin/env bash
# Starts the main program from a release tree; until there is one, says what was built.
set -euo pipefail
tree=${1:-build/release}
if [ -x "$tree/bin/kelvane" ]; then
  exec "$tree/bin/kelvane"
fi
echo "the graphical program is not built yet; the build holds:"
find "$tree/bin" "$tree/lib" -maxdepth 1 -type f \( -perm -u+x -o -name '*.so' \) 2>/dev/null | sort
