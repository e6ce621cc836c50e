#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it in the current
# folder (which holds the player's ./dat/). Without a ./dat/ there, the game
# plays on stand-in data, generated once into build/standin (and again only
# when the generator program itself has come out different: see
# standin_due).
#
# When nothing in the source tree has changed since the last build made
# here, neither the packages nor the build are looked at again, so the game
# starts at once. Whatever takes time says so on a line of its own first:
# installing packages, building (with the build's own percentage, once
# something is compiled; until then a passing line on a terminal says that
# the build is checking what changed) and writing the stand-in data.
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
# line that counts up, elsewhere a line for each tenth. Nothing is shown
# until a step compiles or links, so a build with nothing to do says nothing
# about building; `header` is the line said first when one does. The figure
# is the build's own, the share of its steps begun over both programs (one
# target, zorne-play), held below 100 until the build has ended: its last
# step, a link, begins at 100. The compiler's warnings and errors go to
# stderr, past this.
show_percentage() {
    local header="$1" pattern='^\[ *([0-9]+)%\] (Building|Linking)' line last=-1 percent
    while IFS= read -r line; do
        if [ "$line" = "$build_ended" ]; then
            percent=100
        elif [[ $line =~ $pattern ]]; then
            percent=$((BASH_REMATCH[1] < 99 ? BASH_REMATCH[1] : 99))
        else
            continue
        fi
        [ "$percent" -gt "$last" ] || continue
        if [ "$last" -lt 0 ]; then
            [ "$percent" -lt 100 ] || continue  # the end of a build that built nothing
            # The checking line gives way to the header.
            if [ -n "$header" ]; then
                if [ -t 1 ]; then printf '\r\033[K'; fi
                echo "$header"
            fi
        fi
        if [ -t 1 ]; then
            printf '\rbuilding: %3d%%' "$percent"
        elif [ $((percent / 10)) -gt $((last / 10)) ] || [ "$last" -lt 0 ]; then
            echo "building: $percent%"
        fi
        last=$percent
    done
    if [ -t 1 ]; then
        if [ "$last" -ge 0 ]; then
            echo
        elif [ -n "$header" ]; then
            printf '\r\033[K'  # nothing was built: the checking line goes
        fi
    fi
    return 0
}

if build_due; then
    bash "$repo/tools/install-deps.sh"
    header=""
    if [ ! -x "$build/zorne" ]; then echo "building: the first time takes a few minutes"; fi
    cmake -S "$repo" -B "$build" -DCMAKE_BUILD_TYPE=Release -DZORNE_TESTS=OFF -DZORNE_BENCHMARKS=OFF >/dev/null
    if [ -x "$build/zorne" ]; then
        # Whether anything needs compiling is known only once the build has
        # looked: on a terminal a line says so meanwhile, and goes.
        header="building what changed"
        if [ -t 1 ]; then printf 'checking what changed'; fi
    fi
    # A line the build never prints marks its successful end.
    build_ended="play.sh: the build has ended"
    { cmake --build "$build" -j"$(nproc)" --target zorne-play && echo "$build_ended"; } | show_percentage "$header"
    touch "$ready"
fi

# True when the stand-in data is due: it is missing, or the generator differs
# from the one that wrote it. The generator writes the same bytes every time,
# so its own bytes stand for what it would write; the stamp holds their
# checksum. A build that relinks the generator unchanged (after a change
# elsewhere in the game) leaves it as it was: the stamp is only touched, so
# the next start need not read the generator again.
standin_due() {
    [ -d "$standin/dat" ] && [ -f "$stamp" ] || return 0
    [ "$generator" -nt "$stamp" ] || return 1
    [ "$(cat "$stamp")" = "$(sha256sum <"$generator")" ] || return 0
    touch "$stamp"
    return 1
}

cd "$here"
if [ ! -d ./dat ]; then
    standin="$repo/build/standin"
    stamp="$standin/.generated"
    generator="$build/zorne-standin-data"
    if standin_due; then
        # Only dat/ is replaced: save files and Log.txt beside it stay.
        echo "writing the stand-in data into $standin/dat"
        rm -rf "$standin/dat" "$stamp"
        mkdir -p "$standin"
        # A file that could not be written is named on stderr; the game runs
        # on without it and the next start tries again.
        if "$generator" "$standin" >/dev/null; then
            sha256sum <"$generator" >"$stamp"
        fi
    fi
    echo "No ./dat/ in $here: playing on the stand-in data in $standin (its save files and Log.txt go there too)"
    cd "$standin"
fi
exec "$build/zorne"
