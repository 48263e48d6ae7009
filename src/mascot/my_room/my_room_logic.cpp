/*
 * Ties the clerk picker, the doll, the stat board and the wardrobe together, with the stored clerk
 * changing only on save. ReSettingUI loads a stored clerk into the widgets, and changes to the
 * doll come back through ShowDoll, which compares it with the stored one. Switching clerk or
 * country, hiring and saving all go through ReSettingUI.
 */
#include "mascot/my_room/my_room_logic.h"

#include "engine/scene/world.h"
#include "shell/scene_names.h"

namespace quillmart {
namespace {

constexpr TextId kNoClerksThere{105067};

}  // namespace

MyRoomLogic::MyRoomLogic(Node& node, Ui& ui, DebugPlayerManager& player, Node& popups)
    : Component(node), ui(ui), player(player), view(BuildView(ui, node, player, popups)) {
  view.pomiCon.changed.Connect(*this, [this] { ShowDoll(); });
  view.avatarSelectUI.toggleTouched.Connect(*this, [this, &ui](int index) {
    ui.effects.PlaySound(EffectType::ChangePage);
    ReSettingUI(index);
  });
  view.avatarSelectUI.countryButton.tapped.Connect(*this, [this] { ShowCountries(); });
  view.saveButton.tapped.Connect(*this, [this] { SaveButton(); });
  view.revertButton.tapped.Connect(*this, [this] {
    // Only the doll goes back; the clerk is the same, so the toggles and the list stay as they
    // are.
    view.pomiCon.SetAvartarData(GetAvatarByAvatarID(view.pomiCon.GetAvartar().avatarID));
  });
  // The first hire must bring up the controls, which stay hidden while there is no staff.
  player.staff.hired.Connect(*this, [this](int) { Init(); });
}

void MyRoomLogic::MainScene() { node.world.LoadScene(scenes::kStore); }

const Packet::Avatar& MyRoomLogic::GetAvatarByAvatarID(int id) const {
  const auto& clerks = player.staff.DBAvatar();
  // Clerk 1 has to exist for the fallback, or `at` throws. ReSettingUI returns early without staff
  // for this reason.
  return clerks.at(clerks.contains(id) ? id : 1);
}

void MyRoomLogic::ReSettingUI(int index) {
  if (player.staff.Count() == 0) return;
  view.noStaffNote.SetActive(false);
  view.controls.SetActive(true);
  showIndex = index;
  const Packet::Avatar clerk = player.staff.GetAvatarPacket(view.avatarSelectUI.buildingGroupID, index + 1)
                                   .value_or(GetAvatarByAvatarID(1));
  view.pomiCon.SetAvartarData(clerk);
  view.myroomUIGenerator.PrepareUI(clerk);
  view.avatarSelectUI.SetToggleUI(index);
}

void MyRoomLogic::ShowDoll() {
  Packet::Avatar shown = view.pomiCon.GetAvartar();
  const Packet::Avatar& stored = GetAvatarByAvatarID(shown.avatarID);
  // The doll is a copy taken when the clerk was loaded, so the current stamina comes from the
  // stored clerk.
  shown.stamina = stored.stamina;
  view.statInfoBoard.SetData(shown);
  // Revert is enabled while at least one kind differs. Trying on other shoes and then the stored
  // pair again turns it off.
  view.revertButton.SetInteractable(std::ranges::any_of(
      kPieceKinds, [&](const PieceKind* kind) { return kind->WornBy(shown) != kind->WornBy(stored); }));
}

void MyRoomLogic::SaveButton() {
  player.staff.SaveAvatarCostume(view.pomiCon.GetAvartar());
  // Loads the same floor again, so that the portrait and the list follow the outfit just stored.
  ReSettingUI(showIndex);
  view.pomiCon.Cheer(ClerkMood::Laugh);
}

void MyRoomLogic::ShowCountries() {
  const auto obstacle = [this](const DT::BuildingData& country) {
    return player.staff.AvatarChangeCountryCheck(country.Code) ? std::string()
                                                               : ui.dt.GetMtext(kNoClerksThere);
  };
  view.worldMapPopup.CustomShow({player.data.userStayBuildingID, obstacle, [this](int buildingCode) {
                                   // Set before Init, which looks up clerks by this building. The
                                   // signal comes last, so listeners find the new staff already
                                   // shown.
                                   view.avatarSelectUI.buildingGroupID = buildingCode;
                                   Init();
                                   countryPicked.Emit();
                                 }});
}

}  // namespace quillmart
