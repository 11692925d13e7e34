#!/usr/bin/env bash
# Builds the libFuzzer targets (clang, AddressSanitizer + UBSan) and runs each for a bounded time.
# Usage: ./scripts/fuzz.sh [SECONDS]   (seconds per target, default 60)
# Seeds come from tests/fuzz/corpus/<target>/; new inputs go to a scratch folder, never the repo.
# A crash leaves its input in build/fuzz/findings/<target>/ and fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
jobs="${NW_JOBS:-4}"

./scripts/install-deps.sh
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$jobs"

scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
passed=0
failed=0
for src in tests/fuzz/*.cpp; do
  name="$(basename "$src" .cpp)"
  bin="build/fuzz/$name"
  seeds="tests/fuzz/corpus/$name"
  findings="build/fuzz/findings/$name"
  mkdir -p "$scratch/$name" "$findings" "$seeds"
  echo "fuzz: $name for ${seconds}s"
  if "$bin" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=8192 \
      -print_final_stats=1 -artifact_prefix="$findings/" "$scratch/$name" "$seeds"; then
    passed=$((passed + 1))
  else
    echo "fuzz: $name FAILED; inputs in $findings/" >&2
    failed=$((failed + 1))
  fi
done
echo "fuzz: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
