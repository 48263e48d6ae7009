#pragma once

#include "mascot/my_room/piece_kind.h"
#include "shell/ui/widgets.h"

namespace quillmart {

/// A toggle for each clerk of one building, in floor order, and the button that picks the building.
class AvatarSelectUI : public Component {
 public:
  AvatarSelectUI(Node& node, Ui& ui, const DebugPlayerManager& player);

  /// Shows the building's clerks as they are stored, with that toggle on.
  void SetToggleUI(int toggleIndex);

  int buildingGroupID = 1;
  FaceButton& countryButton;
  Signal<int> toggleTouched;

 private:
  struct Entry {
    Toggle& toggle;
    Image& portrait;
  };

  Ui& ui;
  const DebugPlayerManager& player;
  std::vector<Entry> entries;
};

}  // namespace quillmart
