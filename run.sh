#!/usr/bin/env bash
# Builds and starts the calendar. With no display, starts it on a virtual
# one, saves a screenshot and prints its path.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/common.sh

ensure_packages
build build -DCMAKE_BUILD_TYPE=RelWithDebInfo
app=build/app/vinterluge

if [ -n "${DISPLAY:-}" ]; then
    exec "$app"
fi

mkdir -p screenshots
shot=$PWD/screenshots/vinterluge-$(date +%Y%m%d-%H%M%S).png
tmp=$(mktemp -d)
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$tmp/display" 2>/dev/null &
xvfb=$!
trap 'kill "$app_pid" "$xvfb" 2>/dev/null || true; rm -rf "$tmp"' EXIT
for _ in $(seq 50); do [ -s "$tmp/display" ] && break; sleep 0.1; done
[ -s "$tmp/display" ] || die "Xvfb did not start"
export DISPLAY=:$(cat "$tmp/display")

"$app" &
app_pid=$!
xdotool search --sync --onlyvisible --name '^Vinterluge$' >/dev/null
sleep 1   # let the first frames paint and a few flakes fall
import -window root -crop 800x582+0+0 "$shot"
kill "$app_pid"
echo "Screenshot: $shot"
