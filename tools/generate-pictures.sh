#!/bin/sh
# Draws the stored pictures into assets/ and the contact sheets into
# /tmp/vinterluge-preview (or $PREVIEW_DIR). The generator is built in its
# own folder outside the source tree; the program's build never runs it.
set -eu

here=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$here")
build=${PICTUREGEN_BUILD_DIR:-/tmp/picturegen-build}
preview=${PREVIEW_DIR:-/tmp/vinterluge-preview}

cmake -S "$here/picturegen" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --parallel >/dev/null
QT_QPA_PLATFORM=offscreen "$build/picturegen" "$root/assets" "$preview"
