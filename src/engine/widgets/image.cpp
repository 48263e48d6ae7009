/*
 * Rasterizes a named SVG sprite with SDL_image at the pixel size that the node needs. Without
 * slices the sprite keeps its proportions; with them it is drawn at the scale of its corners and
 * then stretched to fill the node.
 */
#include "engine/widgets/image.h"

#include <SDL_image.h>

#include "engine/draw/sprite_library.h"

namespace quillmart {
namespace {

/// Rounds up, so that backdrops laid edge to edge leave no seam.
glm::ivec2 WholePixels(Vec2 size) { return glm::max(glm::ceil(size - 0.01f), 1.f); }

Bitmap Rasterize(const SpriteLibrary& sprites, const std::string& name, glm::ivec2 pixels) {
  const std::string svg = sprites.Svg(name, pixels);
  // The stream reads straight from `svg`, which must outlive the load. The 1 makes SDL_image close
  // the stream.
  return Bitmap::Take(IMG_LoadTyped_RW(SDL_RWFromConstMem(svg.data(), int(svg.size())), 1, "SVG"));
}

}  // namespace

Fingerprint Image::Identify() const {
  const Fingerprint print = Fingerprint{} + sprite;
  return slices ? print + slices->left + slices->top + slices->right + slices->bottom : print;
}

Bitmap Image::Paint(const Tools& tools, float density) const {
  if (sprite.empty()) return {};
  const Vec2 own = tools.sprites.SizeOf(sprite);
  // A 100 by 50 sprite in a 300 by 100 node gets min(3, 2) = 2, and so is shown at 200 by 100.
  const float fit = std::min(node.size.x / own.x, node.size.y / own.y);
  if (!slices) return Rasterize(tools.sprites, sprite, WholePixels(own * fit * density));

  // A node smaller than the sprite gets smaller corners too.
  const float cornerDensity = std::min(fit, 1.f) * density;
  const glm::ivec2 target = WholePixels(node.size * density);
  // The stretch starts halfway between the insets: a width of 100 with 20 left and 40 right gives
  // (20 + 100 - 40) / 2 = 40.
  const Vec2 middle = (Vec2{slices->left, slices->top} + own - Vec2{slices->right, slices->bottom}) / 2.f;
  return Rasterize(tools.sprites, sprite, glm::min(WholePixels(own * cornerDensity), target))
      .Stretched(target.x, target.y, middle * cornerDensity);
}

}  // namespace quillmart
