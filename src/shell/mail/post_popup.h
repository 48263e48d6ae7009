#pragma once

#include "shell/rewards/list_popup.h"

namespace quillmart {

class DebugPlayerManager;
class RewardIcons;

/// The post box: a row "mail_<n>" for each mail of the record, in its order, and then empty rows.
class PostPopup : public ListPopup {
 public:
  PostPopup(Node& node, Ui& ui, DebugPlayerManager& player, RewardIcons& icons);

  void CustomShow();
  void CustomHide();

 private:
  void TouchClose() override { CustomHide(); }
  void AddEmptySlot();
  void TouchGetReward(Node& row);
  void ResetIndex();

  DebugPlayerManager& player;
  RewardIcons& icons;
  Text& emptyNote;
  std::vector<Node*> slotList;  ///< The rows that hold a mail.
};

}  // namespace quillmart
