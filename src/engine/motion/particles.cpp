/*
 * Spawns a ring of sprites under one new node and moves them all with a single tween, whose end
 * destroys that node. Children and end points are matched by index, so the cloud's children must
 * keep their order.
 */
#include "engine/motion/particles.h"

#include "engine/motion/tween.h"
#include "engine/scene/world.h"
#include "engine/widgets/image.h"

namespace quillmart {

Node& Emit(Node& parent, Vec2 position, const ParticleBurst& burst) {
  Random& random = parent.world.effectsRandom;
  Node& cloud = parent.AddChild("particles", position);
  std::vector<Vec2> ends;
  for (int i = 0; i < burst.count; ++i) {
    // Two sizes only, so that every burst is drawn from the same few pictures.
    Node& particle = cloud.AddChild("particle", {0, 0}, Vec2{i % 2 ? burst.size : burst.size * 0.7f});
    particle.Add<Image>(random.Pick(burst.sprites)).tint = random.Pick(burst.tints);
    // Each particle has its own slice of the circle: of 10, number 3 flies off between 108 and
    // 136.8 degrees.
    const float degrees = (i + random.Between(0, 0.8f)) * 360 / burst.count;
    ends.push_back(Transform::Of({0, 0}, {1, 1}, degrees).xAxis * (burst.reach * random.Between(0.55f, 1)));
  }
  tween::Run(cloud, burst.length, [&cloud, ends = std::move(ends), fall = burst.fall](float t) {
    for (size_t i = 0; i < ends.size(); ++i) {
      // Halfway through, a particle has covered 87.5% of its reach but only a quarter of its fall.
      cloud.Children()[i]->position = ends[i] * (1 - (1 - t) * (1 - t) * (1 - t)) - Vec2{0, fall * t * t};
    }
    cloud.alpha = std::min(1.f, 3 * (1 - t));
  }).Then([&cloud] { cloud.Destroy(); });
  return cloud;
}

}  // namespace quillmart
