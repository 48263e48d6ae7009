#!/usr/bin/env bash
# Photographs the street, the shop and toy town of the late-game save into docs/screenshots.png.
# Needs a release build and ImageMagick's `convert`.
set -euo pipefail
cd "$(dirname "$0")/.."
shots=$(mktemp -d)
trap 'rm -rf "$shots"' EXIT
shoot() {
  printf '%s\n' "$@" | build/quillmart-drive --data-dir "$shots/data" --scene ShopGameScene2 \
    --import bench/late_game.json >/dev/null 2>&1
  rm -rf "$shots/data"
}
# The first seconds show the day's banner, and the first customer comes to the counter after a while.
shoot 'wait 6' "shot $shots/1.png"
shoot 'wait 6' 'tap right_arrow' 'wait 40' "shot $shots/2.png"
shoot 'wait 6' 'tap menu_toy_town' 'wait 3' "shot $shots/3.png"
convert "$shots/1.png" "$shots/2.png" "$shots/3.png" +append -strip docs/screenshots.png
