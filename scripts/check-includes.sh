#!/usr/bin/env bash
# Fails on an include that runs upwards: from a folder to one listed after it in
# scripts/include-layers.txt. Every source kind of the listed folders is read (headers, sources, inline
# and template parts, modules), and every include form: "…" (looked up beside the including file first,
# then from the repository root), <…> (from the repository root, when the file is the repository's own),
# paths with ./ and ../ (taken to the folder they land in), #include_next and __has_include. An include
# line the check cannot read fails too. The includes that run upwards today are listed in
# scripts/upward-includes.txt ("file -> included file"); a new one fails the check, and so does a listed
# one that is gone (take it off the list). Usage: scripts/check-includes.sh [repository root]
set -euo pipefail
export LC_ALL=C
root="${1:-$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)}"
cd "$root"
layers="scripts/include-layers.txt"
known="scripts/upward-includes.txt"
# The file names of C and C++ sources, headers and their inline or template parts.
kinds='.*\.(h|hh|hpp|hxx|h\+\+|H|inl|ipp|tpp|tcc|txx|inc|c|cc|cpp|cxx|c\+\+|C|cppm|ixx|mpp|m|mm)'

found="$(mktemp)"
files="$(mktemp)"
unread="$(mktemp)"
trap 'rm -f "$found" "$files" "$unread"' EXIT
mapfile -t folders < <(grep -v '^#' "$layers" | sed '/^$/d')
dirs=()
for folder in "${folders[@]}"; do
  [ -d "$folder" ] && dirs+=("$folder")
done
find "${dirs[@]}" -type f | sort -u > "$files"

grep -E -x "$kinds" "$files" | tr '\n' '\0' |
  { xargs -0 -r grep -HnE '^[[:space:]]*#[[:space:]]*(include|import)|__has_include' || [ $? -eq 123 ]; } |
  awk -v layers="$(printf '%s\n' "${folders[@]}")" -v unread="$unread" -v files="$files" '
    BEGIN {
      n = split(layers, names, "\n")
      for (i = 1; i <= n; i++) rank[names[i]] = i
      while ((getline line < files) > 0) exists[line] = 1
    }
    # The layer of a path: its longest listed prefix.
    function layer(path,    best, name) {
      best = ""
      for (name in rank)
        if (index(path, name "/") == 1 && length(name) > length(best)) best = name
      return best
    }
    # `path` with its "." and ".." parts taken away; "" when it leaves the repository.
    function normal(path,    parts, count, i, out, depth, stack) {
      count = split(path, parts, "/")
      depth = 0
      for (i = 1; i <= count; i++) {
        if (parts[i] == "" || parts[i] == ".") continue
        if (parts[i] == "..") {
          if (depth == 0) return ""
          depth--
          continue
        }
        stack[++depth] = parts[i]
      }
      out = ""
      for (i = 1; i <= depth; i++) out = out (i > 1 ? "/" : "") stack[i]
      return out
    }
    # Where the include of `name` (written with "…" when `quoted`) in `file` lands.
    function resolve(file, name, quoted,    folder, beside) {
      folder = file; sub(/\/[^\/]*$/, "", folder)
      if (name ~ /^\.\.?\//) return normal(folder "/" name)
      if (quoted) {
        beside = normal(folder "/" name)
        if (beside in exists) return beside
        return normal(name)
      }
      return (normal(name) in exists) ? normal(name) : ""
    }
    function check(file, target, written) {
      if (target == "") return
      from = layer(file); to = layer(target)
      if (from != "" && to != "" && rank[to] > rank[from]) print file " -> " target
    }
    {
      # "file:line:text"
      file = $0; sub(/:.*/, "", file)
      text = $0; sub(/^[^:]*:[^:]*:/, "", text)
      rest = text
      read = 0
      while (match(rest, /(include(_next)?|import|__has_include(_next)?)[[:space:]]*\(?[[:space:]]*("[^"]+"|<[^>]+>)/)) {
        form = substr(rest, RSTART, RLENGTH)
        rest = substr(rest, RSTART + RLENGTH)
        match(form, /("[^"]+"|<[^>]+>)$/)
        name = substr(form, RSTART + 1, RLENGTH - 2)
        check(file, resolve(file, name, substr(form, RSTART, 1) == "\""), name)
        read = 1
      }
      if (!read && text ~ /^[[:space:]]*#[[:space:]]*(include|import)/) print file ": " text > unread
    }' | sort -u > "$found"

status=0
if [ -s "$unread" ]; then
  echo "Include lines the check cannot read (write the included file's path out):" >&2
  cat "$unread" >&2
  status=1
fi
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
