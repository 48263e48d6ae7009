#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/geometry.h"

struct SDL_Surface;

namespace quillmart {

/// Pixels with straight alpha, top row first.
struct Bitmap {
  Bitmap() = default;
  Bitmap(int width, int height)
      : width(width), height(height), pixels(size_t(width) * height, {0, 0, 0, 0}) {}
  /// Copies and frees the surface; throws SDL's error for none.
  static Bitmap Take(SDL_Surface* surface);

  Color& At(int x, int y) { return pixels[size_t(y) * width + x]; }
  const Color& At(int x, int y) const { return pixels[size_t(y) * width + x]; }

  void DrawOver(const Bitmap& other, int left, int top);
  /// Cuts the transparent border off, and answers where the rest began.
  glm::ivec2 Trim();
  /// Grows to the given size by repeating the middle column and row.
  Bitmap Stretched(int newWidth, int newHeight, glm::ivec2 middle) const;

  int width = 0;
  int height = 0;
  std::vector<Color> pixels;
};

}  // namespace quillmart
