#!/usr/bin/env bash
# Installs what is missing, checks the formatting, then builds and runs the
# whole suite under the default preset and under the sanitizers.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
echo "== format"
bash scripts/check-format.sh

# The local cloud table store the cloud layer's tests start (kept in a cache outside the tree).
bash scripts/install-dynamodb-local.sh
jobs=$(nproc)
for preset in default asan; do
  echo "== preset $preset"
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
  ctest --preset "$preset" -j "$jobs"
done
# The optimised build is what players run; make sure it builds warning-free too.
echo "== preset release (build only)"
cmake --preset release >/dev/null
cmake --build --preset release -j "$jobs"
