#!/usr/bin/env bash
# Builds the game and starts it; the arguments are the game's own (try --help).
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
(
  cd "$root"
  tools/install_packages.sh
  [[ -f build/build.ninja ]] || cmake --preset release
  cmake --build --preset release --target quillmart
) >&2
exec "$root/build/quillmart" "$@"
