/*
 * Works out what is visible and where it can be touched. LookAt walks the node tree and lists the
 * visible parts, and Reach then asks the world's own hit test whether a press there would land on
 * the node. A Sighting holds a bare node pointer, so look again once frames have been played.
 */
#include "driver/screen.h"

#include "engine/widgets/text.h"

namespace quillmart {
namespace {

void Collect(Node& node, const Transform& parent, Rect clip, std::vector<Sighting>& sightings) {
  if (!node.IsActive() || node.alpha <= 0 || node.scale.x == 0 || node.scale.y == 0) return;
  const Transform transform = parent * node.LocalTransform();
  const Rect area = transform.Bounds(node.LocalRect()).Intersection(clip);
  if (!area.IsEmpty()) sightings.push_back({&node, area});
  // Children of a node that does not clip are still visited when it is off screen itself, as they
  // may lie elsewhere.
  if (node.clips && (clip = area).IsEmpty()) return;
  for (const auto& child : node.Children()) Collect(*child, transform, clip, sightings);
}

std::optional<std::string> WordsOf(const Node& node) {
  if (const Text* text = dynamic_cast<Text*>(node.graphic)) return text->text;
  for (const auto& child : node.Children()) {
    if (auto words = child->IsActive() ? WordsOf(*child) : std::nullopt; words && !words->empty())
      return words;
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> Sighting::Words() const { return WordsOf(*node); }

std::optional<Vec2> Sighting::Reach() const {
  // The centre is tried first, then points 15% in from the edges, for a node that is partly
  // covered.
  for (const float y : {0.5f, 0.15f, 0.85f}) {
    for (const float x : {0.5f, 0.15f, 0.85f}) {
      const Vec2 point = area.min + area.Size() * Vec2{x, y};
      const Touchable* hit = node->world.input.HitTest(point);
      if (!hit) continue;
      // A node with its own touchable must be hit itself. Another one counts if the hit is inside
      // it, or is a responding ancestor.
      if (node->touchable ? hit == node->touchable
                          : hit->node.IsWithin(*node) || (node->IsWithin(hit->node) && hit->Responds())) {
        return point;
      }
    }
  }
  return std::nullopt;
}

bool Sighting::IsTappable() const { return node->touchable && node->touchable->Responds() && Reach(); }

std::vector<Sighting> LookAt(const World& world) {
  std::vector<Sighting> sightings;
  for (const auto& layer : world.root.Children()) Collect(*layer, {}, CanvasRect(), sightings);
  return sightings;
}

bool IsCalled(const Node& node, std::string_view path) {
  const size_t slash = path.rfind('/');
  if (slash == std::string_view::npos) return node.Name() == path;
  if (node.Name() != path.substr(slash + 1)) return false;
  // The levels between may be skipped, so "popup/ok" also matches popup/panel/ok.
  for (const Node* ancestor = node.Parent(); ancestor; ancestor = ancestor->Parent()) {
    if (IsCalled(*ancestor, path.substr(0, slash))) return true;
  }
  return false;
}

}  // namespace quillmart
