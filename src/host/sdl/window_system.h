#pragma once

#include <SDL.h>

namespace dolgaran {

// Whether anyone will carry out the window's wish to fill its display, asked of the window system at this moment. On
// X that is a window manager, which owns its screen's WM_S selection while it runs and lists full screen among what it
// supports. Elsewhere the video driver carries the wish out itself, as far as the game can tell.
bool FullScreenIsCarriedOut(SDL_Window* window);
// Where the window system has the window now. SDL's own idea may be out of date: on X it misses a move to the top left
// corner of the screen that it has not asked for itself.
SDL_Rect WindowPlace(SDL_Window* window);

}  // namespace dolgaran
