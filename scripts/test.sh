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
ctest --preset "$preset" -j "$jobs"
