#pragma once

#include <deque>

#include "shell/main_scene/progress_link.h"
#include "shell/ui/tabs.h"
#include "shell/ui/upgrade_popup.h"
#include "store/production/delivery_manager.h"
#include "store/production/price.h"
#include "store/world/country_cell.h"

namespace quillmart {

/// Loads and sends the truck on one tab, and upgrades it on the other.
class DeliveryToyPopup : public PopupController {
 public:
  DeliveryToyPopup(Node& node, Ui& ui, DebugPlayerManager& player, const ProgressLink& progress,
                   DeliveryManager& deliveryManager, CountryPicker& countrySelectPopup);

  void ShowDeliveryPopup();

 private:
  struct View {
    ToggleManager& tabs;
    Node& deliveryView;
    FaceButton& countryButton;
    Text& loadText;
    ScrollView_V& popupListScrollView;
    Node& emptyNote;
    FaceButton& sendButton;
    Node& upgradeView;
    Node& picture;
    UpgradeSheet& sheet;
  };
  struct CellView {
    Slider& slider;
    Text& amountText;
    Button& maxButton;
  };
  /// One kind of toy in the warehouse, and how much of it is to go.
  struct Cell {
    CellView view;
    int stored;
    Packet::DeliveryToy deliveryToy;
  };

  static const PopupLook kLook;
  static View BuildView(Ui& ui, Node& body);
  static CellView BuildCell(Ui& ui, Node& slot, int toyId);

  const DT::DeliverySpec& Level() const { return *ui.dt.FindDeliverySpec(player.data.deliveryLv); }
  std::optional<Price> UpgradePrice() const;
  int CurrentDeliveryAmount() const;
  /// The most that the cell may load beside the others.
  int RoomFor(const Cell& cell) const;

  void AddCell(int toyId, int stored);
  void SetAmount(Cell& cell, int amount);
  void ClickDeliveryToysButton();
  void ClickUpgradeButton();
  void ShowCountrySelectPopup();
  void Refresh();

  DebugPlayerManager& player;
  const ProgressLink& progress;
  DeliveryManager& deliveryManager;
  CountryPicker& countrySelectPopup;
  View view;
  std::deque<Cell> slotList;
};

}  // namespace quillmart
