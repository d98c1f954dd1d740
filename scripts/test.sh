#!/usr/bin/env bash
# Installs what the project needs, builds every target and runs every test.
#   scripts/test.sh            debug build, all tests
#   PRESET=sanitize scripts/test.sh   the same under ASan+UBSan
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
preset="${PRESET:-debug}"
bash scripts/install-deps.sh
jobs="$(nproc)"
# At most one compiler job per 2.5 GiB of memory: sanitizer builds of the larger tests need that much.
mem_kib="$(awk '/MemTotal/ {print $2}' /proc/meminfo)"
build_jobs=$((mem_kib * 2 / (5 * 1024 * 1024)))
if ((build_jobs < 1)); then build_jobs=1; fi
if ((build_jobs > jobs)); then build_jobs="$jobs"; fi
cmake --preset "$preset"
cmake --build --preset "$preset" -j "$build_jobs"
ctest --preset "$preset" -j "$jobs"
