#pragma once

#include "shell/ui/popup_controller.h"

namespace quillmart {

class ShopCounter;
class ShopShelves;

/// The shop that the top bar's currencies open. Its fuel tab is not in service.
class ShopPopup : public PopupController {
 public:
  enum Tab { kChocolateTab, kGoldTab, kFuelTab, kPackageTab };

  ShopPopup(Node& node, ShopCounter& counter);

  void CustomShow();
  void TargetShow(int value);

 private:
  void ToggleChanged(int index);

  ShopShelves& shelves;
};

}  // namespace quillmart
