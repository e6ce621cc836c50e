// The window's icon and title as every window manager shows them.
#pragma once

#include <string>

struct SDL_Window;

namespace plat {

// Gives the window the game's own icon (the program has no resources to
// take one from, so a small one is built in).
void SetGameIcon(SDL_Window* window);
// Sets the window's title (UTF-8). Besides the UTF-8 name that current
// window managers read, the legacy name that older ones read is written as
// compound text, which carries Japanese whatever the locale.
void SetGameTitle(SDL_Window* window, const std::string& utf8Title);

}  // namespace plat
