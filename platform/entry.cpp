// The program's entry on Linux: the game's own entry takes no arguments it
// reads, so main only hands over.
#include <unistd.h>

#include <cstdio>

#include "dxlib.h"

int main() {
    int result = WinMain(nullptr, nullptr, nullptr, 1);
    // The game has shut its library down: its files are written and closed.
    // What may still run is the sound library's device watcher, left behind
    // so that quitting never waits for it; the process ends here, without
    // the libraries' exit-time teardown running beside it.
    fflush(stdout);
    fflush(stderr);
    _exit(result & 0xFF);
}
