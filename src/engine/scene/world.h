#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "engine/core/signal.h"
#include "engine/scene/input.h"
#include "engine/scene/node.h"

namespace quillmart {

class Trigger;

/// One running game's nodes, time, input and chance. It needs no window: `Step` is one frame.
class World {
 public:
  using SceneBuilder = std::function<void(Node& scene)>;

  explicit World(uint64_t seed);
  World(const World&) = delete;
  ~World();

  void Step();
  /// Steps through that much real time at once.
  void Run(Seconds length);

  void DefineScene(const std::string& name, SceneBuilder builder);
  std::vector<std::string> SceneNames() const;
  /// Replaces the scene at the end of this frame. Throws for an unknown name.
  void LoadScene(const std::string& name);
  /// The same a few frames later, while the present scene plays on.
  void LoadSceneAsync(const std::string& name);
  /// Empty before the first scene.
  const std::string& SceneName() const { return sceneName; }
  /// The game is closing: the scene puts away what it holds, as for a change of scene, and that is committed.
  void Close();

  Scheduler scheduler;
  Random random;         ///< For the rules.
  Random effectsRandom;  ///< For looks alone, so that a new sparkle never changes a draw.

  Node root;
  Node& services;  ///< Holds the components that outlive a scene.
  Node& stage;     ///< Holds the scene.
  Node& overlay;   ///< Drawn over every scene, and outlives it.
  Input input;

  Signal<> frameEnding;  ///< After all of a frame's work, before it is shown.
  Signal<> sceneEnding;
  Signal<> sceneLoaded;
  bool quitRequested = false;

 private:
  friend class Component;
  friend class Node;
  friend class Trigger;
  void QueueStart(Component& component) { waitingToStart.emplace_back(component); }
  void Bury(std::unique_ptr<Node> node) { graveyard.push_back(std::move(node)); }
  void StartComponents();
  void SwapScene();

  std::map<std::string, SceneBuilder> builders;
  std::string sceneName;
  std::string nextScene;
  std::deque<Handle<Component>> waitingToStart;
  std::vector<std::unique_ptr<Node>> graveyard;
  std::multimap<std::string, Handle<Trigger>> triggersByTag;
};

}  // namespace quillmart
