#pragma once

#include <functional>
#include <map>
#include <optional>

#include "player/operations/family.h"

namespace quillmart {

/// The clerks: hiring, outfits, stamina and breaks. An operation finds its clerk by `avatarID`.
class Staff : public Family {
 public:
  using Family::Family;

  /// Every clerk by id, always up to date. A reference to one stays good.
  const std::map<int, Packet::Avatar>& DBAvatar() const { return clerks; }
  int Count() const { return int(data.userAvatarID.size()); }
  int AvatarCount(int buildingCode) const;
  std::optional<Packet::Avatar> GetAvatarPacket(int buildingCode, int floorCode) const;
  /// Whether the country has a clerk yet.
  bool AvatarChangeCountryCheck(int buildingCode) const {
    return Count() > kFloorsPerBuilding * (buildingCode - 1);
  }

  /// Hires a girl (0) or a boy (1) for a floor of the present building.
  void AddAvatar(int type, int slotCode);
  /// Keeps the outfit and the level of a working copy.
  void SaveAvatarCostume(const Packet::Avatar& avatar);
  /// Recounts how well known the store is.
  void RecognizabilityPlus();

  /// Tires the clerk by one customer, twice as much by an angry one (feeling 2).
  void SaveAvatarStamina(const Packet::Avatar& avatar, int feeling);
  void ChargeStamina(const Packet::Avatar& avatar);
  void ReadyBreakTime(const Packet::Avatar& avatar);
  void MinusTenMinuteToBreakTime(const Packet::Avatar& avatar);

  bool IsUnpaid(int avatarID) const;
  /// Takes an unpaid clerk back.
  void Rehire(int avatarID);

  // The stats of the cloth, the shoes and the hair that the avatar wears.
  int GetStaminaMax(const Packet::Avatar& avatar) const;
  int GetBreakTimeMax(const Packet::Avatar& avatar) const;
  int GetSociability(const Packet::Avatar& avatar) const;

  /// Brings `DBAvatar` into line with the record's rows.
  void MakeData();

  Signal<int> hired;                   ///< With the avatar id.
  Signal<int> outfitSaved;             ///< With the avatar id.
  Signal<int> recognizabilityCounted;  ///< With the count, changed or not.

 private:
  void Change(int avatarID, const std::function<void(Packet::Avatar&)>& change);
  void SaveAvatar();

  std::map<int, Packet::Avatar> clerks;
};

}  // namespace quillmart
