/*
 * Builds the node tree of the truck popup and hands back references to the parts that change
 * later. BuildView makes the tabs with the two pages under them, and BuildCell fills one row of
 * the load list. Texts and sprites that depend on the player are left for the popup's Refresh and
 * SetAmount to set.
 */
#include "store/production/delivery_toy_popup.h"
#include "store/production/workshop_widgets.h"

namespace quillmart {
namespace {

constexpr TextId kTitle{105043};
constexpr TextId kLoadTab{105044};
constexpr TextId kDestination{105045};
constexpr TextId kLoad{105046};
constexpr TextId kWarehouseIsEmpty{105047};
constexpr UpgradeStat kLimitStat{"limit", TextId{105048}};
constexpr UpgradeStat kAutoDeliveryStat{"auto_delivery", TextId{105049}};

// The wheels are children of the truck image, so they move and scale with it when the picture is
// animated.
Node& AddTruckPicture(Node& parent, Vec2 at) {
  Node& truck = AddImage(parent, "picture", "workshop/truck", at, {480, 260}).node;
  for (const float x : {-120.f, 132.f}) AddImage(truck, "wheel", "workshop/wheel", {x, -96}, {100, 100});
  return truck;
}

}  // namespace

const PopupLook DeliveryToyPopup::kLook{.title = kTitle, .size = {1240, 1680}};

DeliveryToyPopup::View DeliveryToyPopup::BuildView(Ui& ui, Node& body) {
  auto& tabs = body.AddChild("tabs", {0, 630}).Add<ToggleManager>(ui);
  // The order of adding gives the tab its index: the load tab has to come first to match
  // kDeliveryTab, which is 0.
  tabs.Add(AddChoice(ui, tabs.node, "load_tab", {-272, 0}, {520, 130}, kLoadTab, "icons/box"));
  tabs.Add(AddChoice(ui, tabs.node, "upgrade_tab", {272, 0}, {520, 130}, texts::kUpgrade, "icons/wrench"));

  Node& delivery = body.AddChild("delivery_view");
  AddLabel(ui, delivery, "caption", kDestination, {-272, 500}, {500, 56}, theme::kNote);
  AddLabel(ui, delivery, "caption", kLoad, {272, 500}, {500, 56}, theme::kNote);
  // The flag is a first filling; Refresh puts the chosen country's flag in its place.
  FaceButton& country = AddButton(ui, delivery, "destination", {-272, 396}, {520, 140},
                                  {.tone = theme::kSky, .icon = "icons/flag_korea"});
  Text& load = AddPill(delivery, "load_total", "icons/truck", {282, 400}, {480, 104}).text;
  Node& well = AddBox(delivery, "well", {0, -135}, {1100, 850}, theme::kWell).node;
  auto& list = well.AddChild("load_list", {0, 0}, {1080, 810}).Add<ScrollView_V>(Vec2{1050, 250});
  Node& empty = AddLabel(ui, well, "empty_note", kWarehouseIsEmpty, {0, -110}, {860, 240}, theme::kBody).node;
  // The icon hangs under the note, so hiding the note hides both.
  AddIcon(empty, "icons/warehouse", {0, 250}, 220);
  FaceButton& send = AddButton(ui, delivery, "send", {0, -680}, {600, 164}, {.icon = "icons/truck"});

  Node& upgrade = body.AddChild("upgrade_view");
  upgrade.SetActive(false);
  // Refresh fills the sheet by position, so its list of changes must keep this order: level,
  // speed, limit, automatic delivery.
  const std::vector stats{kLevelStat, kSpeedStat, kLimitStat, kAutoDeliveryStat};
  return {
      tabs,
      delivery,
      country,
      load,
      list,
      empty,
      send,
      upgrade,
      AddTruckPicture(upgrade, {0, 320}),
      upgrade.AddChild("sheet", {0, -330}, UpgradeSheet::SizeFor(stats.size())).Add<UpgradeSheet>(ui, stats)};
}

DeliveryToyPopup::CellView DeliveryToyPopup::BuildCell(Ui& ui, Node& slot, int toyId) {
  AddToyCard(ui, slot, toyId);
  Text& amount = AddText(slot, "amount", {150, 56}, {260, 64}, theme::kLabel.Aligned(Align::Right));
  AddLabel(ui, slot, "toy_name", TextId{ui.dt.tables.dicToy.At(toyId).name}, {-150, 56}, {330, 64},
           theme::kLabel.Aligned(Align::Left));

  Slider& slider = AddBar(slot, "slider", {-18, -40}, {596, 56}, theme::kMint);
  slider.MakeDraggable();
  // The knob's centre stays half a bar height away from either end: 596 - 56 = 540 to travel, from
  // -270 to 270.
  const float travel = slider.node.size.x - slider.node.size.y;
  Node& knob = AddBox(slider.node, "knob", {-travel / 2, 0}, {84, 84}, theme::Tile(theme::kSun, 42)).node;
  slider.changed.Connect(knob, [&knob, &slider, travel](float) {
    // A half-full slider gives 540 * (0.5 - 0.5) = 0, the middle, and a full one 270.
    knob.position.x = travel * (slider.Value() / slider.MaxValue() - 0.5f);
  });

  FaceButton& max = AddButton(ui, slot, "max", {410, 4}, {180, 130}, {theme::kMint, texts::kMax});
  max.label.style = theme::kBadgeText.Sized(48);
  return {slider, amount, max};
}

}  // namespace quillmart
