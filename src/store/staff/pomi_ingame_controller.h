#pragma once

#include <optional>

#include "player/debug_player_manager.h"
#include "shell/ui/doll.h"
#include "store/staff/avatar_bubble.h"

namespace quillmart {

/// A clerk behind a counter: the doll in the outfit of a staff record. It fills its node, which should be
/// 4:5, and is the base girl until it is given a record.
class PomiIngameController : public Component {
 public:
  PomiIngameController(Node& node, Ui& ui, DebugPlayerManager& player);

  /// Becomes the clerk of that floor in the present country, if it has one.
  void SetSlotCode(int slotCode);
  void SetAvartarData(const Packet::Avatar& record);
  /// Reads the clerk's record again and draws it.
  void ReloadPoMi();
  void AvartarRevert() { ShowPoMi(); }
  /// Redraws the outfit, and offers to revert.
  void ChangeAvartarData();

  void SetMood(ClerkMood mood) { doll.SetMood(mood); }
  ClerkMood Mood() const { return doll.Mood(); }

  // These go by a customer's first wish and the stock of the building.
  void ShowBubble(const StoreCustomerWishList& wish);
  void HideBubble();
  void SetLook(const StoreCustomerWishList& wish);
  /// Shows how many pieces are wanted.
  void StartSell(const StoreCustomerWishList& wish);
  bool CheckCollectState(const StoreCustomerWishList& wish) const {
    return player.collection.CheckCollectToyByID(wish.toyID);
  }

  Signal<> revertOffered;

 private:
  void OnEnable() override { SetMood(ClerkMood::Idle); }
  void ShowPoMi();
  void ShowToyCount(int count);
  bool HasSpare(const StoreCustomerWishList& wish) const;

  Ui& ui;
  DebugPlayerManager& player;
  Doll& doll;
  AvatarBubble& bubbleHint;
  Text& toyCountText;
  std::optional<Packet::Avatar> avatar;
};

}  // namespace quillmart
