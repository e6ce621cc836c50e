#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it in the current
# folder (which holds the player's ./dat/). Without a ./dat/ there, the game
# plays on stand-in data, generated once into build/standin (and again
# whenever the generator has been rebuilt since).
set -euo pipefail
here="$(pwd)"
repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$repo/build/release"

bash "$repo/tools/install-deps.sh"
cmake -S "$repo" -B "$build" -DCMAKE_BUILD_TYPE=Release -DZORNE_TESTS=OFF -DZORNE_BENCHMARKS=OFF >/dev/null
cmake --build "$build" -j"$(nproc)" --target zorne zorne-standin-data >/dev/null

cd "$here"
if [ ! -d ./dat ]; then
    standin="$repo/build/standin"
    stamp="$standin/.generated"
    if [ ! -f "$stamp" ] || [ "$build/zorne-standin-data" -nt "$stamp" ]; then
        # Only dat/ is replaced: save files and Log.txt beside it stay.
        rm -rf "$standin/dat" "$stamp"
        mkdir -p "$standin"
        # A file that could not be written is named on stderr; the game runs
        # on without it and the next start tries again.
        if "$build/zorne-standin-data" "$standin" >/dev/null; then
            touch "$stamp"
        fi
    fi
    echo "No ./dat/ in $here: playing on the stand-in data in $standin"
    cd "$standin"
fi
exec "$build/zorne"
