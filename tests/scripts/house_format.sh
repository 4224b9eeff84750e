#!/usr/bin/env bash
# Every C++ file of the tree is in the house format (.clang-format): the
# formatter finds nothing to change. Tables laid out by hand stand between
# "clang-format off" and "clang-format on".
#
# The house format is clang-format 14's reading of .clang-format: another
# major version lays out some lines differently, so the check runs with 14
# (clang-format-14, or a clang-format that is 14) and fails with any other.
set -euo pipefail
cd "$(dirname "$0")/../.."
REQUIRED=14
FORMAT=
for candidate in "clang-format-$REQUIRED" clang-format; do
  if command -v "$candidate" >/dev/null &&
     "$candidate" --version | grep -Eq "clang-format version $REQUIRED\\."; then
    FORMAT=$candidate
    break
  fi
done
if [ -z "$FORMAT" ]; then
  found=$(clang-format --version 2>/dev/null || echo "ninguno")
  echo "house_format necesita clang-format $REQUIRED (hallado: $found); scripts/install-deps.sh lo instala" >&2
  exit 1
fi
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  git ls-files -z '*.cpp' '*.h'
else
  find . -path ./build -prune -o \( -name '*.cpp' -o -name '*.h' \) -print0
fi | xargs -0 -n 50 -P "$(nproc)" "$FORMAT" --dry-run --Werror
