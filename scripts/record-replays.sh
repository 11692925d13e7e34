#!/usr/bin/env bash
# Records the replays the tests play again, after a change that plays them otherwise on purpose
# (the game's code, its content or its random draws). Usage: ./scripts/record-replays.sh [BUILD_DIR]
# (default build/release, built beforehand). Review the new files and commit them with the change.
set -euo pipefail
cd "$(dirname "$0")/.."
game="${1:-build/release}/nebula-wardens"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# Runs a recording (the command with --record added), prints its summary and keeps the replay
# as tests/replays/NAME.replay when the summary holds WANT; otherwise says WHY and stops.
record() {
  local name="$1" want="$2" why="$3"
  shift 3
  local out
  out="$("$@" --record "$work/$name.replay" --log-level warning)" || true
  echo "$out"
  if ! grep -q "$want" <<<"$out"; then
    echo "record-replays: $why" >&2
    exit 1
  fi
  cp "$work/$name.replay" "tests/replays/$name.replay"
}

# A won boss battle: a run at its last star with a strong ship, flown by the bot.
"$game" --headless --save-dir "$work/boss" --script tests/replays/boss_win_setup.scn >/dev/null
record boss_win "battle: outcome=win " \
  "the bot lost the boss battle; the setup in tests/replays/boss_win_setup.scn needs a stronger ship" \
  "$game" --headless --scene battle_warden_lair --bot --seed 1 --save-dir "$work/boss"

# A whole easy frontier run, won at the boss: the run pilot plays it through the screens with the
# easy campaign's fleet.
"$game" --headless --save-dir "$work/run" --make-fleet easy_campaign >/dev/null
seed="${NW_RUN_SEED:-1}"
record frontier_run "runpilot: result=won " \
  "the pilot did not win the run with seed $seed; try another (NW_RUN_SEED=N)" \
  "$game" --headless --run-pilot --seed "$seed" --difficulty easy --save-dir "$work/run"
