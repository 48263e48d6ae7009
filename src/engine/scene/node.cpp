/*
 * Maintains a tree in which parents own their children and nodes own their components. Removal has
 * two stages: a dead flag spreads down the subtree at once, then the detached subtree goes to the
 * world, which frees it later. Whether a node is active in the scene is computed from its
 * ancestors, so changes are pushed down to the components, which remember the state they last saw.
 * New components wait in the world's queue, which calls back to start them.
 */
#include "engine/scene/node.h"

#include <algorithm>

#include "engine/scene/world.h"

namespace quillmart {

Node::Node(World& world, std::string name)
    : Owner(world.scheduler, std::make_shared<Life>(Life{std::move(name)})), world(world) {}

Node::~Node() {
  Kill();
  // Last made, first gone: whatever a constructor was given outlives the object that it made.
  while (!children.empty()) children.pop_back();
  while (!components.empty()) components.pop_back();
}

Node& Node::AddChild(std::string name, Vec2 childPosition, Vec2 childSize) {
  Node& child = *children.emplace_back(std::make_unique<Node>(world, std::move(name)));
  child.parent = this;
  child.position = childPosition;
  child.size = childSize;
  // A child of a dead node must be born dead, because `Kill` stops at nodes that are already dead
  // and would not come back for it.
  child.GetLife()->alive = IsAlive();
  return child;
}

void Node::Adopt(std::unique_ptr<Component> component) {
  world.QueueStart(*components.emplace_back(std::move(component)));
}

void Node::Destroy() {
  // A second call finds the node dead and does nothing. The root has no parent and cannot be
  // destroyed this way.
  if (!IsAlive() || !parent) return;
  Kill();
  // The world holds the memory for now, so a handler that destroys its own node can still return
  // through it.
  world.Bury(Detach());
}

void Node::DestroyChildren() {
  // Each `Destroy` takes a node out of `children`, so the loop needs a copy.
  for (Node* child : ChildList()) child->Destroy();
}

void Node::Kill() {
  if (!std::exchange(GetLife()->alive, false)) return;
  for (const auto& child : children) child->Kill();
}

std::unique_ptr<Node> Node::Detach() {
  auto& siblings = std::exchange(parent, nullptr)->children;
  const auto place = std::ranges::find(siblings, this, &std::unique_ptr<Node>::get);
  // Ownership has to move out first, or the erase would delete this very node. Callers make sure
  // that there is a parent.
  std::unique_ptr<Node> self = std::move(*place);
  siblings.erase(place);
  return self;
}

std::vector<Node*> Node::ChildList() const {
  std::vector<Node*> list;
  for (const auto& child : children) list.push_back(child.get());
  return list;
}

// Searches depth first: the whole branch under one child comes before the next child.
Node* Node::Find(std::string_view name) const {
  for (const auto& child : children) {
    if (child->Name() == name) return child.get();
    if (Node* found = child->Find(name)) return found;
  }
  return nullptr;
}

bool Node::IsWithin(const Node& ancestor) const {
  return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

void Node::SetParent(Node& newParent) {
  if (!IsAlive() || !parent) return;
  // Otherwise the node would own itself through its descendants.
  if (newParent.IsWithin(*this)) throw std::logic_error(Name() + " cannot be put inside itself");
  if (!newParent.IsAlive()) return Destroy();
  // Read while the old ancestors still apply, then converted for the new parent. Only the position
  // is kept: local scale and rotation now combine with those of the new ancestors.
  const Vec2 place = WorldPosition();
  std::unique_ptr<Node> self = Detach();
  parent = &newParent;
  parent->children.push_back(std::move(self));
  SetWorldPosition(place);
  RefreshEnabled();
}

void Node::SetSiblingIndex(size_t index) {
  if (!parent) return;
  Node* home = parent;
  std::unique_ptr<Node> self = Detach();
  parent = home;
  // The index counts the siblings without this node: moving A to 1 in A, B, C gives B, A, C.
  // Larger values mean the end.
  home->children.insert(home->children.begin() + std::min(index, home->children.size()), std::move(self));
}

void Node::SetActive(bool value) {
  if (std::exchange(active, value) != value) RefreshEnabled();
}

bool Node::IsActiveInScene() const { return active && IsAlive() && (!parent || parent->IsActiveInScene()); }

void Node::RefreshEnabled() {
  // By index and over a copy: a component may add components or move children as it is enabled.
  for (size_t i = 0; i < components.size(); ++i) components[i]->RefreshEnabled();
  for (Node* child : ChildList()) {
    // An inactive child stays disabled whatever its ancestors do.
    if (child->active) child->RefreshEnabled();
  }
}

Transform Node::WorldTransform() const {
  return parent ? parent->WorldTransform() * LocalTransform() : LocalTransform();
}

void Node::SetWorldPosition(Vec2 point) { position = parent ? parent->ToLocal(point) : point; }

// Shares the node's life record, so killing the node ends its components too.
Component::Component(Node& node) : Owner(node.world.scheduler, node.GetLife()), node(node) {}

void Component::RefreshEnabled() {
  if (enabled == node.IsActiveInScene()) return;
  enabled = !enabled;
  // The queue drops a component whose node is inactive when its turn comes, so it has to be queued
  // again here.
  if (enabled && !started) node.world.QueueStart(*this);
  GetLife()->Run([this] { enabled ? OnEnable() : OnDisable(); });
}

void Component::StartIfActive() {
  if (started || !node.IsActiveInScene()) return;
  // Set first, or `RefreshEnabled` would queue it once more. `OnEnable` thus comes before `Start`,
  // and a duplicate queue entry has no effect.
  started = true;
  RefreshEnabled();
  GetLife()->Run([this] { Start(); });
}

}  // namespace quillmart
