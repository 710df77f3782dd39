#!/usr/bin/env bash
# Under Xvfb: the renderer draws a test scene, and the game's --screenshot after 180 frames
# of 1/60 s (3 s: the start-up transition has uncovered the first level) gives a PNG of the
# window size that is not one flat colour (the cover alone is one colour).
# usage: screenshot_xvfb.sh BRIDGEWARDEN RENDER_DEMO PNG_CHECK
set -euo pipefail
exe="$1"; demo="$2"; check="$3"
command -v xvfb-run >/dev/null || { echo "xvfb-run missing (scripts/setup-deps installs it)"; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export LIBGL_ALWAYS_SOFTWARE=1
# GL drivers and D-Bus keep allocations to exit; leak checks belong to the unit tests.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
run() { xvfb-run -a -s "-screen 0 540x960x24" "$@"; }

run "$demo" "$work/demo.png" || { echo "render_demo failed"; exit 1; }
"$check" "$work/demo.png" 540 960

run "$exe" --frames 180 --fixed-dt 0.0166667 --screenshot "$work/out.png" --data-dir "$work/data" >"$work/log" 2>&1 \
  || { echo "bridgewarden failed:"; cat "$work/log"; exit 1; }
[ -s "$work/out.png" ] || { echo "no screenshot written:"; cat "$work/log"; exit 1; }
"$check" "$work/out.png" 540 960
"$exe" --headless --screenshot x.png >/dev/null 2>&1 && { echo "--screenshot accepted with --headless"; exit 1; }
echo "screenshot ok"
