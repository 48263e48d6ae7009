/*
 * Turns a node tree into a flat list of strokes in painting order, compares their keys with those
 * of the last finished frame, and repaints where they differ, or everywhere if the output does not
 * keep its pixels. `Draw` fits the viewport, collects strokes, finds damage, paints each area and
 * then lets the cache evict. Strokes hold bare pointers into that cache, so eviction must wait
 * until painting is over. When a picture is put off, the frame is abandoned and the old list
 * restored, so the next comparison is still against what the output shows.
 */
#include "engine/draw/renderer.h"

#include <SDL.h>

#include <glm/trigonometric.hpp>
#include <unordered_set>

namespace quillmart {
namespace {

constexpr Color kBarColor = Color::Hex(0x33202A);
constexpr float kPushedScale = 0.95f;
constexpr float kPushedLight = 0.88f;
constexpr int kFramesToSettle = 6;
constexpr int kMostFramesPutOff = 20;
constexpr float kMostEnlargement = 1.4f;
constexpr size_t kScreensCached = 10;
constexpr float kDamageMergeDistance = 24;

// Rounds the edges and not the size, so that two rectangles sharing an edge still meet without a
// gap.
Rect Snapped(const Rect& rect) { return {glm::round(rect.min), glm::round(rect.max)}; }

SDL_Rect ToSdl(const Rect& rect) {
  return {int(rect.min.x), int(rect.min.y), int(rect.Size().x), int(rect.Size().y)};
}

Color Dimmed(Color color, float light, float alpha) {
  const auto times = [](uint8_t channel, float factor) {
    return uint8_t(channel * std::clamp(factor, 0.f, 1.f));
  };
  return {times(color.r, light), times(color.g, light), times(color.b, light), times(color.a, alpha)};
}

}  // namespace

Viewport Viewport::Fit(Vec2 output) {
  // The smaller ratio wins, so the whole canvas fits and the bars lie along one direction.
  const float density = std::min(output.x / kCanvasSize.x, output.y / kCanvasSize.y);
  const Vec2 size = glm::round(kCanvasSize * density), corner = glm::floor((output - size) / 2.f);
  return {{corner, corner + size}, density};
}

Renderer::Renderer(SDL_Renderer* output, const SpriteLibrary& sprites, bool keepsPixels)
    : output(output), keepsPixels(keepsPixels), cache(output, sprites) {}

const std::vector<Rect>& Renderer::Draw(Node& root) {
  glm::ivec2 size;
  SDL_GetRendererOutputSize(output, &size.x, &size.y);
  if (std::exchange(whole.max, Vec2(size)) != Vec2(size)) ForgetPictures();
  viewport = Viewport::Fit(size);

  strokes.swap(lastStrokes);
  strokes.clear();
  damage.clear();
  // Pictures may be put off for 20 frames in a row; the frame after that paints whatever it needs,
  // so the old screen cannot stay up for good. A still drawing is not hurried at all.
  cache.BeginFrame(avoidsLongFrames && !still && framesPutOff < kMostFramesPutOff);
  Collect(root, {.clip = CanvasRect()});
  // The damage is empty here, which tells the caller that nothing was repainted. A pending full
  // repaint stays pending, because `FindDamage` has not run.
  if (std::exchange(picturesMissing, false)) {
    ++framesPutOff;
    strokes.swap(lastStrokes);
    return damage;
  }
  framesPutOff = 0;
  FindDamage();
  for (const Rect& area : damage) Paint(area);
  if (!damage.empty()) SDL_RenderFlush(output);
  cache.EndFrame(kScreensCached * size_t(viewport.area.Size().x * viewport.area.Size().y));
  return damage;
}

void Renderer::DrawStill(Node& root) {
  still = true;
  Draw(root);
  still = false;
}

void Renderer::ForgetPictures() {
  cache.Clear();
  repaintAll = true;
}

// Visits a parent before its children, so later strokes lie on top. `state` is a copy, so what one
// child adds to it does not reach its siblings.
void Renderer::Collect(Node& node, Inherited state) {
  if (!node.IsActive() || node.alpha <= 0 || node.scale.x == 0 || node.scale.y == 0) return;
  // The shrinking goes by the node's own flag and reaches its children through the transform.
  // Going by the inherited flag would shrink them again at each level.
  state.transform =
      state.transform *
      Transform::Of(node.position, node.scale * (node.pushedIn ? kPushedScale : 1), node.rotation);
  state.alpha *= node.alpha;
  state.greyed |= node.greyed;
  state.pushedIn |= node.pushedIn;
  const Rect bounds = state.transform.Bounds(node.LocalRect());
  if (node.clips) {
    state.clip = state.clip.Intersection(bounds);
    if (state.clip.IsEmpty()) return;
  }
  // A node out of sight skips its own graphic but not its children, which may lie outside its
  // bounds.
  if (node.graphic && bounds.Overlaps(state.clip)) AddGraphic(*node.graphic, state);
  for (const auto& child : node.Children()) Collect(*child, state);
}

void Renderer::AddGraphic(Graphic& graphic, const Inherited& state) {
  const float light = state.pushedIn ? kPushedLight : 1;
  // A plain fill needs no texture while its edges stay level. A turned one has to be painted as a
  // picture, and so does a greyed one, since the grey comes from the cache's finish.
  if (const auto fill = graphic.PlainFill(); fill && state.transform.xAxis.y == 0 && !state.greyed) {
    const Rect place = Snapped(viewport.ToOutput(state.transform.Bounds(graphic.node.LocalRect())));
    return AddStroke({.place = place, .color = Dimmed(*fill, light, state.alpha)}, place, state);
  }
  using enum TextureCache::Finish;
  const float scale =
      ChooseScale(graphic, std::max(glm::length(state.transform.xAxis), glm::length(state.transform.yAxis)));
  const float density = viewport.density * scale;
  AddPicture(cache.Get(graphic, density, state.greyed ? Grey : Natural), scale,
             Dimmed(graphic.tint, light, state.alpha), state);
  // Lays a white copy of the same shape over the picture, with an opacity that follows `flash`.
  if (graphic.flash > 0) {
    AddPicture(cache.Get(graphic, density, White), scale, Dimmed({}, 1, state.alpha * graphic.flash), state);
  }
}

// Keeps a changing scale from needing a new picture every frame. Once a scale has repeated for six
// frames it becomes the resting one; until then the old resting scale serves, doubled while it
// would be enlarged more than 1.4 times. From a resting 1, a scale of 1.3 reuses 1 and 1.5 paints
// at 2. A resting scale below 0.5 goes straight to 1 at its first doubling.
float Renderer::ChooseScale(Graphic& graphic, float exactScale) const {
  constexpr float kGrain = 512;  // hides the rounding that turning a node brings
  // The lower limit of 1/512 keeps the result above zero, since `AddPicture` divides by it.
  const float scale = std::max(1.f, std::round(exactScale * kGrain)) / kGrain;
  auto& history = graphic.scaleHistory;
  history.stillFrames = std::exchange(history.last, scale) == scale ? history.stillFrames + 1 : 0;
  if (still || history.stillFrames >= kFramesToSettle) {
    history.resting = scale;
    history.stillFrames = kFramesToSettle;
  }
  float painted = history.resting;
  while (scale > painted * kMostEnlargement) painted = std::max(1.f, painted * 2);
  return painted;
}

void Renderer::AddPicture(const TextureCache::Picture* painted, float paintedScale, Color color,
                          const Inherited& state) {
  // Null means put off and makes `Draw` drop the frame, while a picture without a texture is blank
  // and adds nothing.
  picturesMissing |= !painted;
  if (!painted || !painted->texture) return;
  const TextureCache::Picture& picture = *painted;
  const Transform& transform = state.transform;
  const float density = viewport.density * paintedScale;
  const Vec2 middle = picture.corner + Vec2(picture.size) / 2.f;
  // The picture's corner is in painted pixels from the node's middle with y down, so it is divided
  // by the density and its y is flipped. Trimming can leave this middle away from the node's own.
  const Rect local = Rect::Around(Vec2{middle.x, -middle.y} / density, Vec2(picture.size) / density);
  // An evenly scaled picture painted at its exact scale has a stretch of 1 and keeps its own size.
  // The limit of one pixel keeps thin ones from vanishing.
  const Vec2 stretch = Vec2{glm::length(transform.xAxis), glm::length(transform.yAxis)} / paintedScale;
  const Vec2 size = glm::max(glm::round(Vec2(picture.size) * stretch), 1.f);
  // Halves go down, so a centre that wavers slightly around a half stays on one pixel: centre 10
  // and size 3 give 8.99, and so 8.
  const Vec2 corner = glm::floor(viewport.ToOutput(transform.Apply(local.Center())) - size / 2.f + 0.49f);

  // The angle is read from the y axis because the horizontal flip leaves that axis alone. A
  // mirrored transform shows as a negative determinant of the two axes.
  const Stroke stroke{
      .picture = &picture,
      .place = {corner, corner + size},
      .degrees = glm::degrees(std::atan2(transform.yAxis.x, transform.yAxis.y)),
      .mirrored = transform.xAxis.x * transform.yAxis.y < transform.xAxis.y * transform.yAxis.x,
      .color = color,
  };
  const Rect turned = Snapped(viewport.ToOutput(transform.Bounds(local)));
  // Rounding the size and corner can shift a turned picture off its exact outline, hence the
  // margin of four pixels.
  AddStroke(stroke, stroke.degrees == 0 ? stroke.place : Rect{turned.min - 4.f, turned.max + 4.f}, state);
}

void Renderer::AddStroke(Stroke stroke, Rect bounds, const Inherited& state) {
  stroke.clip = Snapped(viewport.ToOutput(state.clip));
  stroke.bounds = bounds.Intersection(stroke.clip);
  if (stroke.bounds.IsEmpty() || stroke.color.a == 0) return;
  // The key joins the picture's own key with its place, turn, colour and visible bounds, so a
  // move, a fade or a new clip edge counts as a change.
  stroke.key = (Fingerprint{stroke.picture ? stroke.picture->key : 0} + stroke.place.min + stroke.place.max +
                stroke.degrees + int(stroke.mirrored) + stroke.color + stroke.bounds.min + stroke.bounds.max)
                   .value;
  strokes.push_back(stroke);
}

void Renderer::FindDamage() {
  const bool changed = !std::ranges::equal(strokes, lastStrokes, {}, &Stroke::key, &Stroke::key);
  if (std::exchange(repaintAll, false) || (changed && !keepsPixels)) return damage.push_back(whole);
  if (!changed) return;

  // What came or went is damage; so is what stayed but changed its turn among the others.
  const auto survivors = [this](const std::vector<Stroke>& list, const std::vector<Stroke>& other) {
    std::unordered_set<uint64_t> keys;
    for (const Stroke& stroke : other) keys.insert(stroke.key);
    std::vector<const Stroke*> kept;
    for (const Stroke& stroke : list)
      keys.contains(stroke.key) ? kept.push_back(&stroke) : AddDamage(stroke.bounds);
    return kept;
  };
  const auto now = survivors(strokes, lastStrokes), before = survivors(lastStrokes, strokes);
  // With A, B, C before and B, A, C now, the first two turns differ, so A and B are repainted
  // while C is left alone. The lists can differ in length when strokes share a key.
  for (size_t i = 0; i < std::max(now.size(), before.size()); ++i) {
    if (i < now.size() && i < before.size() && now[i]->key == before[i]->key) continue;
    if (i < now.size()) AddDamage(now[i]->bounds);
    if (i < before.size()) AddDamage(before[i]->bounds);
  }
}

void Renderer::AddDamage(Rect area) {
  const auto isNear = [&](const Rect& other) {
    return other.Overlaps({area.min - kDamageMergeDistance, area.max + kDamageMergeDistance});
  };
  // `isNear` sees `area` by reference, so each search uses the grown rectangle, which may reach
  // others that were too far away before. The list therefore holds no overlapping areas.
  for (auto near = std::ranges::find_if(damage, isNear); near != damage.end();
       near = std::ranges::find_if(damage, isNear)) {
    area = {glm::min(area.min, near->min), glm::max(area.max, near->max)};
    damage.erase(near);
  }
  damage.push_back(area);
}

void Renderer::Paint(const Rect& area) {
  const auto fill = [this](const Rect& rect, Color color) {
    const SDL_Rect place = ToSdl(rect);
    SDL_SetRenderDrawBlendMode(output, color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(output, color.r, color.g, color.b, color.a);
    SDL_RenderFillRect(output, &place);
  };
  const auto isSolid = [](const Stroke& stroke) {
    return stroke.color.a == 255 && (!stroke.picture || stroke.picture->opaque);
  };

  // Nothing behind the frontmost stroke that covers the whole area can show.
  size_t first = strokes.size();
  // Ends with `first` one past the covering stroke, or at 0 when there is none and the bar colour
  // must go underneath. A turned stroke does not count, as its bounds are larger than what it
  // covers.
  while (first > 0 && !(isSolid(strokes[first - 1]) && strokes[first - 1].degrees == 0 &&
                        strokes[first - 1].bounds.Intersection(area) == area)) {
    --first;
  }
  SDL_RenderSetClipRect(output, nullptr);
  if (first == 0) fill(area, kBarColor);

  for (const Stroke& stroke : std::span(strokes).subspan(first == 0 ? 0 : first - 1)) {
    if (!stroke.bounds.Overlaps(area)) continue;
    const SDL_Rect clip = ToSdl(stroke.clip.Intersection(area)), place = ToSdl(stroke.place);
    SDL_RenderSetClipRect(output, &clip);
    if (!stroke.picture) {
      fill(stroke.place, stroke.color);
      continue;
    }
    SDL_Texture* texture = stroke.picture->texture.get();
    // Strokes can share a texture, so its blend mode, colour and alpha are set anew before each
    // copy.
    SDL_SetTextureBlendMode(
        texture, isSolid(stroke) && stroke.degrees == 0 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(texture, stroke.color.r, stroke.color.g, stroke.color.b);
    SDL_SetTextureAlphaMod(texture, stroke.color.a);
    SDL_RenderCopyEx(output, texture, nullptr, &place, stroke.degrees, nullptr,
                     stroke.mirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
  }
}

}  // namespace quillmart
