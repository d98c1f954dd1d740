#!/usr/bin/env bash
# Runs every fuzz target of the test build (scripts/test.sh builds them) for a while each.
# Usage: scripts/fuzz.sh [seconds per target]   (default 30)
set -euo pipefail

seconds="${1:-30}"
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$root/build/sanitize"

cd "$root"
cmake --preset sanitize >/dev/null
targets=()
for seeds in "$root"/fuzz/corpus/*/; do
  targets+=("$(basename "$seeds")")
done
cmake --build "$build" --target "${targets[@]/%/_fuzz}"

# New inputs go to a working corpus in the build tree; the seeds in the repository stay untouched.
for name in "${targets[@]}"; do
  corpus="$build/corpus/$name"
  mkdir -p "$corpus" "$build/crashes"
  echo "fuzz: $name for $seconds s"
  log="$build/crashes/${name}.log"
  if ! "$build/fuzz/${name}_fuzz" \
    -max_total_time="$seconds" \
    -max_len=262144 \
    -timeout=10 \
    -rss_limit_mb=2048 \
    -print_final_stats=1 \
    -artifact_prefix="$build/crashes/${name}-" \
    "$corpus" "$root/fuzz/corpus/$name" >"$log" 2>&1; then
    tail -n 60 "$log"
    echo "fuzz: $name failed (log: $log)"
    exit 1
  fi
  grep -E '^stat::(number_of_executed_units|peak_rss_mb)' "$log" || true
done
