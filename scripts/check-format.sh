#!/usr/bin/env bash
# Fails when a tracked C++ file does not follow .clang-format; prints the files to fix.
# Usage: ./scripts/check-format.sh        (fix with: git ls-files '*.h' '*.cpp' | xargs clang-format -i)
set -euo pipefail
cd "$(dirname "$0")/.."
command -v clang-format >/dev/null || { echo "check-format: clang-format is not installed" >&2; exit 1; }
bad=0
while IFS= read -r f; do
    if ! clang-format --dry-run --Werror "$f" >/dev/null 2>&1; then
        echo "not formatted: $f"
        bad=1
    fi
done < <(git ls-files '*.h' '*.cpp')
if [ "$bad" -ne 0 ]; then
    echo "check-format: run clang-format -i on the files above" >&2
    exit 1
fi
echo "check-format: every C++ file follows .clang-format"
