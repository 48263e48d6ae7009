#pragma once

#include "player/record/packet.h"
#include "shell/main_scene/progress_link.h"
#include "shell/ui/popup_controller.h"

namespace quillmart {

/// Celebrates a first find, and shows how far along the ten research levels it lies.
class NewResearchToyPopup : public PopupController {
 public:
  NewResearchToyPopup(Node& node, Ui& ui, ProgressLink& progress);

  /// Opens half a second from now, when the player has seen the toy appear.
  void ShowNewResearchPopup(const Packet::Toy& toy);

 private:
  void BuildChart();
  void Show(const DtToy& toy);
  void HideCustom();

  ProgressLink& progress;
  Image& smallSlotImage;
  Image& rarityImage;
  Text& nameText;
  Text& lineText;
  std::vector<Image*> toyImageList;
  Node& arrowImage;
};

}  // namespace quillmart
