#!/usr/bin/env bash
# The game boots headless, logs the three start-up lines in order and exits 0.
set -euo pipefail
exe="$1"
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
out=$("$exe" --headless --frames 120 --data-dir "$data" 2>&1)
status=$?
[ "$status" -eq 0 ] || { echo "exit status $status"; echo "$out"; exit 1; }
lines=$(printf '%s\n' "$out" | grep -n -E '\[Startup\] (InitializeEarly: [0-9]+\.[0-9]{3}$|InitializeLate: [0-9]+\.[0-9]{3} \[sync: True\]$|Preloading: [0-9]+\.[0-9]{3}$)' | cut -d: -f1 | tr '\n' ' ')
early=$(printf '%s\n' "$out" | grep -n 'InitializeEarly' | head -1 | cut -d: -f1)
late=$(printf '%s\n' "$out" | grep -n 'InitializeLate' | head -1 | cut -d: -f1)
pre=$(printf '%s\n' "$out" | grep -n 'Preloading' | head -1 | cut -d: -f1)
if [ "$(echo $lines | wc -w)" -ne 3 ] || ! [ "$early" -lt "$late" ] || ! [ "$late" -lt "$pre" ]; then
  echo "start-up lines missing or out of order:"; echo "$out"; exit 1
fi
"$exe" --frames abc >/dev/null 2>&1 && { echo "bad flag accepted"; exit 1; }
"$exe" --safe-area 0,100,1080 >/dev/null 2>&1 && { echo "short safe area accepted"; exit 1; }
"$exe" --help | grep -q -- '--data-dir' || { echo "--help lacks --data-dir"; exit 1; }
echo "headless start-up ok"
