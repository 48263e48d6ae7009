/*
 * Advances the game one frame at a time: waiting components start, input is delivered, scheduled
 * work runs, and only then is a requested scene swapped in. Destroyed nodes are freed at the end,
 * so pointers to them last through the frame's work unless a swap frees them earlier.
 */
#include "engine/scene/world.h"

namespace quillmart {

// The scheduler is declared before the root, whose constructor needs it. No component may be added
// in these initialisers, as the start queue is built later.
World::World(uint64_t seed)
    : random(seed),
      effectsRandom(~seed),
      root(*this, "root"),
      services(root.AddChild("services")),
      stage(root.AddChild("stage")),
      overlay(root.AddChild("overlay")),
      input(root) {}

World::~World() {
  scheduler.Clear();
  graveyard.clear();
}

void World::Step() {
  StartComponents();
  input.Dispatch();
  scheduler.Step();
  // Starts what input and scheduled work have just added, within the same frame.
  StartComponents();
  if (!nextScene.empty()) SwapScene();
  frameEnding.Emit();
  graveyard.clear();
}

void World::Close() {
  sceneEnding.Emit();
  frameEnding.Emit();
}

void World::Run(Seconds length) {
  for (int steps = StepsIn(length); steps > 0; --steps) Step();
}

void World::DefineScene(const std::string& name, SceneBuilder builder) {
  builders[name] = std::move(builder);
}

std::vector<std::string> World::SceneNames() const {
  std::vector<std::string> names;
  for (const auto& [name, builder] : builders) names.push_back(name);
  return names;
}

void World::LoadScene(const std::string& name) {
  if (!builders.contains(name)) throw std::invalid_argument("there is no scene \"" + name + "\"");
  nextScene = name;
}

void World::LoadSceneAsync(const std::string& name) {
  constexpr Seconds kLoadingTime = 3 * kStep;
  // The job belongs to `services`, so a scene change in the meantime does not cancel it.
  services.After(
      kLoadingTime, [this, name] { LoadScene(name); }, Clock::Real);
}

void World::StartComponents() {
  // Starting one component may queue others; they start in this same pass.
  while (!waitingToStart.empty()) {
    const Handle<Component> component = std::move(waitingToStart.front());
    waitingToStart.pop_front();
    if (component) component->StartIfActive();
  }
}

void World::SwapScene() {
  sceneEnding.Emit();
  // Emptied before the builder runs, so a scene requested during building is kept for the next
  // swap.
  sceneName = std::exchange(nextScene, {});
  stage.DestroyChildren();
  graveyard.clear();
  Node& scene = stage.AddChild(sceneName, {0, 0}, kCanvasSize);
  // A scene that is only half built would be full of dangling references.
  if (!scene.GetLife()->Run([&] { builders.at(sceneName)(scene); })) scene.Destroy();
  StartComponents();
  sceneLoaded.Emit();
}

}  // namespace quillmart
