/*
 * Lays out the closing report as one sheet with three headed groups: customer moods, money and
 * clerks. The helpers draw the fixed icons and captions and return the empty texts, which Show
 * fills in. Heights are measured from the middle of the sheet and grow upwards. The whole sheet is
 * the tap target, and it is also the node that slides.
 */
#include "shell/day/daily_closing_popup.h"

namespace quillmart {
namespace {

constexpr float kInnerWidth = 960;

void AddHeading(Ui& ui, Node& parent, TextId words, float y) {
  AddLabel(ui, parent, "heading", words, {0, y}, {320, 64}, theme::kLabel.Colored(theme::kSoftInk));
  // Each rule reaches from 180 to 480 on its side, which leaves 20 beside the heading's 320 and
  // fills the inner width of 960.
  for (const float x : {-330.f, 330.f}) AddBox(parent, "rule", {x, y}, {300, 8}, theme::kWell);
}

// Three cards of 304, set 328 apart, leave gaps of 24 and together span the inner width: 3 * 304 +
// 2 * 24 = 960.
Text& AddTally(Node& parent, std::string name, std::string icon, float x) {
  Node& card = AddBox(parent, "card", {x, 350}, {304, 170}, theme::kCard).node;
  AddIcon(card, std::move(icon), {-72, 4}, 112);
  return AddText(card, std::move(name), {62, 4}, {130, 80}, theme::kHeading);
}

// The caption ends at x 100 and the amount begins at 110, so a longer amount has to fit its own
// 330 and cannot borrow from the caption.
Text& AddLine(Ui& ui, Node& parent, std::string name, std::string icon, TextId words, float y,
              const BoxStyle& style = theme::kCard) {
  Node& card = AddBox(parent, "line", {0, y}, {kInnerWidth, 116}, style).node;
  AddIcon(card, std::move(icon), {-405, 4}, 80);
  AddLabel(ui, card, "label", words, {-120, 4}, {440, 64}, theme::kLabel.Aligned(Align::Left));
  return AddText(card, std::move(name), {275, 4}, {330, 70}, theme::kAmount.Aligned(Align::Right));
}

}  // namespace

DailyClosingPopup::View DailyClosingPopup::BuildView(Node& node, Ui& ui) {
  // The dimmer hangs from the popup's node and not from the sheet, so it stays in place while the
  // sheet slides.
  AddDimmer(node);
  Node& sheet = AddPanel(node, "closing_report", {0, 0}, {1120, 1640});
  AddIcon(sheet, "icons/night", {0, 990}, 220);
  AddRibbon(ui, sheet, TextId{101040}, {0, 820}, 1240);
  AddHeading(ui, sheet, TextId{101042}, 495);
  AddHeading(ui, sheet, TextId{101043}, 200);
  AddHeading(ui, sheet, TextId{101044}, -295);
  AddLabel(ui, sheet, "tap_hint", TextId{101050}, {0, -680}, {kInnerWidth, 70},
           theme::kAmount.Colored(theme::kCoral.shade));
  // Designated initialisers must keep the order in which the header declares the members. The
  // lines stand 130 apart and are 116 high, so a new one needs the groups below it moved down.
  return {
      .report = *sheet.touchable,
      .dayText = AddText(sheet, "closed_day", {0, 620}, {kInnerWidth, 84}, theme::kHeading),
      .goodFeelingCustomerText = AddTally(sheet, "good_customers", "icons/mood_smile", -328),
      .normalCustomerText = AddTally(sheet, "normal_customers", "icons/mood_normal", 0),
      .badCustomerText = AddTally(sheet, "bad_customers", "icons/mood_angry", 328),
      .revenueText = AddLine(ui, sheet, "day_revenue", "icons/coin", TextId{101045}, 90),
      .spendingText = AddLine(ui, sheet, "day_spending", "icons/wage", TextId{101046}, -40),
      .totalText = AddLine(ui, sheet, "day_total", "icons/receipt", TextId{101047}, -170,
                           theme::kCard.Filled(theme::kSun.highlight)),
      .workText = AddLine(ui, sheet, "working_clerks", "icons/girl", TextId{101048}, -405),
      .nopayText = AddLine(ui, sheet, "unpaid_clerks", "icons/zzz", TextId{101049}, -535),
  };
}

}  // namespace quillmart
