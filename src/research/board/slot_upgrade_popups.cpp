/*
 * Sells further slots through two popups that share one layout: the present count, the next count
 * and one or more price buttons. Each popup looks up its offer by the number of purchases already
 * made, and the base turns that row into texts and button states. A tap pays first, then raises
 * the count in the player's record, then hides the popup. A payment that fails leaves everything
 * as it was, with the popup still open.
 */
#include "research/board/slot_upgrade_popups.h"

namespace quillmart {
namespace {

Text& AddCountCard(Node& body, const std::string& name, const std::string& icon, float x,
                   const BoxStyle& style) {
  Node& card = AddBox(body, name + "_card", {x, 30}, {320, 340}, style).node;
  AddIcon(card, icon, {0, 62}, 160);
  return AddText(card, name, {0, -88}, {260, 110}, theme::kHeading.Sized(88));
}

}  // namespace

// The cards are built in the initialiser list because the two count texts are kept as references.
// They hang on body, which the base class has to set up first.
SlotCountPopup::SlotCountPopup(Node& node, Ui& ui, TextId title, TextId note, const std::string& icon)
    : PopupController(node, ui, {.title = title, .size = {1120, 960}}),
      currentSlotCount(AddCountCard(body, "current_slot_count", icon, -260, theme::kCard)),
      nextSlotCount(
          AddCountCard(body, "next_slot_count", icon, 260, theme::kCard.Filled(theme::kSun.highlight))) {
  AddLabel(ui, body, "note", note, {0, 290}, {940, 130}, theme::kBody);
  AddIcon(body, "icons/upgrade", {0, 30}, 128).node.rotation = -90;
}

FaceButton& SlotCountPopup::AddPriceButton(std::string name, const std::string& currencyIcon, float x) {
  // The pointer is kept so that ShowOffer can reach every button later; the caller gets the same
  // button to connect its tap.
  return *buttons.emplace_back(
      &AddButton(ui, body, std::move(name), {x, -295}, {460, 160}, {.icon = currencyIcon}));
}

void SlotCountPopup::ShowOffer(int count, int nextCount, const std::string& price) {
  currentSlotCount.text = std::to_string(count);
  nextSlotCount.text = std::to_string(nextCount);
  // All buttons show the same text. Counts of 5 and 6 give the price and a live button; 6 and 6
  // give the maximum text and a disabled one.
  for (FaceButton* button : buttons) {
    button->label.text = count == nextCount ? ui.dt.GetMtext(texts::kMax) : price;
    button->SetInteractable(count != nextCount);
  }
}

ResearchSlotUpgradePopup::ResearchSlotUpgradePopup(Node& node, Ui& ui, DebugPlayerManager& player)
    : SlotCountPopup(node, ui, TextId{103020}, TextId{103021}, "icons/board_slots"), player(player) {
  AddPriceButton("buy_slot", "icons/coin", 0).tapped.Connect(*this, [this] { TouchUpgradeByGold(); });
}

void ResearchSlotUpgradePopup::CustomeShow() {
  Show();
  LoadInformation();
}

void ResearchSlotUpgradePopup::LoadInformation() {
  ShowOffer(Row().Count, Row().NextCount, ui.dt.GetGoldPriceText(Row().PriceValue, Row().PriceUnit));
}

void ResearchSlotUpgradePopup::TouchUpgradeByGold() {
  // Payment has to come before the upgrade: Row() is looked up anew at each call by the purchase
  // count, so afterwards it may give the price of the next slot.
  if (!player.wallet.PayGold(Row().PriceValue, Row().PriceUnit)) return;
  player.board.UpgradeResearchSlot();
  // Sent after the upgrade, so listeners find the new count in the record.
  purchased.Emit();
  LoadInformation();
  Hide();
}

StorageResearchSlotUpgradePopup::StorageResearchSlotUpgradePopup(Node& node, Ui& ui,
                                                                 DebugPlayerManager& player)
    : SlotCountPopup(node, ui, TextId{103022}, TextId{103023}, "icons/box"), player(player) {
  // The two buttons differ in name and place; both lead to TouchUpgrade and cost the same.
  for (const auto& [name, x] : {std::pair{"buy_storage", -245.f}, {"buy_storage_premium", 245.f}}) {
    AddPriceButton(name, "icons/chocolate", x).tapped.Connect(*this, [this] { TouchUpgrade(); });
  }
}

void StorageResearchSlotUpgradePopup::CustomeShow() {
  Show();
  ShowOffer(Row().Count, Row().NextCount, std::to_string(Row().PriceValue));
}

void StorageResearchSlotUpgradePopup::TouchUpgrade() {
  if (!player.wallet.PayChoco(Row().PriceValue)) return;
  player.town.UpgradeStorageResearchSlot();
  // The texts are not redrawn here, since CustomeShow fills them again at the next opening.
  Hide();
}

}  // namespace quillmart
