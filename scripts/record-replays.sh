#!/usr/bin/env bash
# Records the replays the tests play again, after a change that plays them otherwise on purpose
# (the game's code, its content or its random draws). Usage: ./scripts/record-replays.sh [BUILD_DIR]
# (default build/release, built beforehand). Review the new files and commit them with the change.
set -euo pipefail
cd "$(dirname "$0")/.."
game="${1:-build/release}/nebula-wardens"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# A won boss battle: a run at its last star with a strong ship, flown by the bot.
"$game" --headless --save-dir "$work/boss" --script tests/replays/boss_win_setup.scn
"$game" --headless --scene battle_warden_lair --bot --seed 1 --save-dir "$work/boss" \
  --record tests/replays/boss_win.replay

# A whole easy frontier run, won at the boss: the run pilot plays it through the screens with the
# easy campaign's fleet.
"$game" --headless --save-dir "$work/run" --make-fleet easy_campaign
"$game" --headless --run-pilot --seed 1 --difficulty easy --save-dir "$work/run" \
  --record tests/replays/frontier_run.replay
