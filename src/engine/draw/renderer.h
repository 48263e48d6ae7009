#pragma once

#include <vector>

#include "engine/draw/texture_cache.h"

namespace quillmart {

/// Where the 9:16 canvas lies in an output of any shape, in that output's units with y down.
struct Viewport {
  static Viewport Fit(Vec2 output);

  Vec2 ToOutput(Vec2 point) const { return area.Center() + Vec2{point.x, -point.y} * density; }
  Vec2 ToCanvas(Vec2 point) const { return (point - area.Center()) / Vec2{density, -density}; }
  Rect ToOutput(const Rect& rect) const {
    return Rect::Around(ToOutput(rect.Center()), rect.Size() * density);
  }

  Rect area;
  float density = 1;  ///< Output units for each canvas unit.
};

/// Draws a node tree. Each frame it lists what is on screen and compares that with the last list, so a
/// still screen costs no drawing at all and a blinking toy costs only its own corner.
class Renderer {
 public:
  /// An output that `keepsPixels` from frame to frame is only repainted where it changed.
  Renderer(SDL_Renderer* output, const SpriteLibrary& sprites, bool keepsPixels);

  /// Answers the areas that it repainted, in pixels.
  const std::vector<Rect>& Draw(Node& root);
  /// Paints even what is in the middle of growing or shrinking at its exact size, for a screenshot.
  void DrawStill(Node& root);
  void RepaintAll() { repaintAll = true; }
  void ForgetPictures();

  /// Spreads the painting of a new screen over a few frames, during which the old one stays up.
  bool avoidsLongFrames = false;

 private:
  struct Inherited {
    Transform transform;
    Rect clip;
    float alpha = 1;
    bool greyed = false;
    bool pushedIn = false;
  };
  struct Stroke {
    const TextureCache::Picture* picture = nullptr;  // none for a plain fill
    Rect place;
    float degrees = 0;
    bool mirrored = false;
    Color color;
    Rect clip;
    Rect bounds;
    uint64_t key = 0;
  };

  void Collect(Node& node, Inherited state);
  void AddGraphic(Graphic& graphic, const Inherited& state);
  void AddPicture(const TextureCache::Picture* painted, float paintedScale, Color color,
                  const Inherited& state);
  void AddStroke(Stroke stroke, Rect bounds, const Inherited& state);
  float ChooseScale(Graphic& graphic, float scale) const;
  void FindDamage();
  void AddDamage(Rect area);
  void Paint(const Rect& area);

  SDL_Renderer* output;
  bool keepsPixels;
  TextureCache cache;
  Viewport viewport;
  Rect whole;
  bool repaintAll = true;
  bool still = false;
  bool picturesMissing = false;
  int framesPutOff = 0;
  std::vector<Stroke> strokes, lastStrokes;
  std::vector<Rect> damage;
};

}  // namespace quillmart
