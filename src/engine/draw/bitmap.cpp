/*
 * Copies SDL surfaces into RGBA pixel grids and blends, crops and enlarges those grids in plain
 * loops on the CPU. `DrawOver` and `Trim` change the bitmap in place, while `Take` and `Stretched`
 * build a new one. `Trim` moves the origin, so its answer is needed to put the cropped picture
 * back where it was.
 */
#include "engine/draw/bitmap.h"

#include <SDL.h>

#include <algorithm>
#include <stdexcept>

namespace quillmart {

Bitmap Bitmap::Take(SDL_Surface* surface) {
  if (!surface) throw std::runtime_error(SDL_GetError());
  Bitmap bitmap(surface->w, surface->h);
  SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels, surface->pitch,
                    SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(), surface->w * int(sizeof(Color)));
  SDL_FreeSurface(surface);
  return bitmap;
}

void Bitmap::DrawOver(const Bitmap& other, int left, int top) {
  for (int y = std::max(0, -top); y < std::min(other.height, height - top); ++y) {
    for (int x = std::max(0, -left); x < std::min(other.width, width - left); ++x) {
      const Color over = other.At(x, y);
      if (over.a == 0) continue;
      Color& under = At(left + x, top + y);
      // `rest` is the old alpha that still shows through. Alpha 128 over an opaque pixel gives a
      // rest of 127 and a sum of 255, so the colours are weighed 128 to 127. Skipping clear pixels
      // above keeps the divisor from being zero.
      const int rest = under.a * (255 - over.a) / 255, alpha = over.a + rest;
      const auto mix = [&](int a, int b) { return uint8_t((a * over.a + b * rest) / alpha); };
      under = {mix(over.r, under.r), mix(over.g, under.g), mix(over.b, under.b), uint8_t(alpha)};
    }
  }
}

glm::ivec2 Bitmap::Trim() {
  // The bounds start inside out, so a wholly clear bitmap ends up 0 by 0.
  glm::ivec2 first{width, height}, last{0, 0};
  for (int y = 0; y < height; ++y) {
    int left = 0, right = width;
    while (left < right && At(left, y).a == 0) ++left;
    while (left < right && At(right - 1, y).a == 0) --right;
    if (left == right) continue;
    first = glm::min(first, {left, y});
    last = glm::max(last, {right, y + 1});
  }
  if (first == glm::ivec2{0, 0} && last == glm::ivec2{width, height}) return first;
  Bitmap trimmed(std::max(0, last.x - first.x), std::max(0, last.y - first.y));
  for (int y = 0; y < trimmed.height; ++y)
    std::copy_n(&At(first.x, first.y + y), trimmed.width, &trimmed.At(0, y));
  *this = std::move(trimmed);
  return first;
}

Bitmap Bitmap::Stretched(int newWidth, int newHeight, glm::ivec2 middle) const {
  // With width 10, pivot 4 and growth 5, columns 0 to 3 read themselves, 4 to 9 read column 4, and
  // 10 reads 5.
  const auto source = [](int at, int pivot, int growth) {
    return at < pivot ? at : std::max(pivot, at - growth);
  };
  Bitmap stretched(newWidth, newHeight);
  for (int y = 0; y < newHeight; ++y) {
    const int row = source(y, middle.y, newHeight - height);
    for (int x = 0; x < newWidth; ++x) stretched.At(x, y) = At(source(x, middle.x, newWidth - width), row);
  }
  return stretched;
}

}  // namespace quillmart
