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

# New inputs go to a working corpus in the build tree; the seeds in the repository stay untouched. The
# targets run side by side (each is single-threaded), at most one per GiB of memory: each peaks at about
# half a GiB (its final stats print peak_rss_mb), and -rss_limit_mb stops one that runs away.
mem_kib="$(awk '/MemTotal/ {print $2}' /proc/meminfo)"
parallel=$((mem_kib / (1024 * 1024)))
if ((parallel < 1)); then parallel=1; fi
mkdir -p "$build/crashes"

fuzz_one() {
  local name="$1" corpus="$build/corpus/$1" log="$build/crashes/$1.log"
  mkdir -p "$corpus"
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
    return 1
  fi
  echo "fuzz: $name ran $seconds s:" \
    "$(grep -E '^stat::(number_of_executed_units|peak_rss_mb)' "$log" | tr -s ' ' | tr '\n' ' ')"
}

failed=0
running=0
for name in "${targets[@]}"; do
  fuzz_one "$name" &
  running=$((running + 1))
  if ((running >= parallel)); then
    wait -n || failed=1
    running=$((running - 1))
  fi
done
while ((running > 0)); do
  wait -n || failed=1
  running=$((running - 1))
done
exit "$failed"
