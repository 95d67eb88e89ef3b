#!/usr/bin/env bash
# Fails, naming the files, when a C++ file git tracks is not as the repository's
# .clang-format and the pinned clang-format (Debian's clang-format-14) write it.
# Format with: clang-format-14 -i <files>
set -euo pipefail
cd "$(dirname "$0")/.."
formatter=clang-format-14
command -v "$formatter" >/dev/null || { echo "$formatter is missing: run scripts/install-deps.sh" >&2; exit 1; }
mapfile -t files < <(git ls-files -- '*.h' '*.cpp')
# One run over every file; each place that differs is reported as "<file>:<line>:<column>: error: ...".
report=$("$formatter" --dry-run --Werror "${files[@]}" 2>&1 >/dev/null) && exit 0
echo "Not formatted by $formatter (run: $formatter -i <file>):" >&2
grep -oE '^[^:]+:[0-9]+:[0-9]+: error' <<<"$report" | cut -d: -f1 | sort -u | sed 's/^/  /' >&2
exit 1
