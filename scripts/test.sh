#!/usr/bin/env bash
# Sets up, checks the format, builds and runs every test: once in the normal build, once under
# AddressSanitizer, LeakSanitizer and UndefinedBehaviorSanitizer. Warnings are errors in both builds.
# Then the fuzzing targets (clang): their kept inputs, and a minute of fuzzing each.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh --tests
# The code keeps the project's format (.clang-format); a file that differs fails the tests.
echo "=== format ==="
git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror
for preset in default sanitize; do
    echo "=== $preset build ==="
    cmake --preset "$preset" -DRR_WARNINGS_AS_ERRORS=ON >/dev/null
    cmake --build --preset "$preset" -j"$(nproc)"
    ctest --preset "$preset"
done
echo "=== fuzz ==="
scripts/fuzz.sh 60
