#pragma once

#include "player/record/packet.h"
#include "shell/main_scene/progress_link.h"
#include "shell/ui/popup_controller.h"

namespace quillmart {

/// Celebrates a first find, and shows how far along the ten research levels it lies.
class NewResearchToyPopup : public PopupController {
 public:
  NewResearchToyPopup(Node& node, Ui& ui, ProgressLink& progress);

  /// Unlike other popups it shows no banner, and lets a drag that has begun go on.
  void Show(const Packet::Toy& packetToy);

 private:
  void BuildChart();
  void BoomGen();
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
