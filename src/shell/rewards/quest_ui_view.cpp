/*
 * Builds the quest panel's nodes and defines the states that fold it out and in. The poses act on
 * the panel alone; the tab is its sibling and carries the done mark, so both stay in view while
 * the panel is folded.
 */
#include "shell/rewards/quest_ui.h"

namespace quillmart {
namespace {

/// The node's own position is that of the tab, and the panel grows from under it to the right.
constexpr Vec2 kPanelSize{1392, 230};
// The card's centre lies at 1392 / 2 - 106 = 590, which puts its left edge 106 to the left of the
// node's origin.
constexpr float kBehindTab = 106;
constexpr Seconds kFolding = 0.2s;

}  // namespace

QuestUI::View QuestUI::BuildView(Node& node, Ui& ui) {
  Node& panel = node.AddChild("quest_panel");
  Node& card =
      AddBox(panel, "card", {kPanelSize.x / 2 - kBehindTab, 0}, kPanelSize, theme::kSlot.Rounded(48)).node;
  card.Add<Touchable>();
  FaceButton& tab = AddMenuButton(ui, node, "quest_tab", "icons/quest", TextId{102100}, {0, 12});
  return {
      .panel = panel,
      .questText =
          AddText(card, "quest_text", {-80, 38}, {780, 108}, theme::kBody.Sized(44).Aligned(Align::Left)),
      .progress = AddBar(card, "quest_progress", {-80, -54}, {780, 40}, theme::kMint),
      .rewardButton = AddButton(ui, card, "quest_reward", {500, 2}, {330, 140}, {.icon = "icons/coin"}),
      .tab = tab,
      .doneMark = AddImage(tab.node, "quest_done", "icons/alert", {72, 72}, {68, 68}).node,
  };
}

void QuestUI::DefineClips() {
  // The curve slows towards the open end: a share of 0.5 already gives 0.75 of the width and
  // opacity. At 0 the panel is switched off altogether.
  const auto unfold = [&panel = view.panel](float share) {
    panel.scale.x = panel.alpha = share * (2 - share);
    panel.SetActive(share > 0);
  };
  animator.Define(kIdle, {.pose = [unfold](float) { unfold(0); }});
  animator.Define(kShow, {.length = kFolding, .pose = unfold, .next = kShowIdle});
  animator.Define(kShowIdle, {.pose = [unfold](float) { unfold(1); }});
  // Runs the same curve backwards and ends in kIdle, the one state from which TouchButton unfolds.
  animator.Define(kHide,
                  {.length = kFolding, .pose = [unfold](float time) { unfold(1 - time); }, .next = kIdle});
}

}  // namespace quillmart
