/*
 * Lays out an upgrade's present and next values, and the popup around them. The sheet's
 * constructor builds one card for each stat, and Fill later writes into those cards in the same
 * order. All heights follow from the number of stats, and the sheet places its parts from its
 * node's height, so that node must be made with SizeFor.
 */
#include "shell/ui/upgrade_popup.h"

#include "shell/ui/effects.h"

namespace quillmart {
namespace {

constexpr TextId kTopLevel{105003};

constexpr Vec2 kLineSize{1060, 116};
constexpr float kLinePitch = 132;
constexpr float kFooterHeight = 260;
constexpr float kHeaderHeight = 450;
constexpr float kMargin = 70;
constexpr float kNowX = 6, kArrowX = 190, kNextX = 366;

// Three lines give a sheet 3 * 132 + 260 = 656 high, and so a panel 1200 wide and 1176 high.
Vec2 PanelSize(size_t lines) {
  return UpgradeSheet::SizeFor(lines) + Vec2{2 * kMargin, kHeaderHeight + kMargin};
}

}  // namespace

Vec2 UpgradeSheet::SizeFor(size_t lines) { return {kLineSize.x, kLinePitch * float(lines) + kFooterHeight}; }

UpgradeSheet::UpgradeSheet(Node& node, Ui& ui, const std::vector<UpgradeStat>& stats)
    : Component(node),
      button(AddButton(ui, node, "upgrade", {0, 85 - node.size.y / 2}, {560, 164}, {.icon = "icons/coin"})),
      ui(ui),
      caption(AddText(node, "upgrade_caption", {0, 212 - node.size.y / 2}, {kLineSize.x, 60},
                      theme::kLabel.Colored(theme::kSoftInk))) {
  // The first card touches the node's top edge. With three lines the height is 656, so the cards
  // sit at y 270, 138 and 6.
  float y = (node.size.y - kLineSize.y) / 2;
  for (const UpgradeStat& stat : stats) {
    Node& card = AddBox(node, "upgrade_line", {0, y}, kLineSize, theme::kCard).node;
    AddLabel(ui, card, "label", stat.label, {-320, 4}, {350, 70}, theme::kLabel.Aligned(Align::Left));
    const TextStyle style = theme::kAmount.Sized(52);
    lines.push_back({AddText(card, fmt::format("{}_now", stat.name), {kNowX, 4}, {270, 70}, style),
                     AddIcon(card, "icons/arrow_right", {kArrowX, 4}, 64).node,
                     AddText(card, fmt::format("{}_next", stat.name), {kNextX, 4}, {270, 70},
                             style.Colored(theme::kGood))});
    y -= kLinePitch;
  }
}

void UpgradeSheet::Fill(const std::vector<Change>& changes, const std::optional<std::string>& price) {
  for (size_t i = 0; i < lines.size(); ++i) {
    const auto& [now, arrow, next] = lines[i];
    // A next value needs both a price and a text of its own; otherwise the line shows just the
    // present value.
    const bool hasNext = price && !changes.at(i).next.empty();
    now.text = changes.at(i).now;
    // Alone, the present value moves to the arrow's place, near the middle of the two columns.
    now.node.position.x = hasNext ? kNowX : kArrowX;
    arrow.SetActive(hasNext);
    next.text = changes[i].next;
    next.node.SetActive(hasNext);
  }
  caption.text = ui.dt.GetMtext(price ? texts::kUpgrade : kTopLevel);
  button.icon.sprite = price ? "icons/coin" : "icons/star";
  button.label.text = price.value_or(ui.dt.GetMtext(texts::kMax));
  button.SetInteractable(price.has_value());
}

// The sheet is shifted down by 190, which leaves 450 above it for the ribbon and picture and 70
// below.
UpgradePopup::UpgradePopup(Node& node, Ui& ui, TextId title, std::string sprite,
                           const std::vector<UpgradeStat>& stats)
    : PopupController(node, ui, {.title = title, .size = PanelSize(stats.size())}),
      picture(AddImage(body, "picture", std::move(sprite), {0, body.size.y / 2 - 270}, {480, 290})),
      sheet(body.AddChild("sheet", {0, (kMargin - kHeaderHeight) / 2}, UpgradeSheet::SizeFor(stats.size()))
                .Add<UpgradeSheet>(ui, stats)) {}

// The burst is placed in the picture's parent, so the picture must not be a root node.
void CelebrateUpgrade(Ui& ui, Node& picture) {
  Pop(picture);
  ShowBurst(*picture.Parent(), picture.position, 1.8f);
  ui.effects.PlaySound(EffectType::BuildNew);
}

}  // namespace quillmart
