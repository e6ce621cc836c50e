#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it in the current
# folder (which holds the player's ./dat/). Without a ./dat/ there, the game
# plays on stand-in data, generated once into build/standin (and again
# whenever the generator has been rebuilt since).
#
# When nothing in the source tree has changed since the last build made
# here, neither the packages nor the build are looked at again, so the game
# starts at once. Whatever takes time says so on a line of its own first:
# installing packages, building (with the build's own percentage) and
# writing the stand-in data.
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

# Reads the build's output and shows only its percentage: on a terminal one
# line that counts up, elsewhere a line for each tenth. Each target counts
# its own way to 100, so only a figure above the highest so far is shown.
# The compiler's warnings and errors go to stderr, past this.
show_percentage() {
    local pattern='^\[ *([0-9]+)%\]' line last=-1 percent
    while IFS= read -r line; do
        [[ $line =~ $pattern ]] || continue
        percent=${BASH_REMATCH[1]}
        [ "$percent" -gt "$last" ] || continue
        if [ -t 1 ]; then
            printf '\rbuilding: %3d%%' "$percent"
        elif [ $((percent / 10)) -gt $((last / 10)) ] || [ "$last" -lt 0 ]; then
            echo "building: $percent%"
        fi
        last=$percent
    done
    if [ -t 1 ] && [ "$last" -ge 0 ]; then echo; fi
    return 0
}

if build_due; then
    bash "$repo/tools/install-deps.sh"
    if [ -x "$build/zorne" ]; then
        echo "building what changed"
    else
        echo "building: the first time takes a few minutes"
    fi
    cmake -S "$repo" -B "$build" -DCMAKE_BUILD_TYPE=Release -DZORNE_TESTS=OFF -DZORNE_BENCHMARKS=OFF >/dev/null
    cmake --build "$build" -j"$(nproc)" --target zorne zorne-standin-data | show_percentage
    touch "$ready"
fi

cd "$here"
if [ ! -d ./dat ]; then
    standin="$repo/build/standin"
    stamp="$standin/.generated"
    if [ ! -f "$stamp" ] || [ "$build/zorne-standin-data" -nt "$stamp" ]; then
        # Only dat/ is replaced: save files and Log.txt beside it stay.
        echo "writing the stand-in data into $standin/dat"
        rm -rf "$standin/dat" "$stamp"
        mkdir -p "$standin"
        # A file that could not be written is named on stderr; the game runs
        # on without it and the next start tries again.
        if "$build/zorne-standin-data" "$standin" >/dev/null; then
            touch "$stamp"
        fi
    fi
    echo "No ./dat/ in $here: playing on the stand-in data in $standin (its save files and Log.txt go there too)"
    cd "$standin"
fi
exec "$build/zorne"
