#!/usr/bin/env bash
# One command from a fresh Debian machine to the game: install packages, build, run.
# Extra arguments go to the game, e.g. ./scripts/play.sh --scene showcase
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
./scripts/build.sh release
exec ./build/release/nebula-wardens "$@"
