#include "research/town/deco_purchase_popup.h"

#include "shell/ui/lists.h"

namespace quillmart {
namespace {

constexpr TextId kTitle{103052};
constexpr TextId kNote{103053};
constexpr TextId kBuy{7003};
constexpr TextId kOwned{7004};
constexpr int kPaidInGold = 2;
constexpr int kPaidInChoco = 3;

}  // namespace

DecoPruchaseSlot::DecoPruchaseSlot(Node& node, Ui& ui, DebugPlayerManager& player,
                                   const DT::ToyTownDecoItem& item)
    : Component(node),
      ui(ui),
      player(player),
      item(item),
      button(AddButton(ui, node, fmt::format("buy_decoration_{}", item.Index), {370, -30}, {350, 144},
                       {.icon = "icons/coin"})),
      payText(AddText(node, "pay_text", {370, 78}, {340, 56}, theme::kSmall.Colored(theme::kSoftInk))) {
  node.Add<Box>(theme::kCard);
  AddBox(node, "lawn", {-440, 4}, {220, 214}, {theme::kMint.highlight, 28});
  AddImage(node, "thumbnail", fmt::format("town/decoration_{}", item.Index), {-440, 8}, {200, 200});
  AddLabel(ui, node, "title", TextId{item.MtextID}, {-65, 60}, {480, 76},
           theme::kAmount.Aligned(Align::Left));
  AddPill(node, "resident", "icons/resident", {-200, -42}, {190, 78}).text.text =
      std::to_string(item.Resident);
  AddPill(node, "affection", "icons/deco_point", {44, -42}, {240, 78}).text.text =
      std::to_string(item.Affection);

  if (item.PurchaseType == kPaidInGold) {
    button.label.text = ui.dt.GetGoldPriceText(item.PurchaseValue, item.PurchaseUnit);
  } else if (item.PurchaseType == kPaidInChoco) {
    button.SetTone(theme::kLilac);
    button.icon.sprite = "icons/chocolate";
    button.label.text = std::to_string(item.PurchaseValue);
  } else {
    button.label.text = ui.dt.GetMtext(texts::kFree);
  }
  button.tapped.Connect(*this, [this] { TouchPurchase(); });
  DrawButton();
}

void DecoPruchaseSlot::DrawButton() {
  const bool owned = player.town.DecoPurchaseCheck(item);
  payText.text = ui.dt.GetMtext(owned ? kOwned : kBuy);
  payText.style.color = owned ? theme::kGood : theme::kSoftInk;
  button.SetInteractable(!owned);
}

bool DecoPruchaseSlot::Pay() {
  if (item.PurchaseType == kPaidInGold) return player.wallet.PayGold(item.PurchaseValue, item.PurchaseUnit);
  return item.PurchaseType != kPaidInChoco || player.wallet.PayChoco(item.PurchaseValue);
}

void DecoPruchaseSlot::TouchPurchase() {
  if (!Pay()) return;
  player.town.PurchaseDecoItem(item);
  DrawButton();
  purchased.Emit();
}

DecoPurchasePopup::DecoPurchasePopup(Node& node, Ui& ui, DebugPlayerManager& player,
                                     ResearchToySceneLogic& town)
    : PopupController(node, ui, {.title = kTitle, .size = {1320, 1900}}) {
  town.shopWanted.Connect(*this, [this] { Show(); });
  AddLabel(ui, body, "note", kNote, {0, 775}, {1140, 110}, theme::kNote);
  AddBox(body, "well", {0, -90}, {1200, 1590}, theme::kWell);
  auto& list = body.AddChild("decoration_list", {0, -90}, {1190, 1570}).Add<ScrollView_V>(Vec2{1136, 254});
  for (const DT::ToyTownDecoItem& item : ui.dt.tables.dicToyTownDecoItem) {
    Node& row = list.AddSlot(fmt::format("decoration_offer_{}", item.Index));
    row.Add<DecoPruchaseSlot>(ui, player, item).purchased.Connect(*this, [this, &town, &item] {
      Hide();
      town.ShowDecoItem(item.Index);
    });
  }
}

}  // namespace quillmart
