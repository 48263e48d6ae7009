#include <glm/trigonometric.hpp>

#include "engine/motion/body.h"
#include "research/toy/store_research_toy.h"
#include "scenes/developer/pages.h"
#include "scenes/game.h"

namespace quillmart {
namespace {

/// Plays the two halves of a merge, and works out a throw.
class TestMergeAni : public Component {
 public:
  TestMergeAni(Node& node, Ui& ui, DebugPlayerManager& player)
      : Component(node),
        panel(AddPanel(node, "panel", {0, 100}, {1280, 1700})),
        list{&AddToy(ui, player, -110), &AddToy(ui, player, 110)},
        goalObj(AddImage(panel, "goal", "props/keep_basket", {380, -300}, {300, 284}).node),
        genObject(AddImage(panel, "thrown_toy", "toy/1", {-420, -300}, {180, 180}).node),
        velocityText(AddText(panel, "velocity", {0, -520}, {1000, 70})) {
    AddButton(ui, panel, "merge", {0, 300}, {560, 160}, {.label = TextId{107541}})
        .tapped.Connect(*this, [this] { ShowMergeAni(); });
    AddButton(ui, panel, "throw", {0, -680}, {560, 160}, {theme::kMint, TextId{107542}})
        .tapped.Connect(*this, [this] { GentToy(); });
  }

 private:
  StoreResearchToy& AddToy(Ui& ui, DebugPlayerManager& player, float x) {
    auto& toy =
        panel.AddChild("toy", {x, 580}, StoreResearchToy::kSize).Add<StoreResearchToy>(panel, ui, player, 3);
    toy.StopGoldDrops();
    toy.drag.DragStop();
    return toy;
  }

  void ShowMergeAni() {
    list[0]->LeftMergeAni();
    list[1]->RightMergeAni();
  }

  /// Puts the toy at the tip of its launch velocity, which makes that vector visible.
  void GentToy() {
    const Vec2 velocity = GetVelocity(genObject.position / kWorldUnit, goalObj.position / kWorldUnit, 45);
    velocityText.text = fmt::format("({:.2f}, {:.2f})", velocity.x, velocity.y);
    genObject.position = glm::clamp(velocity * kWorldUnit, Vec2{-520, -400}, Vec2{520, 120});
  }

  /// What carries a body from `current` to `target` at that angle; nothing if the target is too high for it.
  static Vec2 GetVelocity(Vec2 current, Vec2 target, float angle) {
    const float distance = std::abs(target.x - current.x), slope = std::tan(glm::radians(angle));
    const float drop = current.y - target.y + distance * slope;
    if (drop <= 0) return {0, 0};
    const float speed = std::sqrt(0.5f * Body::kGravity * distance * distance / drop);
    return {current.x < target.x ? speed : -speed, speed * slope};
  }

  Node& panel;
  std::array<StoreResearchToy*, 2> list;
  Node& goalObj;
  Node& genObject;
  Text& velocityText;
};

}  // namespace

void BuildMergeAnimationPage(Node& page, Game& game) { page.Add<TestMergeAni>(game.ui, game.player); }

}  // namespace quillmart
