/*
 * Shows the profit's text in a pill and writes it anew at each change signal. The constructor
 * writes it once by itself, so the pill does not wait for the first change.
 */
#include "store/revenue/current_revenue_display.h"

#include "player/operations/idle_profit.h"
#include "shell/ui/widgets.h"

namespace quillmart {

CurrentRevenueDisplay::CurrentRevenueDisplay(Node& node, Ui& ui, IdleProfit& idleProfit)
    : Component(node),
      idleProfit(idleProfit),
      currentRevenueText(AddPill(node, "revenue", "icons/coin", {0, 0}, node.size).text) {
  constexpr float kUnitWidth = 84;
  Node& amount = currentRevenueText.node;
  // Makes room for the unit on the right. A text 300 wide at x 0 becomes 216 wide at -42, so its
  // left edge stays at -150 and its right edge comes to 66.
  amount.size.x -= kUnitWidth;
  amount.position.x -= kUnitWidth / 2;
  currentRevenueText.style = theme::kLabel.Aligned(Align::Right);
  AddLabel(ui, node, "per_second", TextId{102310},
           amount.position + Vec2{(amount.size.x + kUnitWidth) / 2 + 8, -2}, {kUnitWidth, amount.size.y},
           theme::kSmall.Colored(theme::kSoftInk).Aligned(Align::Left));
  idleProfit.changed.Connect(*this, [this] { Init(); });
  Init();
}

void CurrentRevenueDisplay::Init() { currentRevenueText.text = idleProfit.RevenueText(); }

}  // namespace quillmart
