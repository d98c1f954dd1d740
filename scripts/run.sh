#!/usr/bin/env bash
# Installs what the project needs, builds the game and starts it with the sample content.
# Extra arguments go to the game (for example --headless --frames 300).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
bash scripts/install-deps.sh
cmake --preset release -DBRIM_BUILD_TESTS=OFF -DBRIM_BUILD_BENCH=OFF
cmake --build --preset release -j "$(nproc)" --target brim content
exec build/release/app/brim --content "$root/build/release/content" "$@"
