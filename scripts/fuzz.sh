#!/usr/bin/env bash
# Builds the "fuzz" preset (clang, libFuzzer, ASan, UBSan) and runs the wire reader fuzz target.
# Usage: scripts/fuzz.sh [seconds]   (default 30)
set -euo pipefail

seconds="${1:-30}"
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$root/build/fuzz"

cd "$root"
cmake --preset fuzz
cmake --build "$build" --target net_wire_fuzz

# New inputs go to a working corpus in the build tree; the seeds in the repository stay untouched.
corpus="$build/corpus/net_wire"
mkdir -p "$corpus" "$build/crashes"
"$build/fuzz/net_wire_fuzz" \
  -max_total_time="$seconds" \
  -max_len=65536 \
  -timeout=10 \
  -rss_limit_mb=2048 \
  -print_final_stats=1 \
  -artifact_prefix="$build/crashes/" \
  "$corpus" "$root/fuzz/corpus/net_wire"
