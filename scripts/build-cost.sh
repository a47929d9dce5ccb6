#!/usr/bin/env bash
# What a clean build of the test tree costs: clones the repository afresh, builds the tree `make test` builds on
# the given number of cores with the compiler cache off, and prints the wall time, the sum of the steps' own
# times from .ninja_log (what the build costs whatever the machine's load), and the twenty costliest steps.
#
#   scripts/build-cost.sh <jobs> [<cmake configure flags>...]     (`make build-cost JOBS=2` passes make test's)
#
# BUILD_COST_REVISION   what to clone (a commit, a branch; HEAD unless given)
# BUILD_COST_DIR        where the clone goes (a fresh folder under ${TMPDIR:-/tmp} unless given; removed after)
# BUILD_COST_TESTS=1    also run every test as `make test` does (TEST_JOBS at once, as many as the jobs unless
#                       given) and print how long that took
# BUILD_COST_CACHE=1    build with the compiler cache on (CCACHE_DIR, as `make test` keeps it): a fresh clone on a
#                       machine that has built before
# BUILD_COST_CHANGE=1   then change one source of the core library, rebuild and rerun the core's tests, and print
#                       how long that took (a developer's round trip)
# BUILD_COST_KEEP=1     keep the clone and its tree
set -euo pipefail

if [[ $# -lt 1 || ! $1 =~ ^[0-9]+$ || $1 -lt 1 ]]; then
  echo "usage: $0 <jobs> [<cmake configure flags>...]" >&2
  exit 2
fi
jobs=$1
test_jobs=${TEST_JOBS:-$jobs}
shift
flags=("$@")
if [[ ${#flags[@]} -eq 0 ]]; then
  flags=(-G Ninja -DCMAKE_BUILD_TYPE=Debug -DKELVANE_SANITIZE=ON "-DCMAKE_CXX_FLAGS_DEBUG=-O0 -g1")
fi

source_dir=$(git -C "$(dirname "$0")" rev-parse --show-toplevel)
revision=${BUILD_COST_REVISION:-HEAD}
if [[ -n ${BUILD_COST_DIR:-} ]]; then
  clone=$BUILD_COST_DIR
  if [[ -e $clone ]]; then
    echo "build-cost: $clone already exists; name a folder that does not" >&2
    exit 2
  fi
else
  clone=$(mktemp -d "${TMPDIR:-/tmp}/kelvane-build-cost.XXXXXX")
  rmdir "$clone"
fi
if [[ ${BUILD_COST_KEEP:-0} != 1 ]]; then
  trap 'rm -rf "$clone"' EXIT
fi

git clone -q --no-hardlinks "$source_dir" "$clone"
git -C "$clone" checkout -q --detach "$(git -C "$source_dir" rev-parse "$revision")"
tree=$clone/build/test

export QT_RCC_SOURCE_DATE_OVERRIDE=1
if [[ ${BUILD_COST_CACHE:-0} == 1 ]]; then
  # The clone's paths hashed relative to it, so that it finds what the working tree's builds cached.
  export CCACHE_BASEDIR=$clone CCACHE_NOHASHDIR=1 CCACHE_SLOPPINESS=pch_defines,time_macros
  export CCACHE_IGNOREOPTIONS="-fmacro-prefix-map=*" CCACHE_INODECACHE=true
  # This build's own counters, apart from the cache's running totals.
  export CCACHE_STATSLOG=$clone/ccache-stats.log
  cache="compiler cache on"
else
  # Nothing cached: every step is compiled as on a new machine.
  export CCACHE_DISABLE=1
  cache="compiler cache off"
fi

echo "build-cost: $(git -C "$clone" log -1 --format='%h %s' | cut -c1-100)"
echo "build-cost: $jobs jobs, $(nproc) cores, $cache, load average $(cut -d' ' -f1-3 /proc/loadavg) at the start"
start=$(date +%s)
cmake -S "$clone" -B "$tree" "${flags[@]}" >"$clone/configure.log" 2>&1 \
  || { cat "$clone/configure.log" >&2; exit 1; }
configured=$(date +%s)
# A step that fails does not stop the others, so the figures still cover the whole tree; it is named below.
build_status=0
cmake --build "$tree" -j "$jobs" -- -k 0 >"$clone/build.log" 2>&1 || build_status=$?
built=$(date +%s)

minutes() { printf '%dm%02ds' $(($1 / 60)) $(($1 % 60)); }
echo "configure        $(minutes $((configured - start)))"
echo "build, wall      $(minutes $((built - configured)))   ($(grep -c '^\[' "$clone/build.log" || true) steps)"
echo "load average     $(cut -d' ' -f1-3 /proc/loadavg) at the end"
if [[ ${BUILD_COST_CACHE:-0} == 1 && -f $clone/ccache-stats.log ]]; then
  # Served against compiled: a clone in another folder should find nearly every compilation cached.
  ccache --show-log-stats | grep -E '^ *(Hits|Misses|Uncacheable calls):' | sed 's/^ */compiler cache   /'
fi
# .ninja_log (v5): start and end in ms, mtime, output, command hash; a step with several outputs is one line each.
awk -F'\t' '!/^#/ && !seen[$1 FS $2 FS $5]++ { sum += $2 - $1; n++ }
            END { printf "build, step sum  %dm%02ds   (%d steps; wall × jobs would be the sum on an idle machine)\n",
                  int(sum / 60000), int(sum / 1000) % 60, n }' "$tree/.ninja_log"
echo "the twenty costliest steps (seconds):"
# sed reads to the end: head would close the pipe early and pipefail would end the script before the tests.
awk -F'\t' '!/^#/ && !seen[$1 FS $2 FS $5]++ { printf "%8.1f  %s\n", ($2 - $1) / 1000, $4 }' "$tree/.ninja_log" \
  | sort -rn | sed -n '1,20p'

if [[ $build_status -ne 0 ]]; then
  echo "build-cost: the build failed; the failed steps:" >&2
  grep '^FAILED: ' "$clone/build.log" >&2 || tail -50 "$clone/build.log" >&2
fi

if [[ ${BUILD_COST_CHANGE:-0} == 1 && $build_status -eq 0 ]]; then
  changed=$(git -C "$clone" ls-files 'core/src/*.cpp' | sed -n 1p)
  # Code, not a comment: the compiler cache would find a comment-only change already compiled.
  printf '\n[[maybe_unused]] static int buildCostChange%s() { return %s; }\n' "$(date +%s)" "$$" >>"$clone/$changed"
  changed_from=$(date +%s)
  cmake --build "$tree" -j "$jobs" >"$clone/change.log" 2>&1 || { tail -50 "$clone/change.log" >&2; exit 1; }
  rebuilt=$(date +%s)
  status=0
  (cd "$tree" && ctest -j "$jobs" --timeout 300 -R '^core\.' >"$clone/change-test.log" 2>&1) || status=$?
  retested=$(date +%s)
  echo "one core source changed ($changed): rebuilt in $(minutes $((rebuilt - changed_from)))" \
       "($(grep -c '^\[' "$clone/change.log" || true) steps), the core's tests in $(minutes $((retested - rebuilt)))" \
       "($(grep -E 'tests passed|tests failed' "$clone/change-test.log"))"
  [[ $status -eq 0 ]] || { grep -A100 'The following tests FAILED' "$clone/change-test.log" >&2; exit "$status"; }
fi

if [[ ${BUILD_COST_TESTS:-0} == 1 ]]; then
  tested_from=$(date +%s)
  status=0
  (cd "$tree" && ctest --output-on-failure -j "$test_jobs" --timeout 300 >"$clone/test.log" 2>&1) || status=$?
  tested=$(date +%s)
  echo "tests, wall      $(minutes $((tested - tested_from)))   ($test_jobs at once; $(grep -E 'tests passed|tests failed' "$clone/test.log"))"
  [[ $status -eq 0 ]] || { grep -A100 'The following tests FAILED' "$clone/test.log" >&2; exit "$status"; }
fi
if [[ ${BUILD_COST_KEEP:-0} == 1 ]]; then
  echo "build-cost: the clone is kept in $clone"
fi
exit "$build_status"
