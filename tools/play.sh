#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it in the current
# folder (which holds the player's ./dat/). Without a ./dat/ there, the game
# plays on stand-in data, generated once into build/standin (and again
# whenever the generator has been rebuilt since).
#
# When nothing in the source tree has changed since the last build made
# here, neither the packages nor the build are looked at again, so the game
# starts at once.
set -euo pipefail
here="$(pwd)"
repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$repo/build/release"
ready="$build/.play-ready"

# True when a build is due: a program is missing, or a file or folder of the
# source tree (build/ and .git aside) is newer than the last build made here.
build_due() {
    [ -x "$build/zorne" ] && [ -x "$build/zorne-standin-data" ] && [ -f "$ready" ] || return 0
    [ -n "$(find "$repo" \( -path "$repo/build" -o -path "$repo/.git" \) -prune -o -newer "$ready" -print -quit)" ]
}

if build_due; then
    bash "$repo/tools/install-deps.sh"
    cmake -S "$repo" -B "$build" -DCMAKE_BUILD_TYPE=Release -DZORNE_TESTS=OFF -DZORNE_BENCHMARKS=OFF >/dev/null
    cmake --build "$build" -j"$(nproc)" --target zorne zorne-standin-data >/dev/null
    touch "$ready"
fi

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
