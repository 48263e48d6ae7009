/*
 * Registers tagged rectangles in a map held by the world, and lets a watcher test itself each
 * frame against those with the tags it watches. The difference between the last result and the new
 * one becomes the exit and enter signals.
 */
#include "engine/scene/trigger.h"

#include "engine/scene/world.h"

namespace quillmart {

Trigger::Trigger(Node& node, std::string ownTag) : Component(node), tag(std::move(ownTag)) {
  if (tag.empty()) return;
  // Entries of triggers that are gone are swept out only here, so `Compare` still has to expect
  // empty handles.
  std::erase_if(node.world.triggersByTag, [](const auto& entry) { return !entry.second; });
  node.world.triggersByTag.emplace(tag, *this);
}

void Trigger::Watch(std::string otherTag) {
  // The real clock runs after game time, and so after everything has moved.
  if (watched.empty()) EveryFrame([this] { Compare(); }, Clock::Real);
  watched.push_back(std::move(otherTag));
}

void Trigger::Compare() {
  std::vector<Handle<Trigger>> now;
  // A watcher that is not solid finds nothing, and so reports an exit for whatever was inside.
  if (IsSolid()) {
    const Rect area = node.WorldRect();
    for (const std::string& otherTag : watched) {
      for (auto [entry, end] = node.world.triggersByTag.equal_range(otherTag); entry != end; ++entry) {
        const Trigger* other = entry->second.Get();
        if (other && other != this && other->IsSolid() && other->node.WorldRect().Overlaps(area)) {
          now.push_back(entry->second);
        }
      }
    }
  }
  // The signals run over local lists, and each handle is tested just before use, since a handler
  // may destroy a trigger.
  const std::vector<Handle<Trigger>> before = std::exchange(inside, now);
  for (const auto& other : before) {
    if (other && std::ranges::find(now, other) == now.end()) exited.Emit(*other);
  }
  for (const auto& other : now) {
    if (other && std::ranges::find(before, other) == before.end()) entered.Emit(*other);
  }
}

}  // namespace quillmart
