#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it in the current
# folder (which holds the player's ./dat/).
set -euo pipefail
here="$(pwd)"
repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

bash "$repo/tools/install-deps.sh"
cmake -S "$repo" -B "$repo/build/release" -DCMAKE_BUILD_TYPE=Release -DZORNE_TESTS=OFF -DZORNE_BENCHMARKS=OFF >/dev/null
cmake --build "$repo/build/release" -j"$(nproc)" --target zorne >/dev/null

cd "$here"
exec "$repo/build/release/zorne"
