/*
 * Runs the truck popup: picking toys and a destination to send, and buying the next truck level.
 * Each opening copies the player's stored toys into slotList, one Cell per kind. Sliders and max
 * buttons then write amounts through SetAmount, and Refresh redraws what depends on the level, the
 * load, the destination or the truck. The load and the upgrade both read the level row through
 * Level(), so nothing about the level is cached here.
 */
#include "store/production/delivery_toy_popup.h"

#include "store/production/workshop_widgets.h"

namespace quillmart {
namespace {

constexpr TextId kSend{105041};
constexpr TextId kOnTheRoad{105042};
constexpr int kDeliveryTab = 0;
constexpr int kSendPass = 5;

}  // namespace

DeliveryToyPopup::DeliveryToyPopup(Node& node, Ui& ui, DebugPlayerManager& player,
                                   const ProgressLink& progress, DeliveryManager& deliveryManager,
                                   CountryPicker& countrySelectPopup)
    : PopupController(node, ui, kLook),
      player(player),
      progress(progress),
      deliveryManager(deliveryManager),
      countrySelectPopup(countrySelectPopup),
      view(BuildView(ui, body)) {
  view.tabs.SetTogleAction([this](int tab) {
    view.deliveryView.SetActive(tab == kDeliveryTab);
    view.upgradeView.SetActive(tab != kDeliveryTab);
  });
  view.countryButton.tapped.Connect(*this, [this] { ShowCountrySelectPopup(); });
  view.sendButton.tapped.Connect(*this, [this] { ClickDeliveryToysButton(); });
  view.sheet.button.tapped.Connect(*this, [this] { ClickUpgradeButton(); });
  deliveryManager.tapped.Connect(*this, [this] { ShowDeliveryPopup(); });
  // The truck can come back while the popup is open, and this call gives back the buttons that
  // Refresh had disabled.
  deliveryManager.parked.Connect(*this, [this] { Refresh(); });
}

void DeliveryToyPopup::ShowDeliveryPopup() {
  Show();
  view.tabs.ChangeToggle(kDeliveryTab);
  // The handlers in the slots refer to cells, so the slots go before the cells do.
  view.popupListScrollView.RemoveSlot();
  slotList.clear();
  const PlayerData& data = player.data;
  for (size_t i = 0; i < data.storageToyIdList.size(); ++i)
    AddCell(data.storageToyIdList[i], data.storageToyCountList[i]);
  view.emptyNote.SetActive(slotList.empty());
  Refresh();
}

void DeliveryToyPopup::AddCell(int toyId, int stored) {
  Node& slot = view.popupListScrollView.AddSlot(fmt::format("load_{}", toyId));
  // The handlers below keep a reference to this cell. A deque leaves its elements in place when
  // more are added at the end, which a vector would not.
  Cell& cell = slotList.emplace_back(Cell{BuildCell(ui, slot, toyId), stored, {toyId, 0}});
  cell.view.slider.SetMaxValue(float(stored));
  cell.view.slider.changed.Connect(slot, [this, &cell](float value) {
    // A large stock can round up as a float: 16777219 becomes 16777220. The minimum, taken in
    // double, holds the amount to the real stock.
    const int amount = int(std::min<double>(value, cell.stored));
    // A drag beyond the room is refused whole. SetAmount still runs with the old amount, to put
    // the slider back.
    SetAmount(cell, amount <= RoomFor(cell) ? amount : cell.deliveryToy.amount);
  });
  cell.view.maxButton.tapped.Connect(
      slot, [this, &cell] { SetAmount(cell, std::min(cell.stored, RoomFor(cell))); });
  SetAmount(cell, 0);
}

void DeliveryToyPopup::SetAmount(Cell& cell, int amount) {
  cell.deliveryToy.amount = amount;
  cell.view.slider.SetValue(float(amount));
  cell.view.amountText.text = fmt::format("{}/{}", amount, cell.stored);
  Refresh();
}

int DeliveryToyPopup::CurrentDeliveryAmount() const {
  int total = 0;
  for (const Cell& cell : slotList) total += cell.deliveryToy.amount;
  return total;
}

int DeliveryToyPopup::RoomFor(const Cell& cell) const {
  // The cell's own amount is taken out of the total first. With a limit of 100 and loads of 30 and
  // 50, the first cell may hold 100 - (80 - 30) = 50.
  return Level().DeliveryLimitValue - (CurrentDeliveryAmount() - cell.deliveryToy.amount);
}

void DeliveryToyPopup::ClickDeliveryToysButton() {
  std::vector<Packet::DeliveryToy> load;
  // Cells left at 0 go into the list as well.
  for (const Cell& cell : slotList) load.push_back(cell.deliveryToy);
  deliveryManager.Send(std::move(load));
  progress.Pass(kSendPass);
  Hide();
}

std::optional<Price> DeliveryToyPopup::UpgradePrice() const {
  // The price stands in the row of the current level. The next row is looked up just to learn
  // whether there is one.
  return PriceOf(Level(), ui.dt.FindDeliverySpec(Level().Lv + 1));
}

void DeliveryToyPopup::ClickUpgradeButton() {
  // Without a price or enough gold this ends before the level is touched.
  if (!Pay(player, UpgradePrice())) return;
  player.warehouse.DeliveryUpgrade();
  Refresh();
  CelebrateUpgrade(ui, view.picture);
}

void DeliveryToyPopup::ShowCountrySelectPopup() {
  countrySelectPopup.CustomShow(
      {player.data.deliveryPopupSelectCode,
       [this](const DT::BuildingData& country) { return LevelObstacle(ui.dt, country, player.data.userLv); },
       [this](int code) {
         player.warehouse.SelectDelivery(code);
         Refresh();
       }});
}

void DeliveryToyPopup::Refresh() {
  const DT::DeliverySpec& row = Level();
  const int country = player.data.deliveryPopupSelectCode;
  const bool free = deliveryManager.IsFree();
  view.countryButton.icon.sprite = CountryFlag(country);
  view.countryButton.label.text = ui.dt.GetMtext(ui.dt.FindBuildingData(country)->MtextID);
  // The saved choice is also where a load on the road goes after a restart, so it waits for the truck.
  view.countryButton.SetInteractable(free);
  view.sendButton.SetInteractable(free);
  view.sendButton.label.text = ui.dt.GetMtext(free ? kSend : kOnTheRoad);
  view.loadText.text = fmt::format("{}/{}", CurrentDeliveryAmount(), row.DeliveryLimitValue);
  view.sheet.Fill(
      {NumberChange(row.Lv, row.Lv + 1),
       NumberChange(row.Speed, row.NextSpeed),
       NumberChange(row.DeliveryLimitValue, row.NextDeliveryLimitValue),
       {OnOffText(ui.dt, row.AutoDeliveryCount != 0), OnOffText(ui.dt, row.NextAutoDeliveryCount != 0)}},
      PriceText(ui.dt, UpgradePrice()));
}

}  // namespace quillmart
