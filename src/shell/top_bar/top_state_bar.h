#pragma once

#include <vector>

#include "shell/ui/widgets.h"

namespace quillmart {

class DebugPlayerManager;

/// The bar over the store scene: level, currencies and the business day's clock. It follows the record.
class TopStateBar : public Component {
 public:
  struct View {
    std::vector<Node*> topMenuList;  ///< The five groups that slide in, each at y 0 when it shows.
    Text& lvText;
    Slider& expSlider;
    Text& expText;
    Pill gold, choco, oil, decoPoint, orderReject;
    Pill clock;  ///< Filled in by the business day.
    Button &goldButton, &chocoButton, &oilButton, &settingButton;
  };

  TopStateBar(Node& node, Ui& ui, DebugPlayerManager& player);

  void UpdateGoldText();
  void UpdateChocoText();
  void UpdateOilText();
  void UpdateRejectTicketText();
  void UpdateDecoPointText();
  void SetLvData();

  void HideTopBar() { node.SetActive(false); }
  void ShowTopBar() { node.SetActive(true); }
  void HIdeSettingButton() { view.settingButton.node.SetActive(false); }
  void ShowSettingButton() { view.settingButton.node.SetActive(true); }
  /// Asks for the shop's tab of that currency. Fuel is not on sale.
  void TouchCurrencyIcon(int value);

  Signal<int> shopTabWanted;
  Signal<> settingsWanted;
  const View view;

 private:
  static View BuildView(Node& node, Ui& ui);

  Ui& ui;
  DebugPlayerManager& player;
};

}  // namespace quillmart
