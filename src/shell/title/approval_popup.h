#pragma once

#include "shell/ui/popup_controller.h"

namespace quillmart {

class Preferences;

/// Asks, once for each device, for consent to the privacy terms and the conditions of use.
class ApprovalPopup : public PopupController {
 public:
  ApprovalPopup(Node& node, Ui& ui, Preferences& preferences, std::function<bool()> openTermsPage);

  bool IsApproved() const;
  void CustomShow() { Show(); }
  /// Closes only when both boxes are ticked.
  void CustomHide();
  /// Without a page to open, says in a few words what the game stores.
  void OpenPage();

 private:
  bool BothAreOn() const { return privateToggle.IsOn() && conditionsToggle.IsOn(); }

  Preferences& preferences;
  std::function<bool()> openTermsPage;
  Toggle& privateToggle;
  Toggle& conditionsToggle;
  PopupController& builtInTerms;
};

}  // namespace quillmart
