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
cmake --preset "$preset"
cmake --build --preset "$preset" -j "$jobs"
ctest --preset "$preset" -j "$jobs"
