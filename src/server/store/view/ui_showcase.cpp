/*
 * Keeps a row of slots and shows boxes leaving them for the order box. A slot counts as full when
 * its node has a child, and no other record is kept. A shot box moves to the flying layer, travels
 * for a second and then bursts into the toys of the wish current at that moment. Restock resets
 * all of this to a given number of boxes.
 */
#include "server/store/view/ui_showcase.h"

#include "engine/core/log.h"
#include "engine/motion/tween.h"
#include "engine/scene/world.h"
#include "shell/ui/effects.h"
#include "store/order_box/toy_box.h"

namespace quillmart {
namespace {

constexpr int kSlots = 5;
/// The count comes from the server, and more toys than this would only hide one another.
constexpr int kMostToysShown = 20;

}  // namespace

UIShowcase::UIShowcase(Node& node, Ui& ui, Node& toyboxMask, CurrentWish currentWish)
    : Component(node),
      ui(ui),
      toyboxMask(toyboxMask),
      currentWish(std::move(currentWish)),
      flying(node.AddChild("flying")) {
  const float pitch = node.size.x / kSlots;
  for (int i = 0; i < kSlots; ++i) {
    // The slots are centred on the node: a width of 500 gives a pitch of 100 and centres from -200
    // to 200.
    const Vec2 at{(i + 0.5f) * pitch - node.size.x / 2, 0};
    AddBox(node, "case", at, {pitch - 14, node.size.y},
           {theme::kSky.highlight, 24, theme::kInk, 5, theme::kSky.base, 14});
    // A node of its own, apart from the drawn case, so that its children are boxes and nothing
    // else.
    showcaseBoxGeneratorList.push_back(&node.AddChild("box_slot", at, Vec2{pitch - 16}));
  }
  // The layer was created before the cases and would otherwise lie behind them.
  flying.BringToFront();
}

void UIShowcase::UIShowcaseBoxGen() {
  for (Node* slot : showcaseBoxGeneratorList) {
    if (!slot->Children().empty()) continue;
    Log::Debug("showcaseBox Gen");
    // Returns after one box; with five full slots the loop ends without adding any.
    return Pop(AddImage(*slot, "showcase_box", "props/gift_bundle", {0, 0}, slot->size).node);
  }
}

void UIShowcase::UIShowcaseBoxShot() {
  for (Node* slot : showcaseBoxGeneratorList) {
    if (slot->Children().empty()) continue;
    Node& box = *slot->Children().front();
    // Frees the slot at once, so a new box can appear while this one flies. The start is read
    // after the move, so that both ends of the curve are in the layer's coordinates.
    box.SetParent(flying);
    const Vec2 p0 = box.position, p3 = flying.ToLocal(toyboxMask.WorldPosition()), lift{0, 320};
    tween::Run(box, 1s, [=, &box](float t) {
      box.position = ShopGame::ToyBox::GetPointOnBezierCurve(p0, p0 + lift, p3 + lift, p3, t);
    }).Then([this, &box] {
      Burst();
      box.Destroy();
    });
    return;
  }
}

void UIShowcase::Restock(int boxes) {
  // Everything goes before the refill, because a slot that still had its box would be passed over.
  flying.DestroyChildren();
  toyboxMask.DestroyChildren();
  for (Node* slot : showcaseBoxGeneratorList) slot->DestroyChildren();
  for (int i = 0; i < std::min(boxes, kSlots); ++i) UIShowcaseBoxGen();
}

void UIShowcase::Burst() {
  ui.effects.PlaySound(EffectType::ToyMoveToBox);
  const auto wish = currentWish();
  // Without a customer, or with a toy missing from the tables, there is still the sound and the
  // burst, but no toys.
  if (wish && ui.dt.tables.dicToy.Contains(wish->toyID)) {
    for (int i = 0; i < std::min(wish->toyCount, kMostToysShown); ++i) {
      Node& toy = AddImage(toyboxMask, "packed_toy", ui.ToySprite(wish->toyID), {0, 0}, {100, 100}).node;
      toy.StartRoutine(DropToy(&toy, node.world.effectsRandom.Between(-0.25f, 0.25f)));
    }
  }
  ShowBurst(toyboxMask, {0, 0}, 0.8f);
}

Routine UIShowcase::DropToy(Node* toy, float sideways) {
  constexpr int kSpreadSteps = 20;
  // The steps grow from 0 to 19 times sideways, 190 times in all, so the largest value of 0.25
  // carries a toy 47.5 to the side.
  for (int time = 0; time < kSpreadSteps; ++time) {
    toy->position.x += sideways * time;
    if (time == kSpreadSteps - 1) tween::Scale(*toy, 1.25f, 0.05s);
    co_await Wait(0.01s);
  }
  // The fall and the toy's remaining life both last one second.
  tween::MoveY(*toy, -260, 1s).Eased(Ease::OutQuad);
  toy->Add<DestroyTime>(1s);
}

}  // namespace quillmart
