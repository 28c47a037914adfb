#!/usr/bin/env bash
# Fails when a tracked C++ file differs from the tree's .clang-format layout.
# `bash scripts/check-format.sh --fix` rewrites them in place instead.
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -d '' files < <(git ls-files -z '*.cpp' '*.h')
if [ "${1:-}" = "--fix" ]; then
  clang-format -i --style=file "${files[@]}"
  exit 0
fi
if ! out=$(clang-format --dry-run --Werror --style=file "${files[@]}" 2>&1); then
  printf '%s\n' "$out" | grep -E '^[^ ].*: (error|warning):' | cut -d: -f1 | sort -u | sed 's/^/unformatted: /'
  echo "Format check failed: run 'bash scripts/check-format.sh --fix'." >&2
  exit 1
fi
