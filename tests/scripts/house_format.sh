#!/usr/bin/env bash
# Every C++ file of the tree is in the house format (.clang-format): the
# formatter finds nothing to change. Tables laid out by hand stand between
# "clang-format off" and "clang-format on".
set -euo pipefail
cd "$(dirname "$0")/../.."
command -v clang-format >/dev/null || { echo "falta clang-format (scripts/install-deps.sh lo instala)" >&2; exit 1; }
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  git ls-files -z '*.cpp' '*.h'
else
  find . -path ./build -prune -o \( -name '*.cpp' -o -name '*.h' \) -print0
fi | xargs -0 -n 50 -P "$(nproc)" clang-format --dry-run --Werror
