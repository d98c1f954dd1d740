#!/usr/bin/env bash
# Installs what the project needs, builds every target and runs every test.
#   scripts/test.sh                 every test under ASan+UBSan (-O1), with the fuzz targets
#   PRESET=debug scripts/test.sh    the same tests in a plain debug build (also: release)
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
preset="${PRESET:-sanitize}"
bash scripts/install-deps.sh
jobs="$(nproc)"
# At most one compiler job per 1.5 GiB of memory (the largest test sources under the sanitizers need
# about that much).
mem_kib="$(awk '/MemTotal/ {print $2}' /proc/meminfo)"
build_jobs=$((mem_kib * 2 / (3 * 1024 * 1024)))
if ((build_jobs < 1)); then build_jobs=1; fi
if ((build_jobs > jobs)); then build_jobs="$jobs"; fi
cmake --preset "$preset" -DBRIM_BUILD_TESTS=ON
cmake --build --preset "$preset" -j "$build_jobs"
# No test may write under HOME: the suite runs with HOME at an empty folder (and the XDG folders unset,
# so that their defaults lie below it), which must still be empty afterwards.
home="$(mktemp -d)"
trap 'rm -rf "$home"' EXIT
status=0
env -u XDG_DATA_HOME -u XDG_CONFIG_HOME -u XDG_CACHE_HOME -u XDG_STATE_HOME HOME="$home" \
  ctest --preset "$preset" -j "$jobs" || status=$?
if [ -n "$(find "$home" -mindepth 1 -print -quit)" ]; then
  echo "Tests wrote under HOME:" >&2
  find "$home" -mindepth 1 >&2
  status=1
fi
exit "$status"
