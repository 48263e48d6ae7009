/*
 * Keeps each clerk twice: as a row in `data.userAvatarDataList`, which is saved, and as an entry
 * of the map `clerks`, which lookups read. Changes go to the rows first, and `SaveAvatar` then
 * brings the map into line and saves. The setters for outfit, stamina and breaks share `Change`
 * for this. Rows that change by any other way need a call of `MakeData` before the map shows them.
 */
#include "player/operations/staff.h"

#include "player/debug_player_manager.h"
#include "player/record/costume_set.h"
#include "player/record/lists.h"

namespace quillmart {
namespace {

constexpr int kMinutesPerBreakStep = 10;

int StatOf(const DTHandler& lookup, int avatarType, Wardrobe::PartsOption part, int costumeID) {
  // Any type other than 0 reads the costumes of type 1.
  return lookup.FindCostumeData(avatarType == 0 ? 0 : 1, int(part), costumeID).Stat;
}

}  // namespace

int Staff::AvatarCount(int buildingCode) const {
  return int(std::ranges::count_if(
      clerks, [&](const auto& clerk) { return clerk.second.building_uid == buildingCode; }));
}

std::optional<Packet::Avatar> Staff::GetAvatarPacket(int buildingCode, int floorCode) const {
  for (const auto& [id, clerk] : clerks) {
    if (clerk.building_uid == buildingCode && clerk.floor_uid == floorCode) return clerk;
  }
  return std::nullopt;
}

void Staff::MakeData() {
  // Only clerks without a row are erased, and the others are assigned in place. Clearing the map
  // instead would break the references that callers hold from `DBAvatar`.
  std::erase_if(clerks,
                [&](const auto& clerk) { return IndexOfRow(data.userAvatarDataList, clerk.first) < 0; });
  for (const IntList& row : data.userAvatarDataList) clerks[row.at(0)] = Packet::Avatar::FromRow(row);
}

void Staff::SaveAvatar() {
  MakeData();
  save.Save(data.userAvatarID, data.userAvatarDataList);
}

void Staff::Change(int avatarID, const std::function<void(Packet::Avatar&)>& change) {
  // The row is decoded, changed and encoded back, and the first match ends the search. An unknown
  // id changes and saves nothing.
  for (IntList& row : data.userAvatarDataList) {
    Packet::Avatar clerk = Packet::Avatar::FromRow(row);
    if (clerk.avatarID != avatarID) continue;
    change(clerk);
    row = clerk.ToRow();
    return SaveAvatar();
  }
}

void Staff::AddAvatar(int type, int slotCode) {
  const Packet::Avatar clerk = NewClerk(data, Count() + 1, type, data.userStayBuildingID, slotCode);
  // Both lists need the entry: `Count` measures this one, while the map is built from the rows.
  data.userAvatarID.push_back(clerk.avatarID);
  data.userAvatarDataList.push_back(clerk.ToRow());
  SaveAvatar();
  player.wardrobe.SaveCostume(type);
  hired.Emit(clerk.avatarID);
}

void Staff::SaveAvatarCostume(const Packet::Avatar& avatar) {
  // Stamina and break time are left out, because the stored values may have moved on since the
  // working copy was made.
  Change(avatar.avatarID, [&](Packet::Avatar& clerk) {
    clerk.backHairWear = avatar.backHairWear;
    clerk.clothWerar = avatar.clothWerar;
    clerk.faceWear = avatar.faceWear;
    clerk.legWear = avatar.legWear;
    clerk.lv = avatar.lv;
  });
  outfitSaved.Emit(avatar.avatarID);
}

void Staff::RecognizabilityPlus() {
  data.recognizability = int(clerks.size());
  recognizabilityCounted.Emit(data.recognizability);
}

void Staff::SaveAvatarStamina(const Packet::Avatar& avatar, int feeling) {
  // An angry customer takes 2 and any other 1, never below zero: stamina 1 less 2 gives 0.
  Change(avatar.avatarID,
         [&](Packet::Avatar& clerk) { clerk.stamina = std::max(clerk.stamina - (feeling > 1 ? 2 : 1), 0); });
}

void Staff::ChargeStamina(const Packet::Avatar& avatar) {
  // The maximum follows the cloth in the passed copy, not the one in the stored row.
  Change(avatar.avatarID, [&](Packet::Avatar& clerk) { clerk.stamina = GetStaminaMax(avatar); });
}

void Staff::ReadyBreakTime(const Packet::Avatar& avatar) {
  Change(avatar.avatarID, [&](Packet::Avatar& clerk) { clerk.breakTimeCount = GetBreakTimeMax(avatar); });
}

void Staff::MinusTenMinuteToBreakTime(const Packet::Avatar& avatar) {
  Change(avatar.avatarID,
         [](Packet::Avatar& clerk) { Increase(clerk.breakTimeCount, -kMinutesPerBreakStep); });
}

bool Staff::IsUnpaid(int avatarID) const { return Holds(data.noPayAvatarID, avatarID); }

void Staff::Rehire(int avatarID) {
  std::erase(data.noPayAvatarID, avatarID);
  save.Save(data.noPayAvatarID);
}

int Staff::GetStaminaMax(const Packet::Avatar& avatar) const {
  // `clothWerar` is a place in the list of this avatar type, not a costume id; the id found there
  // leads to the stat.
  const int cloth = CostumeSet::Of(data, avatar.avatarType).cloth.at(avatar.clothWerar);
  return StatOf(lookup, avatar.avatarType, Wardrobe::PartsOption::Cloth, cloth);
}

int Staff::GetBreakTimeMax(const Packet::Avatar& avatar) const {
  const int shoes = CostumeSet::Of(data, avatar.avatarType).leg.at(avatar.legWear);
  return StatOf(lookup, avatar.avatarType, Wardrobe::PartsOption::Shoes, shoes);
}

int Staff::GetSociability(const Packet::Avatar& avatar) const {
  const int face = CostumeSet::Of(data, avatar.avatarType).face.at(avatar.faceWear);
  return StatOf(lookup, avatar.avatarType, Wardrobe::PartsOption::Hair, face);
}

}  // namespace quillmart
