#!/usr/bin/env bash
# Sets up, builds and starts Kelbo Radezo Ruda Brightway.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --preset default -DRR_WARNINGS_AS_ERRORS=OFF >/dev/null
# Only the program and what it needs (its pictures and sounds), not the tests and benchmarks.
cmake --build --preset default -j"$(nproc)" --target radezo-ruda
exec build/default/RadezoRuda/radezo-ruda "$@"
