#pragma once

#include <filesystem>
#include <memory>

#include "engine/draw/renderer.h"

namespace quillmart {

/// A window's worth of pixels in memory, for screenshots and measurements.
class Offscreen {
 public:
  Offscreen(glm::ivec2 size, const SpriteLibrary& sprites);

  Bitmap Pixels() const;
  void SavePng(const std::filesystem::path& file) const;

 private:
  std::shared_ptr<SDL_Surface> surface;
  std::shared_ptr<SDL_Renderer> output;

 public:
  Renderer renderer;
};

}  // namespace quillmart
