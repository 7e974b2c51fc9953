/*
 * Draws an object tree with the game's renderer into a surface in memory, from which single pixels
 * can be read or a PNG written. Reading shows whatever the last Draw left there.
 */
#include "support/camera.h"

#include <SDL_image.h>

#include "host/sdl/render/view_renderer.h"

namespace dolgaran {

// The order matters: the renderer draws into the film and the view uses the renderer, and members
// are destroyed in reverse.
struct Camera::Parts {
  Parts(const DataFolder& data, int width, int height)
      : film(Require(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888), "make a surface")),
        renderer(Require(SDL_CreateSoftwareRenderer(film.get()), "draw in software")),
        view(renderer.get(), data) {}

  SurfaceHandle film;
  RendererHandle renderer;
  ViewRenderer view;
};

Camera::Camera(const DataFolder& data, int width, int height) : parts(std::make_unique<Parts>(data, width, height)) {}

Camera::~Camera() = default;

bool Camera::Draw(const Node& root) {
  const bool changed = parts->view.Draw(root);
  // SDL may queue drawing commands, and the pixels are read directly from the surface, so they
  // have to be carried out first.
  SDL_RenderFlush(parts->renderer.get());
  return changed;
}

std::uint32_t Camera::PixelAt(int x, int y) const {
  // The pitch is in bytes and a pixel takes four. The mask drops the unused top byte.
  return static_cast<const std::uint32_t*>(parts->film->pixels)[y * parts->film->pitch / 4 + x] & 0xFFFFFF;
}

int Camera::Width() const { return parts->film->w; }

int Camera::Height() const { return parts->film->h; }

void Camera::SavePng(const std::string& file) const {
  if (IMG_SavePNG(parts->film.get(), file.c_str()) != 0) ThrowSdlError("write " + file);
}

}  // namespace dolgaran
