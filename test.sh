#!/usr/bin/env bash
# Builds everything and runs all tests; the arguments go to ctest. PRESET picks another build.
set -euo pipefail
cd "$(dirname "$0")"
preset=${PRESET:-release}
tools/install_packages.sh
cmake --preset "$preset" -DQUILLMART_WARNINGS_AS_ERRORS="${CI:-false}"
cmake --build --preset "$preset"
ctest --preset "$preset" --parallel "$(nproc)" "$@"
