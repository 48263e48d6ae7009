#pragma once

#include <memory>
#include <unordered_map>

#include "engine/draw/graphic.h"
#include "engine/draw/typesetter.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace quillmart {

/// The painted pictures, ready to copy. Those unused for longest make room for new ones.
class TextureCache {
 public:
  enum class Finish { Natural, Grey, White };

  struct Picture {
    std::shared_ptr<SDL_Texture> texture;  ///< None for a picture that shows nothing.
    Vec2 corner{0, 0};                     ///< Its top left, in pixels from the node's centre.
    glm::ivec2 size{0, 0};
    bool opaque = false;
    uint64_t key = 0;
    uint64_t lastUse = 0;
  };

  TextureCache(SDL_Renderer* renderer, const SpriteLibrary& sprites);

  /// In a hurried frame, painting stops after a few milliseconds.
  void BeginFrame(bool hurried);
  /// Valid until `EndFrame`. None when the picture is new and there is no time left to paint it.
  const Picture* Get(const Graphic& graphic, float density, Finish finish);
  void EndFrame(size_t budgetInPixels);
  void Clear();

 private:
  Picture Upload(Bitmap bitmap, Finish finish) const;

  SDL_Renderer* renderer;
  const SpriteLibrary& sprites;
  Typesetter typesetter;
  std::unordered_map<uint64_t, Picture> pictures;
  size_t pixelsHeld = 0;
  uint64_t frame = 0;
  bool isHurried = false;
  Seconds timePainting = 0s;
};

}  // namespace quillmart
