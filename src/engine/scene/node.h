#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/core/owner.h"

namespace quillmart {

class Component;
class Graphic;
class Touchable;
class World;

/// A named place in the scene: a rectangle centred on its position, with children that are drawn over
/// it in order, and components that give it looks and behaviour.
class Node final : public Owner {
 public:
  Node(World& world, std::string name);
  ~Node();

  const std::string& Name() const { return GetLife()->name; }
  void Rename(std::string name) { GetLife()->name = std::move(name); }

  Node& AddChild(std::string name, Vec2 position = {0, 0}, Vec2 size = {0, 0});
  /// Constructs `T(node, args...)`. The component lives as long as the node.
  template <class T, class... Args>
  T& Add(Args&&... args) {
    auto component = std::make_unique<T>(*this, std::forward<Args>(args)...);
    T& added = *component;
    Adopt(std::move(component));
    return added;
  }
  template <class T>
  T* Get() const {
    for (const auto& component : components) {
      if (T* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
  }

  /// The node and all below it leave the scene and stop working at once; their memory stays valid
  /// until the end of the frame.
  void Destroy();
  void DestroyChildren();

  Node* Parent() const { return parent; }
  /// Moves, adds and removals invalidate this list: to make any while looping, loop over `ChildList`.
  const std::vector<std::unique_ptr<Node>>& Children() const { return children; }
  std::vector<Node*> ChildList() const;
  /// The first node of that name below this one.
  Node* Find(std::string_view name) const;
  bool IsWithin(const Node& ancestor) const;

  /// Becomes the last child of `newParent`, staying where it is on the canvas.
  void SetParent(Node& newParent);
  void SetSiblingIndex(size_t index);
  void BringToFront() { SetSiblingIndex(SIZE_MAX); }
  void SendToBack() { SetSiblingIndex(0); }

  /// An inactive node and all below it are neither drawn nor touched.
  void SetActive(bool value);
  bool IsActive() const { return active; }
  bool IsActiveInScene() const;

  Rect LocalRect() const { return Rect::Around({0, 0}, size); }
  Transform LocalTransform() const { return Transform::Of(position, scale, rotation); }
  Transform WorldTransform() const;
  Rect WorldRect() const { return WorldTransform().Bounds(LocalRect()); }
  Vec2 WorldPosition() const { return WorldTransform().origin; }
  void SetWorldPosition(Vec2 point);
  /// A point of the canvas as a position for a child of this node.
  Vec2 ToLocal(Vec2 point) const { return WorldTransform().Unapply(point); }

  World& world;
  Vec2 position{0, 0};
  Vec2 size{0, 0};
  Vec2 scale{1, 1};
  float rotation = 0;  ///< Degrees, anticlockwise.

  // These hold for the node and all below it.
  float alpha = 1;
  bool greyed = false;        ///< Drawn without colour: the look of what cannot be used now.
  bool pushedIn = false;      ///< Drawn a little smaller and darker: the look of a held button.
  bool clips = false;         ///< Nothing shows outside `size`, and off screen nothing is visited.
  bool interactable = true;   ///< When false, touches are swallowed without effect.
  bool blocksTouches = true;  ///< When false, touches fall through.

  // Kept by the engine's own components.
  Graphic* graphic = nullptr;
  Touchable* touchable = nullptr;
  struct TweenClaims {
    std::array<const void*, 5> properties{};
    int generation = 0;
  } tweenClaims;

 private:
  void Adopt(std::unique_ptr<Component> component);
  std::unique_ptr<Node> Detach();
  void Kill();
  void RefreshEnabled();

  Node* parent = nullptr;
  bool active = true;
  std::vector<std::unique_ptr<Component>> components;
  std::vector<std::unique_ptr<Node>> children;
};

/// Looks or behaviour on a node. Its constructor is its waking; `Start` follows later in the same frame
/// in which the node is first active, when the rest of the scene has been built.
class Component : public Owner {
 public:
  explicit Component(Node& node);
  virtual ~Component() = default;

  Node& node;

 protected:
  virtual void Start() {}
  /// Each time the node becomes active in the scene, and inactive again.
  virtual void OnEnable() {}
  virtual void OnDisable() {}

 private:
  friend class Node;
  friend class World;
  void RefreshEnabled();
  void StartIfActive();

  bool enabled = false;
  bool started = false;
};

}  // namespace quillmart
