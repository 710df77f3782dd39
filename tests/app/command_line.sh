#!/usr/bin/env bash
# Flags and folders the game can't run with end it at once with a clear message and a non-zero exit.
set -uo pipefail
exe="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

# expect STATUS TEXT ARGS...: the run exits with STATUS and its output holds TEXT.
expect() {
  local want="$1" text="$2"
  shift 2
  local out status
  out=$(timeout 60 "$exe" --headless --frames 30 --data-dir "$work/data" "$@" 2>&1)
  status=$?
  [ "$status" -eq "$want" ] || fail "$* exited $status, expected $want: $out"
  printf '%s\n' "$out" | grep -qF -- "$text" || fail "$* did not say '$text': $out"
}

expect 2 "--data-dir needs a folder" --data-dir ""
expect 2 "--fixed-dt needs seconds in [0.0001, 1]" --fixed-dt 1e-9
expect 2 "--fixed-dt needs seconds in [0.0001, 1]" --fixed-dt 0.00001

expect 1 "the assets folder '$work/nowhere' is missing" --assets-dir "$work/nowhere"

mkdir -p "$work/empty"
expect 1 "scenes/BuildList.json" --assets-dir "$work/empty"

mkdir -p "$work/partial/scenes"
echo '["StartUpScene", "Level1"]' > "$work/partial/scenes/BuildList.json"
echo '{"objects": []}' > "$work/partial/scenes/StartUpScene.json"
expect 1 "scenes/Level1.json" --assets-dir "$work/partial"

echo '{"objects": []}' > "$work/partial/scenes/Level1.json"
expect 1 "resources/LevelsConfig.asset.json" --assets-dir "$work/partial"

# The shipped folder passes, and the smallest frame time allowed still runs.
expect 0 "[Startup] Preloading" --fixed-dt 0.0001
echo "command line ok"
