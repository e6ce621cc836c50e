// The program's entry on Linux: the game's own entry takes no arguments it
// reads, so main only hands over.
#include "dxlib.h"

int main() {
    return WinMain(nullptr, nullptr, nullptr, 1);
}
