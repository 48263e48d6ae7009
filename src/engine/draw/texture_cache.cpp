/*
 * Keeps painted graphics as SDL textures under a hash of their content, size, density and finish,
 * painting each when `Get` first needs it. `BeginFrame` resets the painting clock, and `EndFrame`
 * evicts the longest unused pictures and advances the frame number. `Get` stamps that number on
 * what it returns, which protects the current frame's pictures from eviction. Its pointers last
 * until the entry is evicted or `Clear` is called.
 */
#include "engine/draw/texture_cache.h"

#include <SDL.h>

#include "engine/io/locations.h"

namespace quillmart {
namespace {

/// What a picture costs beside its pixels, so that a ticking counter cannot pile up tiny ones.
constexpr size_t kOverheadInPixels = 512;
constexpr Seconds kPaintingTime = 14ms;
constexpr Seconds kLatestStartOfBackdrop = 2ms;

size_t Cost(const TextureCache::Picture& picture) {
  return size_t(picture.size.x) * picture.size.y + kOverheadInPixels;
}

Color WarmGrey(Color color) {
  // The weights add up to 256, so the light runs from 70 for black to 235 for white, and shifting
  // it by 10 still fits a byte.
  const int light = 70 + (color.r * 77 + color.g * 150 + color.b * 29) / 256 * 165 / 255;
  return {uint8_t(light + 10), uint8_t(light), uint8_t(light - 10), color.a};
}

}  // namespace

TextureCache::TextureCache(SDL_Renderer* renderer, const SpriteLibrary& sprites)
    : renderer(renderer), sprites(sprites), typesetter(FontFile()) {}

void TextureCache::BeginFrame(bool hurried) {
  isHurried = hurried;
  timePainting = 0s;
}

const TextureCache::Picture* TextureCache::Get(const Graphic& graphic, float density, Finish finish) {
  const uint64_t key = (graphic.Identify() + graphic.node.size + density + int(finish)).value;
  auto entry = pictures.find(key);
  if (entry == pictures.end()) {
    const bool isBackdrop = glm::length(graphic.node.size) > glm::length(kCanvasSize) / 2;
    // A backdrop may start only in the first 2 ms of painting, as it is likely to take long. The
    // clock starts at zero, so even a hurried frame can paint one picture and make progress.
    if (isHurried && timePainting > (isBackdrop ? kLatestStartOfBackdrop : kPaintingTime)) return nullptr;
    const auto start = std::chrono::steady_clock::now();
    // A picture that cannot be painted is logged once, and then stays blank: nothing that the failed
    // work left behind is read, as with all timed work that throws.
    Picture picture;
    const bool painted = graphic.GetLife()->Run([&] {
      picture = Upload(graphic.Paint({sprites, typesetter}, density), finish);
    });
    if (!painted) picture = {};
    picture.key = key;
    pixelsHeld += Cost(picture);
    entry = pictures.emplace(key, std::move(picture)).first;
    timePainting += std::chrono::steady_clock::now() - start;
  }
  entry->second.lastUse = frame;
  return &entry->second;
}

TextureCache::Picture TextureCache::Upload(Bitmap bitmap, Finish finish) const {
  // Measured before `Trim` changes the size. A 10 by 10 bitmap with two clear columns on the left
  // and three clear rows on top gets the corner -3, -2.
  const Vec2 center = Vec2{bitmap.width, bitmap.height} / 2.f;
  Picture picture{.corner = Vec2(bitmap.Trim()) - center};
  // A wholly clear picture keeps no texture, and the renderer skips it.
  if (bitmap.pixels.empty()) return picture;
  picture.size = {bitmap.width, bitmap.height};
  picture.opaque = true;
  std::vector<uint32_t> packed(bitmap.pixels.size());
  for (size_t i = 0; i < packed.size(); ++i) {
    Color color = bitmap.pixels[i];
    if (finish == Finish::Grey) color = WarmGrey(color);
    if (finish == Finish::White) color = {255, 255, 255, color.a};
    picture.opaque &= color.a == 255;
    packed[i] = uint32_t(color.a) << 24 | color.r << 16 | color.g << 8 | color.b;
  }
  SDL_Texture* texture =
      SDL_CreateTexture(renderer, picture.opaque ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_ARGB8888,
                        SDL_TEXTUREACCESS_STREAMING, bitmap.width, bitmap.height);
  if (!texture) throw std::runtime_error(SDL_GetError());
  picture.texture.reset(texture, SDL_DestroyTexture);
  SDL_UpdateTexture(texture, nullptr, packed.data(), bitmap.width * int(sizeof(uint32_t)));
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  return picture;
}

// Once over budget, it evicts down to nine tenths, so that the next few pictures do not set off
// another sweep. Pictures used in this frame stay even if they alone exceed the budget.
void TextureCache::EndFrame(size_t budgetInPixels) {
  if (pixelsHeld > budgetInPixels) {
    std::vector<std::pair<uint64_t, uint64_t>> idle;  // last use, key
    for (const auto& [key, picture] : pictures) {
      if (picture.lastUse != frame) idle.emplace_back(picture.lastUse, key);
    }
    std::ranges::sort(idle);
    for (const auto& [lastUse, key] : idle) {
      if (pixelsHeld <= budgetInPixels * 9 / 10) break;
      pixelsHeld -= Cost(pictures.extract(key).mapped());
    }
  }
  ++frame;
}

void TextureCache::Clear() {
  pictures.clear();
  pixelsHeld = 0;
}

}  // namespace quillmart
