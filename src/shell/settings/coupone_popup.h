#pragma once

#include "shell/ui/popup_controller.h"

namespace quillmart {

class GoogleSheetManager;

/// Takes a coupon code and sends it off. `CouponRewards` deals with the answer.
class CouponePopup : public PopupController {
 public:
  CouponePopup(Node& node, Ui& ui, GoogleSheetManager& webApp);

  void CustomShow();

 private:
  void KeyBoardOpen();
  void TouchEnterCodeButton();

  GoogleSheetManager& webApp;
  TextEntry& couponeText;
};

}  // namespace quillmart
