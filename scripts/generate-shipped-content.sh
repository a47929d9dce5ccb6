#!/usr/bin/env bash
# Regenerates core/src/catalogues/generated/shipped_documents.cpp (content documents and country catalogues).
# Run it after editing core/content/*.json or when Debian's iso-codes change; the build never runs it.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
out="$root/build/tools"
mkdir -p "$out"
g++ -std=c++20 -O1 -Wall -Wextra "$root/core/tools/generate_shipped_content.cpp" \
  $(pkg-config --cflags --libs icu-i18n icu-uc) -o "$out/generate_shipped_content"
"$out/generate_shipped_content" "$root" "$@"
