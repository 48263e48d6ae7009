/*
 * Renders into a memory surface through SDL's software renderer and hands the result out as a
 * bitmap or a PNG file.
 */
#include "engine/draw/offscreen.h"

#include <SDL_image.h>

namespace quillmart {

Offscreen::Offscreen(glm::ivec2 size, const SpriteLibrary& sprites)
    : surface(SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_RGB888), SDL_FreeSurface),
      output(SDL_CreateSoftwareRenderer(surface.get()), SDL_DestroyRenderer),
      renderer(output.get(), sprites, true) {
  if (!output) throw std::runtime_error(SDL_GetError());
}

// `Take` frees what it is given, so it gets a duplicate and the surface being drawn on survives.
Bitmap Offscreen::Pixels() const { return Bitmap::Take(SDL_DuplicateSurface(surface.get())); }

void Offscreen::SavePng(const std::filesystem::path& file) const {
  if (IMG_SavePNG(surface.get(), file.c_str()) != 0) throw std::runtime_error(IMG_GetError());
}

}  // namespace quillmart
