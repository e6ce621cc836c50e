#!/usr/bin/env bash
# Installs what is missing, builds everything with AddressSanitizer and
# UndefinedBehaviorSanitizer, and runs every test.
set -euo pipefail
repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

bash "$repo/tools/install-deps.sh"
cmake -S "$repo" -B "$repo/build/sanitize" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZORNE_SANITIZE=ON >/dev/null
cmake --build "$repo/build/sanitize" -j"$(nproc)"

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$repo/tests/lsan.supp:print_suppressions=0"
cd "$repo/build/sanitize"
ctest --output-on-failure -j"$(nproc)"
