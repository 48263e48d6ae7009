#include "research/creation/purchase_toy_manager.h"

#include "engine/motion/tween.h"

namespace quillmart {
namespace {

constexpr TextId kInstant{103002};
constexpr TextId kHeading{103003};
constexpr Vec2 kDrawerSize{1424, 720};
constexpr float kOpenY = -1000;
constexpr float kShutY = -1720;
constexpr int kColumns = 5;
constexpr Vec2 kSlotSize{260, 252};
constexpr Vec2 kFirstSlot{-548, 130};
constexpr Vec2 kSlotPitch{274, -266};

Node& AddDrawer(Node& parent, Ui& ui) {
  Node& drawer =
      AddBox(parent, "instant_drawer", {0, kShutY}, kDrawerSize, {theme::kMint.highlight, 56, theme::kInk, 8})
          .node;
  drawer.Add<Touchable>();
  AddIcon(drawer, "icons/wand", {-625, 305}, 80);
  AddLabel(ui, drawer, "heading", kHeading, {-50, 302}, {1040, 64}, theme::kLabel.Aligned(Align::Left));
  drawer.SetActive(false);
  return drawer;
}

}  // namespace

PurchaseToyManager::PurchaseToyManager(Node& node, Ui& ui, DebugPlayerManager& player,
                                       ResearchToyPositionManager& board, InstanceGenPopup& popup)
    : Component(node), drawer(AddDrawer(node, ui)) {
  FaceButton& opener = AddButton(ui, node, "instant_button", FromTopLeft({260, 2420}), {410, 190},
                                 {theme::kMint, kInstant, "icons/wand"});
  opener.node.SendToBack();
  opener.tapped.Connect(*this, [this] { Slide(true); });
  AddIconButton(ui, drawer, "instant_close", "icons/arrow_down", {610, 335}, theme::kSky, 124)
      .tapped.Connect(*this, [this] { Slide(false); });
  // It gets out of the way of a toy that is headed for the slots or the basket beneath it.
  board.toyCarried.Connect(*this, [this](Vec2 point) {
    if (drawer.interactable && drawer.WorldRect().Contains(point)) Slide(false);
  });

  for (int index = 0; index < ToyCollection::kTopResearchToy; ++index) {
    const Vec2 place = kFirstSlot + kSlotPitch * Vec2{index % kColumns, index / kColumns};
    drawer.AddChild(fmt::format("instant_{}", index + 1), place, kSlotSize)
        .Add<ToyCreateSlot>(ui, player, board, popup, index + 1);
  }
}

void PurchaseToyManager::Slide(bool open) {
  tween::StopAll(drawer);
  drawer.SetActive(true);
  // The slots wait for the drawer to stand still, so that a second tap on the opener buys nothing.
  drawer.interactable = false;
  tween::MoveY(drawer, open ? kOpenY : kShutY, 0.25s).Eased(Ease::OutQuad).Then([this, open] {
    drawer.SetActive(open);
    drawer.interactable = true;
  });
}

}  // namespace quillmart
