#!/usr/bin/env bash
# Fails on an include that runs upwards: from a folder to one listed after it in
# scripts/include-layers.txt. The includes that do so today are listed in
# scripts/upward-includes.txt ("file -> included file"); a new one fails the check, and so does a
# listed one that is gone (take it off the list). Usage: scripts/check-includes.sh [repository root]
set -euo pipefail
root="${1:-$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)}"
cd "$root"
layers="scripts/include-layers.txt"
known="scripts/upward-includes.txt"

found="$(mktemp)"
trap 'rm -f "$found"' EXIT
mapfile -t folders < <(grep -v '^#' "$layers" | sed '/^$/d')
dirs=()
for folder in "${folders[@]}"; do
  [ -d "$folder" ] && dirs+=("$folder")
done
grep -rEn --include='*.h' --include='*.cpp' '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[^"]+"' "${dirs[@]}" |
  awk -v layers="$(printf '%s\n' "${folders[@]}")" '
    BEGIN {
      n = split(layers, names, "\n")
      for (i = 1; i <= n; i++) rank[names[i]] = i
    }
    # The layer of a path: its longest listed prefix.
    function layer(path,    best, name) {
      best = ""
      for (name in rank)
        if (index(path, name "/") == 1 && length(name) > length(best)) best = name
      return best
    }
    {
      file = $0; sub(/:.*/, "", file)
      included = $0; sub(/^[^"]*"/, "", included); sub(/".*/, "", included)
      from = layer(file); to = layer(included)
      if (from != "" && to != "" && rank[to] > rank[from]) print file " -> " included
    }' | sort -u > "$found"

status=0
if [ -f "$known" ]; then
  listed="$({ grep -v '^#' "$known" || true; } | sed '/^$/d' | sort -u)"
else
  listed=""
fi
new="$(comm -23 "$found" <(printf '%s\n' "$listed" | sed '/^$/d'))"
gone="$(comm -13 "$found" <(printf '%s\n' "$listed" | sed '/^$/d'))"
if [ -n "$new" ]; then
  echo "Includes that run upwards (from a folder to one listed after it in $layers):" >&2
  printf '%s\n' "$new" >&2
  status=1
fi
if [ -n "$gone" ]; then
  echo "Listed in $known but no longer there (take them off the list):" >&2
  printf '%s\n' "$gone" >&2
  status=1
fi
[ "$status" -eq 0 ] && echo "Includes run downwards: $(wc -l < "$found") known upward includes left."
exit "$status"
