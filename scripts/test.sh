#!/usr/bin/env bash
# One command from a fresh Debian machine to a passing test run: install packages, build, test.
# Usage: ./scripts/test.sh [release|debug|asan]   (default release; benchmarks are excluded)
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${1:-release}"
./scripts/install-deps.sh
./scripts/build.sh "$preset"
jobs="${NW_JOBS:-$(nproc)}"
ctest --preset "$preset" -j "$jobs"
