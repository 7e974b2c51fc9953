#pragma once

#include <SDL.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace dolgaran {

// Owns an object of a C library, given the function that frees it.
template <typename T, auto Free>
struct HandleDeleter {
  void operator()(T* object) const { Free(object); }
};
template <typename T, auto Free>
using Handle = std::unique_ptr<T, HandleDeleter<T, Free>>;

using SurfaceHandle = Handle<SDL_Surface, SDL_FreeSurface>;
using TextureHandle = Handle<SDL_Texture, SDL_DestroyTexture>;
using RendererHandle = Handle<SDL_Renderer, SDL_DestroyRenderer>;

[[noreturn]] inline void ThrowSdlError(const std::string& what) {
  throw std::runtime_error("cannot " + what + ": " + SDL_GetError());
}

// Passes on what an SDL call made, or throws "cannot <what>: <reason>".
template <typename T>
T* Require(T* made, const std::string& what) {
  if (!made) ThrowSdlError(what);
  return made;
}

// Keeps one of SDL's subsystems running. Not having it is for the owner to judge.
class Subsystem {
 public:
  explicit Subsystem(Uint32 flag) : flag(flag), running(SDL_InitSubSystem(flag) == 0) {}
  ~Subsystem() {
    if (running) SDL_QuitSubSystem(flag);
  }
  Subsystem(const Subsystem&) = delete;
  Subsystem& operator=(const Subsystem&) = delete;

  explicit operator bool() const { return running; }

 private:
  Uint32 flag;
  bool running;
};

}  // namespace dolgaran
