#pragma once

#include "mascot/my_room/avatar_select_ui.h"
#include "mascot/my_room/myroom_stat_info_board.h"
#include "mascot/my_room/myroom_ui_generator.h"
#include "store/world/country_cell.h"

namespace quillmart {

/// My room: the player picks a clerk, dresses the doll, and saves the outfit or takes it back.
class MyRoomLogic : public Component {
 public:
  MyRoomLogic(Node& node, Ui& ui, DebugPlayerManager& player, Node& popups);

  /// Shows the first clerk of the chosen building. Unsaved changes are dropped.
  void Init() { ReSettingUI(0); }
  void MainScene();

  /// The player has picked a country's staff. The store stays where it is.
  Signal<> countryPicked;

 private:
  struct View {
    PoMiController& pomiCon;
    Node& noStaffNote;
    Node& controls;
    AvatarSelectUI& avatarSelectUI;
    MyroomStatInfoBoard& statInfoBoard;
    MyroomUIGenerator& myroomUIGenerator;
    Button& revertButton;
    Button& saveButton;
    CountryPicker& worldMapPopup;
  };
  static View BuildView(Ui& ui, Node& node, const DebugPlayerManager& player, Node& popups);

  /// The first clerk when there is none with that id.
  const Packet::Avatar& GetAvatarByAvatarID(int id) const;
  void ReSettingUI(int index);
  void ShowDoll();
  void SaveButton();
  void ShowCountries();

  Ui& ui;
  DebugPlayerManager& player;
  View view;
  int showIndex = 0;
};

}  // namespace quillmart
